#include "VekRoundTripHost.h"

#include "VekDftModelToolbox.h"
#include "VekI2DElementFactory.h"
#include "VekIDescendants.h"
#include "VekIDftViewMakeUp.h"
#include "VekISheet.h"
#include "VekISketch.h"
#include "VekIView.h"
#include "VekMathPlane.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace roundtrip {

namespace {

VekMathPlane Horizontal(double z) {
    VekMathPlane plane;
    const double origin[3] = {0.0, 0.0, z}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
    (void)plane.Set(origin, first, second);
    return plane;
}

template <class T>
T At(const VekListVal<T>& list, int position) {
    return position >= 1 && position <= list.Size() ? list[position] : T();
}

}  // namespace

bool Host::FollowsSketchSupport(int viewType) {
    return viewType != 0 && viewType != 12 && viewType != 13 && viewType != 14;
}

Host::Host() {
    for (int i = 1; i <= PlaneCount; ++i)
        planes_.push_back(part_.AddPlane("Plane " + std::to_string(i), Horizontal(10.0 * i)));
}

VekISpecObject* Host::Plane(int position) const {
    return position >= 1 && position <= static_cast<int>(planes_.size()) ? planes_[position - 1].get() : nullptr;
}

std::string Host::PlaneName(VekBaseUnknown* plane) const {
    VekISpecObject_var spec(plane);
    return spec ? spec->GetName().str() : std::string("?");
}

VekListValVekBaseUnknown_var Host::Sheets() const {
    return Layout() ? Layout()->GetSheetList() : VekListValVekBaseUnknown_var();
}

VekISpecObject_var Host::Sheet(int position) const { return VekISpecObject_var(At(Sheets(), position)); }

VekListValVekBaseUnknown_var Host::Views(VekBaseUnknown* sheet) const {
    VekISheet_var target(sheet);
    return target ? target->GetViewList() : VekListValVekBaseUnknown_var();
}

VekISpecObject_var Host::View(int sheet, int view) const {
    VekISpecObject_var target = Sheet(sheet);
    return target ? VekISpecObject_var(At(Views(target.get()), view)) : VekISpecObject_var();
}

VekListValVekISpecObject_var Host::Arcs(VekBaseUnknown* view) const {
    VekListValVekISpecObject_var arcs;
    VekIDescendants_var children(view);
    VekListValVekISpecObject_var all;
    if (children) (void)children->GetAllChildren("", all);
    for (const VekISpecObject_var& child : all)
        if (child && child->IsAKindOfType("Imported2DArc")) arcs.Append(child);
    return arcs;
}

VekISpecObject_var Host::Arc(int sheet, int view, int arc) const {
    VekISpecObject_var target = View(sheet, view);
    return target ? At(Arcs(target.get()), arc) : VekISpecObject_var();
}

VekListValVekBaseUnknown_var Host::Sets(VekBaseUnknown* sheet) {
    return sheet ? VekSpecAttrByName::GetList(sheet, VekAttrName::ViewSetsList) : VekListValVekBaseUnknown_var();
}

VekISpecObject_var Host::Set(int sheet, int set) const {
    VekISpecObject_var target = Sheet(sheet);
    return target ? VekISpecObject_var(At(Sets(target.get()), set)) : VekISpecObject_var();
}

VekListValVekBaseUnknown_var Host::ViewsInSet(VekBaseUnknown* set) {
    return set ? VekSpecAttrByName::GetList(set, VekAttrName::ViewsInSet) : VekListValVekBaseUnknown_var();
}

VekISpecObject_var Host::Support(VekBaseUnknown* view) const {
    VekISketch_var sketch(view);
    VekISpecObject_var support;
    if (sketch) (void)sketch->GetPlanarSupport(support);
    return support;
}

int Host::ViewType(VekBaseUnknown* view) {
    VekIView_var typed(view);
    return typed ? typed->GetViewType() : -1;
}

bool Host::TransactionOpen() const { return OpenTransaction() != nullptr; }

int Host::OpenRecordCount() const {
    VekSpecTransaction* open = OpenTransaction();
    return open ? open->GetRecordCount() : 0;
}

VekSpecTransaction* Host::OpenTransaction() const {
    return VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(Doc()));
}

int Host::UndoCount() const { return part_.UndoCount(); }
int Host::RedoCount() const { return part_.RedoCount(); }

HRESULT Host::PlaceView(VekISpecObject* sheet, int viewType, double x, double y, double scale) {
    VekISpecObject_var view;
    const HRESULT rc =
        VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet, viewType, x, y, IID_VekISpecObject, VekOut(view));
    if (FAILED(rc) || !view) return rc;
    VekIDftViewMakeUp_var makeUp;
    const HRESULT found = VekDftModelToolbox::FindMakeup(view.get(), IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (FAILED(found) || !makeUp) return E_FAIL;
    return makeUp->SetScale(scale);
}

HRESULT Host::AttachToPlane(VekBaseUnknown* view, VekBaseUnknown* plane) {
    VekISketch_var sketch(view);
    return sketch ? sketch->AttachToPlane(plane) : E_NOINTERFACE;
}

HRESULT Host::MovePlane(VekBaseUnknown* plane, double z) { return VekTestLayout::MovePlane(plane, z); }

HRESULT Host::ImportArc(VekBaseUnknown* view, VekBaseUnknown* plane, double cx, double cy, double radius) {
    VekI2DElementFactory_var factory(view);
    if (!factory) return E_NOINTERFACE;
    VekISpecObject_var arc;
    return factory->CreateImportedArc(nullptr, plane, cx, cy, radius, 0.0, 90.0, VekOut<VekISpecObject>(arc));
}

}  // namespace roundtrip
