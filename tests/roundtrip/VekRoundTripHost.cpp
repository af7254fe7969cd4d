/*
 * Builds the part, planes and layout a round trip plays on, finds objects in them by position and
 * carries out the host's own actions. A lookup walks the tree anew on each call, from sheet to
 * view to what the view owns, so a position means whatever the tree holds at that moment, also
 * after an undo. A position without an object gives an empty handle, and the next level passes
 * that on instead of failing. The actions open no transaction themselves: a caller that wants them
 * undoable, or wants a failed one taken back, has to bracket them.
 */
#include "VekRoundTripHost.h"

#include "VekDftModelToolbox.h"
#include "VekI2DElementFactory.h"
#include "VekIDescendants.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrwSubscriber.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekISheet.h"
#include "VekISketch.h"
#include "VekIView.h"
#include "VekIZandorObjectFactory.h"
#include "VekMathPlane.h"
#include "VekOsmSUHandler.h"
#include "VekProfileOwnerStandIn.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"
#include "VekViewMoxBasicCreationToolbox.h"
#include "VekViewStandIns.h"

namespace roundtrip {

namespace {

// The two directions are the x and y axes, so the normal is z and planes made here differ by their
// height alone.
VekMathPlane Horizontal(double z) {
    VekMathPlane plane;
    const double origin[3] = {0.0, 0.0, z}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
    (void)plane.Set(origin, first, second);
    return plane;
}

// Keeps the order in which the children are listed, which is what gives a position its meaning.
// Types accepted by one filter share one numbering: with a line, a point and a line under the
// view, the point is element 2. A view without VekIDescendants gives an empty list.
VekListValVekISpecObject_var Children(VekBaseUnknown* view, bool (*keep)(VekISpecObject*)) {
    VekListValVekISpecObject_var kept;
    VekIDescendants_var children(view);
    VekListValVekISpecObject_var all;
    if (children) (void)children->GetAllChildren("", all);
    for (const VekISpecObject_var& child : all)
        if (child && keep(child.get())) kept.Append(child);
    return kept;
}

bool IsElement(VekISpecObject* child) { return child->IsAKindOfType("Line2D") || child->IsAKindOfType("Point2D"); }
bool IsSubset(VekISpecObject* child) { return child->IsAKindOfType(VekTypeName::SubsetMox); }
bool IsProfile(VekISpecObject* child) { return child->IsAKindOfType(VekTypeName::ProfileMox); }

// Makes a feature and appends it to the view's children, where the lookups find it. A start-up
// that answers success without an object is turned into E_FAIL, so after a success the caller may
// use made without testing it. After a failure made may still be filled, so go by the status and
// not by the handle.
HRESULT Instanciate(const char* startUp, VekBaseUnknown* view, VekISpecObject_var& made) {
    VekOsmSUHandler handler(startUp, "", VekCatalogName::Pellwise);
    HRESULT rc = handler.Instanciate(made, view, "");
    if (FAILED(rc) || !made) return FAILED(rc) ? rc : E_FAIL;
    VekIDescendants_var children(view);
    return children ? children->Append(made.get()) : E_NOINTERFACE;
}

template <class T>
T At(const VekListVal<T>& list, int position) {
    // Positions count from 1. Zero, a negative position or one past the size gives an empty handle
    // and never reaches the list.
    return position >= 1 && position <= list.Size() ? list[position] : T();
}

}  // namespace

// Written as a list of exceptions, so a type not named here counts as following: 10 gives true, 12
// gives false. The -1 that ViewType answers for an object that is no view would give true as well,
// so ask only with the type of a real view.
bool Host::FollowsSketchSupport(int viewType) {
    return viewType != 0 && viewType != 12 && viewType != 13 && viewType != 14;
}

Host::Host() {
    // Views are subscribed by what the section subsystem gives them; its stand-in until then.
    view_standin::Register();
    // Views list what they own through the profile owner's stand-in until the view profile factory answers.
    profile_owner_standin::Register();
    // Planes 1, 2 and 3 start at heights 10, 20 and 30, so no two of them coincide.
    for (int i = 1; i <= PlaneCount; ++i)
        planes_.push_back(part_.AddPlane("Plane " + std::to_string(i), Horizontal(10.0 * i)));
}

// A deleted plane keeps its slot in planes_, so plane 3 stays at position 3 after plane 1 is
// deleted. Sheets and views differ in this: their positions are taken from the current lists.
VekISpecObject* Host::Plane(int position) const {
    if (position < 1 || position > static_cast<int>(planes_.size())) return nullptr;
    VekISpecObject* plane = planes_[static_cast<std::size_t>(position) - 1].get();
    // A deleted plane (kept for undo) is no plane to act on.
    return plane != nullptr && !plane->IsNull() ? plane : nullptr;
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

// Imported arcs have a numbering of their own. Lines and points drawn between two arcs do not
// shift it, and arcs do not shift the one of Elements.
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

VekListValVekISpecObject_var Host::Elements(VekBaseUnknown* view) { return Children(view, &IsElement); }

VekISpecObject_var Host::Element(int sheet, int view, int element) const {
    VekISpecObject_var target = View(sheet, view);
    return target ? At(Elements(target.get()), element) : VekISpecObject_var();
}

VekListValVekISpecObject_var Host::Subsets(VekBaseUnknown* view) { return Children(view, &IsSubset); }

VekISpecObject_var Host::Subset(int sheet, int view, int subset) const {
    VekISpecObject_var target = View(sheet, view);
    return target ? At(Subsets(target.get()), subset) : VekISpecObject_var();
}

VekListValVekISpecObject_var Host::Profiles(VekBaseUnknown* view) { return Children(view, &IsProfile); }

VekISpecObject_var Host::Profile(int sheet, int view, int profile) const {
    VekISpecObject_var target = View(sheet, view);
    return target ? At(Profiles(target.get()), profile) : VekISpecObject_var();
}

// The attribute is tested before it is read because a view without a manager is an ordinary case:
// MakeSubset takes the empty answer as the sign to make one.
VekISpecObject_var Host::SubsetManager(VekBaseUnknown* view) {
    return view && VekSpecAttrByName::Has(view, "SketchOutputManager")
               ? VekISpecObject_var(VekSpecAttrByName::GetLink(view, "SketchOutputManager"))
               : VekISpecObject_var();
}

// The status is dropped, so an object without a sketch and a sketch that gives no support look the
// same to the caller.
VekISpecObject_var Host::Support(VekBaseUnknown* view) const {
    VekISketch_var sketch(view);
    VekISpecObject_var support;
    if (sketch) (void)sketch->GetPlanarSupport(support);
    return support;
}

// -1 marks an object that is no view. 0 could not serve for that, since it is a type a view can
// have.
int Host::ViewType(VekBaseUnknown* view) {
    VekIView_var typed(view);
    return typed ? typed->GetViewType() : -1;
}

bool Host::TransactionOpen() const { return OpenTransaction() != nullptr; }

// 0 means either that no transaction is open or that the open one has recorded nothing yet;
// TransactionOpen tells the two apart.
int Host::OpenRecordCount() const {
    VekSpecTransaction* open = OpenTransaction();
    return open ? open->GetRecordCount() : 0;
}

VekSpecTransaction* Host::OpenTransaction() const {
    return VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(Doc()));
}

int Host::UndoCount() const { return part_.UndoCount(); }
int Host::RedoCount() const { return part_.RedoCount(); }

// Works in two stages: the view is created first, then its make-up is looked up and given the
// scale. A failure in the second stage leaves the new view on the sheet, so the caller must abort
// its transaction to be rid of it.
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

// The arc handle only receives the result; later steps find the arc again by its position in Arcs.
HRESULT Host::ImportArc(VekBaseUnknown* view, VekBaseUnknown* plane, double cx, double cy, double radius) {
    VekI2DElementFactory_var factory(view);
    if (!factory) return E_NOINTERFACE;
    VekISpecObject_var arc;
    return factory->CreateImportedArc(nullptr, plane, cx, cy, radius, 0.0, 90.0, VekOut<VekISpecObject>(arc));
}

// The caller decides between line and point: the ends are not compared here, and for a point x2
// and y2 are ignored.
HRESULT Host::DrawElement(VekBaseUnknown* view, double x1, double y1, double x2, double y2, bool point) {
    VekI2DElementFactory_var factory(view);
    if (!factory) return E_NOINTERFACE;
    VekISpecObject_var element;
    return point ? factory->CreatePoint(x1, y1, VekOut<VekISpecObject>(element))
                 : factory->CreateLine(x1, y1, x2, y2, VekOut<VekISpecObject>(element));
}

// The order is fixed: find or make the manager, make the subset, list it, then set its inputs,
// flags and mode. The first failing call ends the method with its status and takes nothing back,
// so what was made by then stays until the caller's transaction is aborted. From the second subset
// of a view on, the manager part is skipped.
HRESULT Host::MakeSubset(VekBaseUnknown* view, const VekListValVekBaseUnknown_var& inputs, int evaluationMode) {
    VekISpecObject_var manager = SubsetManager(view);
    HRESULT rc = S_OK;
    if (!manager) {
        if (FAILED(rc = Instanciate(DfSubsetManagerMox, view, manager))) return rc;
        // With this link set, SubsetManager finds the manager, so later subsets of the view share
        // it.
        if (FAILED(rc = VekSpecAttrByName::SetLink(view, "SketchOutputManager", manager.get()))) return rc;
        VekBaseUnknown_var solver = VekSpecAttrByName::GetLink(view, "SolveManager");
        if (FAILED(rc = VekSpecAttrByName::SetLink(manager.get(), "SolveManager", solver.get()))) return rc;
        VekIDrwSubscriber_var subscriber(manager);
        if (!subscriber) return E_NOINTERFACE;
        // Comes last, when the manager is already linked to the view and to the solve manager.
        if (FAILED(rc = subscriber->Subscribe())) return rc;
    }
    VekISpecObject_var subset;
    if (FAILED(rc = Instanciate(DfSubsetMox, view, subset))) return rc;
    VekIMoxSubsetManagerAccess_var access(manager);
    VekIMoxProfileGeoms_var geoms(subset);
    VekIMoxProfileSetProperties_var properties(subset);
    // All three interfaces are asked for before the first write, so a missing one stops the work
    // before the subset is listed.
    if (!access || !geoms || !properties) return E_NOINTERFACE;
    VekListValVekBaseUnknown_var listed;
    listed.Append(VekBaseUnknown_var(subset.get()));
    if (FAILED(rc = access->SetSubsetList(listed, 1))) return rc;
    VekListValVekBaseUnknown_var given = inputs;
    if (FAILED(rc = geoms->SetInputGeoms(given, 1))) return rc;
    // Pointers to the setters let one loop give each flag the same value and the same failure
    // test.
    for (auto set : {&VekIMoxProfileSetProperties::SetCheckG2, &VekIMoxProfileSetProperties::SetCheckConnexity,
                     &VekIMoxProfileSetProperties::SetInverted, &VekIMoxProfileSetProperties::SetCheckManifold,
                     &VekIMoxProfileSetProperties::SetCheckNoIntersection, &VekIMoxProfileSetProperties::SetCheckG0,
                     &VekIMoxProfileSetProperties::SetCheckG1})
        if (FAILED(rc = ((*properties).*set)(false))) return rc;
    return geoms->SetEvaluationMode(evaluationMode);
}

HRESULT Host::MakeProfile(VekBaseUnknown* subset) {
    VekIZandorObjectFactory_var factory(part_.PartContainer());
    if (!factory) return E_NOINTERFACE;
    VekBaseUnknown_var profile;
    return factory->CreateProfile(subset, nullptr, VekOut<VekBaseUnknown>(profile));
}

}  // namespace roundtrip
