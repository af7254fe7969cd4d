#include "VekRoundTripHost.h"

#include "VekDftModelToolbox.h"
#include "VekI2DElementFactory.h"
#include "VekIDescendants.h"
#include "VekIDftViewMakeUp.h"
#include "VekIMfPlane.h"
#include "VekISheet.h"
#include "VekISketch.h"
#include "VekIView.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMathPlane.h"
#include "VekPartStandIn.h"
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
    (void)VekPartStandIn::CreatePart("Part1", doc_, part_);
    for (int i = 1; i <= PlaneCount; ++i) {
        VekISpecObject_var plane;
        (void)VekPartStandIn::AddPlane(part_.get(), Horizontal(10.0 * i), "Plane " + std::to_string(i), plane);
        planes_.push_back(plane);
    }
    VekBaseUnknown* raw = nullptr;
    (void)VekLayoutMoxToolbox::CreateLayoutMox(part_.get(), "Layout", IID_VekIDrawing, &raw);
    layout_ = VekIDrawing_var::Adopt(static_cast<VekIDrawing*>(raw));
}

Host::~Host() {
    layout_ = nullptr;
    planes_.clear();
    part_ = nullptr;
    if (doc_) doc_->Close();
}

VekISpecObject* Host::Plane(int position) const {
    return position >= 1 && position <= static_cast<int>(planes_.size()) ? planes_[position - 1].get() : nullptr;
}

std::string Host::PlaneName(VekBaseUnknown* plane) const {
    VekISpecObject_var spec(plane);
    return spec ? spec->GetName().str() : std::string("?");
}

VekListValVekBaseUnknown_var Host::Sheets() const { return layout_ ? layout_->GetSheetList() : VekListValVekBaseUnknown_var(); }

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

VekISpecObject_var Host::Support(VekBaseUnknown* view) const {
    VekISketch_var sketch(view);
    VekISpecObject_var support;
    if (sketch) (void)sketch->GetPlanarSupport(support);
    return support;
}

VekBaseUnknown_var Host::SupportPlane(VekBaseUnknown* view) const {
    VekISketch_var sketch(view);
    VekBaseUnknown_var plane;
    if (sketch) (void)sketch->GetSupport(plane);
    return plane;
}

int Host::ViewType(VekBaseUnknown* view) {
    VekIView_var typed(view);
    return typed ? typed->GetViewType() : -1;
}

bool Host::TransactionOpen() const { return VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(doc_.get())) != nullptr; }

int Host::OpenRecordCount() const {
    VekSpecTransaction* open = VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(doc_.get()));
    return open ? open->GetRecordCount() : 0;
}

int Host::UndoCount() const { return VekSpecObjServices::GetUndoCount(doc_.get()); }
int Host::RedoCount() const { return VekSpecObjServices::GetRedoCount(doc_.get()); }

HRESULT Host::PlaceView(VekISpecObject* sheet, int viewType, double x, double y, double scale) {
    void* raw = nullptr;
    const HRESULT rc =
        VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet, viewType, x, y, IID_VekISpecObject, &raw);
    VekISpecObject_var view = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    if (FAILED(rc) || !view) return rc;
    void* makeUp = nullptr;
    if (FAILED(VekDftModelToolbox::FindMakeup(view.get(), IID_VekIDftViewMakeUp, &makeUp)) || makeUp == nullptr)
        return E_FAIL;
    VekIDftViewMakeUp_var held = VekIDftViewMakeUp_var::Adopt(static_cast<VekIDftViewMakeUp*>(makeUp));
    return held->SetScale(scale);
}

HRESULT Host::AttachToPlane(VekBaseUnknown* view, VekBaseUnknown* plane) {
    VekISketch_var sketch(view);
    return sketch ? sketch->AttachToPlane(plane) : E_NOINTERFACE;
}

HRESULT Host::MovePlane(VekBaseUnknown* plane, double z) {
    VekIMfPlane_var target(plane);
    return target ? target->SetPlane(Horizontal(z)) : E_NOINTERFACE;
}

HRESULT Host::ImportArc(VekBaseUnknown* view, VekBaseUnknown* plane, double cx, double cy, double radius) {
    VekI2DElementFactory_var factory(view);
    if (!factory) return E_NOINTERFACE;
    VekISpecObject* raw = nullptr;
    const HRESULT rc = factory->CreateImportedArc(nullptr, plane, cx, cy, radius, 0.0, 90.0, &raw);
    VekISpecObject_var::Adopt(raw);
    return rc;
}

}  // namespace roundtrip
