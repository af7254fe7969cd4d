// The entries of the layout tree (sheets, views, view sets, planes, imported arcs, deletions, updates), then those of
// the views creation toolbox and of subsets, then transactions, undo and redo, and the faults the self-test plants.
#include <algorithm>

#include "VekAssert.h"
#include "VekDbiViewBox.h"
#include "VekDftModelToolbox.h"
#include "VekECompDrwUpdateAdapter.h"
#include "VekI2DElementFactory.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrwUpdateObservable.h"
#include "VekISheet.h"
#include "VekIUseEdgeOwner.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekRoundTripEntry.h"
#include "VekSharedNames.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace roundtrip {

// The state moves on by an odd constant, so it runs through all 2^64 values before repeating,
// whatever the seed, zero included. The arithmetic is unsigned and wraps by definition, so one
// seed gives the same sequence on every platform. Changing a constant or a shift changes what
// every recorded seed plays.
std::uint64_t Random::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// For n <= 0 it returns before calling Next(), so the sequence does not advance. Position(0)
// therefore gives 1, a position that does not exist: callers test for an empty list first, or
// leave the run to find no target.
int Random::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

namespace {

// Bounds that keep a long run's tree small enough to be observed at every step.
constexpr int MaxSheets = 4;
// Counted per sheet, and applied when arguments are drawn, not when a step runs. DrawPlaceView and
// DrawSet both hold to it.
constexpr int MaxViews = 6;
// Counted per view, by DrawImportArc.
constexpr int MaxArcs = 3;
// Counted per sheet, by DrawSetSheet.
constexpr int MaxSets = 3;

constexpr const char* Formats[] = {"A4", "A3", "A2", "A1", "A0"};
// Names no drawing of the part offers: names compare exactly.
constexpr const char* UnknownFormats[] = {"a3", "", "A5", "Letter"};
// Every type the view creation toolbox takes: the fixed views' 0 and 13, the untyped 12, sub-view types and others.
constexpr int ViewTypes[] = {0, 1, 2, 3, 4, 5, 9, 10, 12, 13, 14};
constexpr double Scales[] = {0.25, 0.5, 1.0, 2.0, 4.0};
constexpr double Heights[] = {0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0};
constexpr double Radii[] = {2.0, 5.0, 10.0};
// The types a view on a given plane may take, and others around them.
constexpr int PlaneViewTypes[] = {7, 9, 10, 16};
// Shares no value with PlaneViewTypes, so a type picked here is expected to be refused by
// RunAddViewFromPlane.
constexpr int OtherViewTypes[] = {-1, 0, 1, 2, 6, 8, 11, 12, 13, 14, 15, 17};

// Below(41) gives 0 to 40, so the result is a multiple of ten from 0 to 400, which a double holds
// exactly.
double Coordinate(Random& random) { return 10.0 * random.Below(41); }

// A sheet and one of its views; false when the layout has none.
bool DrawView(Random& random, const Host& host, Args& args, bool withArcs = false) {
    // All pairs are gathered before one is picked, so each view is equally likely whatever its
    // sheet: with one view on the first sheet and five on the second, each has one chance in six.
    // Positions start at 1, as the lists do.
    std::vector<std::pair<int, int>> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v)
            if (!withArcs || host.Arcs(views[v].get()).Size() > 0) candidates.emplace_back(s, v);
    }
    // Must come before the pick: Below(0) returns 0, which would index an empty vector. The
    // arguments are left untouched on this path.
    if (candidates.empty()) return false;
    const auto& [s, v] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

// Sets only the sheet. The view in args stays as it was, which matters to NodeName when the step
// is an update.
bool DrawSheet(Random& random, const Host& host, Args& args) {
    const int count = host.Sheets().Size();
    if (count == 0) return false;
    args.sheet = random.Position(count);
    return true;
}

// Takes 0 as "not given", since drawn positions start at 1. Sheet 1 with view 2 gives "view 1.2",
// sheet 1 alone gives "sheet 1", and neither gives "layout". The view is tested first because a
// view step carries its sheet too.
std::string NodeName(const Args& args) {
    if (args.view != 0) return "view " + std::to_string(args.sheet) + "." + std::to_string(args.view);
    if (args.sheet != 0) return "sheet " + std::to_string(args.sheet);
    return "layout";
}

// Compares the characters, not the pointers, and minds case: "A3" is found, "a3" is not.
bool Known(const std::string& format) {
    return std::find_if(std::begin(Formats), std::end(Formats), [&](const char* f) { return format == f; }) !=
           std::end(Formats);
}

// --- sheets

bool DrawFormat(Random& random, const Host& host, Args& args) {
    const bool room = host.Sheets().Size() < MaxSheets;
    // With the sheet limit reached only unknown formats are drawn, so the step still tests a
    // refusal without adding a sheet. With room, 85 draws in 100 take a known format.
    args.format = room && random.Chance(85) ? random.Pick(Formats) : random.Pick(UnknownFormats);
    return true;
}

// One body serves both kinds of sheet, so they share the same expectation. The parameter is fixed
// at compile time, which lets each version go into the table as a plain function pointer.
template <bool Detail>
bool RunCreateSheet(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    if (!Known(args.format)) {
        // An unknown format is refused before anything is made, without a message.
        expect.answer = E_UNEXPECTED;
        // No check is added, so any failed check logged for an unknown format counts as an error
        // of the step.
        expect.refusal = true;
    }
    VekBaseUnknown_var sheet;
    answer = Detail ? VekSheetMoxCreationToolbox::CreateDetailSheetMox(host.Layout(), args.format.c_str(),
                                                                       IID_VekISheet, VekOut<VekBaseUnknown>(sheet))
                    : VekSheetMoxCreationToolbox::CreateSheetMox(host.Layout(), args.format.c_str(), IID_VekISheet,
                                                                 VekOut<VekBaseUnknown>(sheet));
    return true;
}

// The expectation stays at its default: the deletion must answer S_OK and log no failed check,
// whatever the sheet holds.
bool RunDeleteSheet(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var sheet = host.Sheet(args.sheet);
    if (!sheet) return false;
    answer = VekSpecObjServices::Delete(sheet.get());
    return true;
}

// --- views

bool DrawPlaceView(Random& random, const Host& host, Args& args) {
    if (!DrawSheet(random, host, args)) return false;
    if (host.Views(host.Sheet(args.sheet).get()).Size() >= MaxViews) return false;
    // Types 0 and 13 are drawn even when the sheet has such a view already, so that the refusal of
    // a second one is played as well.
    args.type = random.Pick(ViewTypes);
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    args.scale = random.Pick(Scales);
    return true;
}

bool RunPlaceView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var sheet = host.Sheet(args.sheet);
    if (!sheet) return false;
    // A sheet has one main view (0) and one background view (13).
    if (args.type == 0 || args.type == 13) {
        // The views are read before the call. Afterwards a view just placed would be found here
        // and taken for an earlier one.
        for (const VekBaseUnknown_var& view : host.Views(sheet.get())) {
            if (Host::ViewType(view.get()) != args.type) continue;
            expect.answer = E_INVALIDARG;
            expect.checks.push_back(
                {"ON INT VALUE (VAL=" + std::to_string(args.type) + ")", "The sheet has a view of this type already"});
            // A second check is expected beside the first: for type 13 the log must hold "ON INT
            // VALUE (VAL=13)" with its message, and a boolean check with an empty message.
            expect.checks.push_back({VekCheckBool, ""});
            expect.refusal = true;
            // One earlier view is enough. Without the break, a second match would add the same two
            // checks again.
            break;
        }
    }
    answer = host.PlaceView(sheet.get(), args.type, args.x, args.y, args.scale);
    return true;
}

bool DrawAttachView(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args)) return false;
    // The plane is drawn without looking at whether the view is attached already, so a view may be
    // attached again, to the same plane or another, and must still answer S_OK.
    args.plane = random.Position(Host::PlaneCount);
    return true;
}

bool RunAttachView(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view || host.Plane(args.plane) == nullptr) return false;
    answer = host.AttachToPlane(view.get(), host.Plane(args.plane));
    return true;
}

bool RunDeleteView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    // A view that may be in a set asks for its set: the sets of its sheet are searched in order, an empty one
    // logged as a corrupted model; a view in no set logs the refusal and goes all the same.
    const int type = Host::ViewType(view.get());
    // Types 0 and 13 skip the search, so deleting them must log nothing, even when the sheet has
    // an empty set.
    if (type != 0 && type != 13) {
        // This mirrors the library's search and must be done before the deletion, while the view
        // is still in its set. No refusal is declared in any case, since the view does go.
        bool found = false;
        for (const VekBaseUnknown_var& set : Host::Sets(host.Sheet(args.sheet).get())) {
            const VekListValVekBaseUnknown_var members = Host::ViewsInSet(set.get());
            // Each empty set met on the way adds a check. With an empty set first and the view in
            // the second, one "Corrupted model" check is expected and no "Internal error".
            if (members.Size() == 0) expect.checks.push_back({"", "Corrupted model: empty set."});
            for (const VekBaseUnknown_var& member : members) found = found || VekIsEqual(member.get(), view.get());
            // Sets after the one that holds the view are not searched, so an empty one further on
            // must not add a check.
            if (found) break;
        }
        if (!found) expect.checks.push_back({VekCheckBool, "Internal error"});
    }
    answer = VekSpecObjServices::Delete(view.get());
    return true;
}

// --- view sets

bool DrawSetSheet(Random& random, const Host& host, Args& args) {
    if (!DrawSheet(random, host, args)) return false;
    VekISpecObject_var sheet = host.Sheet(args.sheet);
    // The sheet must also offer the view set manager interface. One that does not gives no step,
    // and its sets are then not counted.
    return VekIViewSetManager_var(sheet) && Host::Sets(sheet.get()).Size() < MaxSets;
}

bool RunCreateViewSet(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIViewSetManager_var manager(host.Sheet(args.sheet));
    if (!manager) return false;
    VekIViewSet_var set;
    answer = manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set));
    return true;
}

// A sheet with room for a view and one of its sets; false when no sheet has both.
bool DrawSet(Random& random, const Host& host, Args& args) {
    // Candidates are pairs of sheet and set, so every set is equally likely. Full sheets are left
    // out because the entries that draw through here each add a view.
    std::vector<std::pair<int, int>> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        if (host.Views(sheets[s].get()).Size() >= MaxViews) continue;
        const int sets = Host::Sets(sheets[s].get()).Size();
        for (int k = 1; k <= sets; ++k) candidates.emplace_back(s, k);
    }
    if (candidates.empty()) return false;
    const auto& [s, k] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.set = k;
    return true;
}

bool RunAddPrimaryView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIViewSet_var set(host.Set(args.sheet, args.set));
    if (!set) return false;
    // A primary view comes first: a set that holds any view takes none.
    if (Host::ViewsInSet(set.get()).Size() > 0) {
        // The set is looked at before the call, since the new view would itself make the set
        // non-empty.
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Creation of a View of type primary forbiden."});
        expect.refusal = true;
    }
    VekIView_var view;
    answer = set->AddPrimaryView(IID_VekIView, VekOut(view));
    return true;
}

bool IsProjection(int type) { return type >= 1 && type <= 6; }

bool DrawAddRelatedView(Random& random, const Host& host, Args& args) {
    if (!DrawSet(random, host, args)) return false;
    // Mostly a projection view, which has sides; else any view of the sheet, which may have none.
    const VekListValVekBaseUnknown_var views = host.Views(host.Sheet(args.sheet).get());
    // Holds positions in the sheet's list, not types. The views come from the whole sheet, so the
    // reference need not belong to the set drawn.
    std::vector<int> projections;
    for (int v = 1; v <= views.Size(); ++v)
        if (IsProjection(Host::ViewType(views[v].get()))) projections.push_back(v);
    // Chance() is called only when there is a projection to choose. On a sheet without views
    // Position(0) gives 1, and the run then finds no reference and returns false.
    args.view = !projections.empty() && random.Chance(75)
                    ? projections[static_cast<std::size_t>(random.Below(static_cast<int>(projections.size())))]
                    : random.Position(views.Size());
    args.side = random.Below(VekDbiViewBox::SideCount);
    return true;
}

bool RunAddRelatedView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIViewSet_var set(host.Set(args.sheet, args.set));
    VekIView_var reference(host.View(args.sheet, args.view));
    if (!set || !reference) return false;
    // Only a projection view has sides; the set's box says what lies on that side, and a projection type is made
    // once per set.
    const int referenceType = reference->GetViewType();
    // The expectation asks the set's own box the question the library has to answer. The box is
    // fetched only for a projection reference, and before the call, while the set is as the
    // library will find it.
    VekDbiViewBox box;
    int related = 0;
    HRESULT found = E_FAIL;
    if (IsProjection(referenceType) && SUCCEEDED(VekIViewSetMox_var(set)->GetViewBox(box)))
        found = box.GetRelatedViewType(referenceType, args.side, related);
    if (!IsProjection(referenceType)) {
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Illegal view type."});
        expect.checks.push_back({"", "Unable to check whether the related view can be created."});
        expect.refusal = true;
    } else if (found == S_FALSE) {
        // Nothing lies on that side of the reference. This is a plain S_FALSE and not a failure,
        // so no check is expected, but nothing may change.
        expect.answer = S_FALSE;
        expect.refusal = true;
    } else if (found == S_OK && IsProjection(related)) {
        // The box names a projection type, and the set may already have it. If the side calls for
        // type 3 and the set holds a view of type 3, the answer is S_FALSE and nothing is made. A
        // related type outside 1 to 6 is not searched for.
        for (const VekBaseUnknown_var& held : Host::ViewsInSet(set.get())) {
            if (Host::ViewType(held.get()) != related) continue;
            expect.answer = S_FALSE;
            expect.refusal = true;
            break;
        }
    }
    VekIView_var view;
    answer = set->AddRelatedView(reference.get(), args.side, IID_VekIView, VekOut(view));
    return true;
}

bool DrawAddViewFromPlane(Random& random, const Host& host, Args& args) {
    if (!DrawSet(random, host, args)) return false;
    // About 60 draws in 100 take a type that is accepted. The others go to the refusal in
    // RunAddViewFromPlane.
    args.type = random.Chance(60) ? random.Pick(PlaneViewTypes) : random.Pick(OtherViewTypes);
    args.z = random.Pick(Heights);
    return true;
}

bool RunAddViewFromPlane(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIViewSetMox_var set(host.Set(args.sheet, args.set));
    if (!set) return false;
    // Reaching the end of the list means the type is not accepted. The plane plays no part in the
    // refusal: only the type decides.
    if (std::find(std::begin(PlaneViewTypes), std::end(PlaneViewTypes), args.type) == std::end(PlaneViewTypes)) {
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Illegal view type."});
        expect.refusal = true;
    }
    VekMathPlane plane;
    // The two vectors are of unit length and at right angles, whatever height was drawn. The
    // height only shifts the origin, along the second vector.
    const double origin[3] = {0.0, 0.0, args.z}, first[3] = {0.0, 1.0, 0.0}, second[3] = {0.0, 0.0, 1.0};
    (void)plane.Set(origin, first, second);
    VekIView_var view;
    answer = set->CreateViewFromPlane(plane, args.type, IID_VekIView, VekOut(view));
    return true;
}

// --- planes and imported arcs

bool DrawMovePlane(Random& random, const Host&, Args& args) {
    // The height may be the one the plane has already. Such a move is still expected to answer
    // S_OK, and is not declared a refusal.
    args.plane = random.Position(Host::PlaneCount);
    args.z = random.Pick(Heights);
    return true;
}

bool RunMovePlane(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    if (host.Plane(args.plane) == nullptr) return false;
    answer = host.MovePlane(host.Plane(args.plane), args.z);
    return true;
}

bool DrawImportArc(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args)) return false;
    if (host.Arcs(host.View(args.sheet, args.view).get()).Size() >= MaxArcs) return false;
    args.plane = random.Position(Host::PlaneCount);
    // Below(9) gives 0 to 8, so each coordinate is a multiple of five from 0 to 40.
    args.x = 5.0 * random.Below(9);
    args.y = 5.0 * random.Below(9);
    // A radius of no length is refused.
    args.radius = random.Chance(10) ? 0.0 : random.Pick(Radii);
    return true;
}

bool RunImportArc(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view || host.Plane(args.plane) == nullptr) return false;
    // The expectation is taken from the radius alone, so a negative radius in a step not drawn
    // here is expected to be refused as well.
    if (args.radius <= 0.0) {
        expect.answer = E_INVALIDARG;
        expect.checks.push_back({"", "Invalid 2D element data"});
        expect.refusal = true;
    }
    answer = host.ImportArc(view.get(), host.Plane(args.plane), args.x, args.y, args.radius);
    return true;
}

// A use-edge of a plane made in a view's sketch through the view's start-up of its kind (args.type: 0 to 6, and 7, a
// kind the sketcher does not know).
constexpr int MaxUseEdges = 4;

bool DrawMakeUseEdge(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args)) return false;
    VekIUseEdgeOwner_var owner(host.View(args.sheet, args.view));
    VekListValVekBaseUnknown_var listed;
    // The order matters: the owner must exist before it is asked for its list, and the listing
    // must succeed before its size means anything. A view that already lists MaxUseEdges gives no
    // step.
    if (!owner || FAILED(owner->ListAggregated(listed)) || listed.Size() >= MaxUseEdges) return false;
    args.plane = random.Position(Host::PlaneCount);
    // Gives 0 to 7, so about one draw in eight takes the unknown kind and tests its refusal.
    args.type = random.Below(8);
    return true;
}

bool RunMakeUseEdge(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    // A negative kind has no expectation here, so such a step counts as one without target and
    // nothing runs.
    if (!view || host.Plane(args.plane) == nullptr || args.type < 0) return false;
    if (args.type == 7) {
        expect.answer = E_INVALIDARG;
        expect.checks.push_back({"", "Unknown use-edge kind"});
        expect.refusal = true;
    }
    VekISpecObject_var made;
    answer = VekI2DElementFactory_var(view)->CreateImportSet(static_cast<VekUseEdgeKind>(args.type),
                                                             host.Plane(args.plane), VekOut<VekISpecObject>(made));
    return true;
}

bool DrawDeleteArc(Random& random, const Host& host, Args& args) {
    // Asks for a view with at least one arc, so the position drawn on the next line is always that
    // of an existing arc.
    if (!DrawView(random, host, args, true)) return false;
    args.arc = random.Position(host.Arcs(host.View(args.sheet, args.view).get()).Size());
    return true;
}

bool RunDeleteArc(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var arc = host.Arc(args.sheet, args.view, args.arc);
    if (!arc) return false;
    answer = VekSpecObjServices::Delete(arc.get());
    return true;
}

// --- updates

bool DrawNothing(Random&, const Host&, Args&) { return true; }

// Shared by the three update entries. The node's name comes from args and not from the object, so
// both must mean the same node: a view position left over in a sheet's step would name "view 1.2"
// instead of "sheet 1".
bool RunUpdate(VekBaseUnknown* object, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var feature(object);
    if (!feature) return false;
    expect.updated = NodeName(args);
    answer = feature->Update();
    return true;
}

bool RunUpdateView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    return RunUpdate(host.View(args.sheet, args.view).get(), args, expect, answer);
}

bool RunUpdateSheet(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    return RunUpdate(host.Sheet(args.sheet).get(), args, expect, answer);
}

bool RunUpdateLayout(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    return RunUpdate(host.Layout(), args, expect, answer);
}

// --- transactions

bool RunOpen(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    // A transaction does not nest: opening a second one must fail and leave the first open. The
    // state is read before the call, which changes it.
    if (host.TransactionOpen()) {
        expect.answer = E_FAIL;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::OpenTransaction(host.Doc(), "open");
    return true;
}

bool RunCommit(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    if (!host.TransactionOpen()) {
        // With nothing open a commit is not an error: it answers S_FALSE, logs nothing and leaves
        // the histories alone.
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::CommitTransaction(host.Doc());
    return true;
}

bool RunAbort(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    if (!host.TransactionOpen()) {
        // Same rule as for a commit: no open transaction means S_FALSE and no change.
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::AbortTransaction(host.Doc());
    return true;
}

bool RunUndo(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    // An open transaction is committed first, so its changes are what goes back.
    if (host.OpenRecordCount() == 0 && host.UndoCount() == 0) {
        // Both counts must be zero. With one record in an open transaction and an empty history,
        // the undo has something to take back and must answer S_OK.
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::Undo(host.Doc());
    return true;
}

bool RunRedo(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    // Committing an open transaction that changed something clears the redo history first.
    if (host.OpenRecordCount() > 0) {
        // Nothing can be redone, yet this is no refusal, because the commit has changed both
        // histories. With two open records and three steps to redo, the answer is S_FALSE and
        // those three steps are gone.
        expect.answer = S_FALSE;
    } else if (host.RedoCount() == 0) {
        // Here nothing was recorded and nothing can be redone, so the histories must stay as they
        // were.
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::Redo(host.Doc());
    return true;
}

// --- the self-test's deliberate faults

bool DrawOutsideAnyTransaction(Random& random, const Host& host, Args& args) {
    // The fault needs this condition: inside an open transaction the move could be recorded, and
    // an undo would then put it back.
    if (host.TransactionOpen() || !DrawView(random, host, args)) return false;
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    return true;
}

bool DrawViewOutsideAnyTransaction(Random& random, const Host& host, Args& args) {
    return !host.TransactionOpen() && DrawView(random, host, args);
}

// Moves a view's make-up while no transaction is open: no undo record keeps the old position.
bool RunMoveViewOutsideUndo(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    VekIDftViewMakeUp_var makeUp;
    // The answer of the search stands when no make-up is found. Otherwise the next line replaces
    // it with the answer of the move.
    answer = VekDftModelToolbox::FindMakeup(view.get(), IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (makeUp) answer = makeUp->SetAxisData(args.x, args.y);
    return true;
}

// Turns a view's status over while no transaction is open, as a record that forgot to restore it would.
bool RunFlipStatusOutsideUndo(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIDrwUpdateObservable_var observable(host.View(args.sheet, args.view));
    VekECompDrwUpdateAdapter* node = VekECompDrwUpdateAdapter::FromUnknown(observable.get());
    if (node == nullptr) return false;
    const bool upToDate = observable->IsUpToDate();
    // Writes the opposite of the status just read, straight into the cache and without an update,
    // so the status no longer follows from what the model holds.
    node->GetComponent().SetStatusCache(upToDate ? 0 : 1, 0);
    answer = S_OK;
    return true;
}

// An arc of no length, refused as expected, except that the failed check it logs is not declared.
bool DrawRefusedArc(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args)) return false;
    args.plane = random.Position(Host::PlaneCount);
    return true;
}

bool RunRefusalWithoutItsCheck(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view || host.Plane(args.plane) == nullptr) return false;
    // The same refusal as in RunImportArc for a radius of 0, but without its "Invalid 2D element
    // data" check. The logged check is then one that nothing declared, which the harness has to
    // report.
    expect.answer = E_INVALIDARG;
    expect.refusal = true;
    answer = host.ImportArc(view.get(), host.Plane(args.plane), 0.0, 0.0, 0.0);
    return true;
}

// A plane move that says it is refused.
bool RunMoveCalledRefusal(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    // The move itself is a real one and runs as usual. The fault lies only in the expectation, set
    // afterwards, which claims that nothing changed.
    if (!RunMovePlane(host, args, expect, answer)) return false;
    expect.refusal = true;
    return true;
}

// An update of the layout that updates nothing.
bool RunUpdateDoingNothing(Host&, const Args&, Expectation& expect, HRESULT& answer) {
    // Claims that the whole layout is up to date without calling the library. The claim is false
    // only if some node was out of date before the step.
    expect.updated = "layout";
    answer = S_OK;
    return true;
}

}  // namespace

// Built once, on the first call, and never changed afterwards, so references to the table and the
// pointers FindEntry returns stay valid for the rest of the run.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all = {
            {"CreateSheet", EntryKind::Change, 4, &DrawFormat, &RunCreateSheet<false>},
            {"CreateDetailSheet", EntryKind::Change, 2, &DrawFormat, &RunCreateSheet<true>},
            {"DeleteSheet", EntryKind::Change, 2, &DrawSheet, &RunDeleteSheet},
            {"PlaceView", EntryKind::Change, 10, &DrawPlaceView, &RunPlaceView},
            {"AttachView", EntryKind::Change, 6, &DrawAttachView, &RunAttachView},
            {"DeleteView", EntryKind::Change, 4, [](Random& r, const Host& h, Args& a) { return DrawView(r, h, a); },
             &RunDeleteView},
            {"CreateViewSet", EntryKind::Change, 3, &DrawSetSheet, &RunCreateViewSet},
            {"AddPrimaryView", EntryKind::Change, 4, &DrawSet, &RunAddPrimaryView},
            {"AddRelatedView", EntryKind::Change, 6, &DrawAddRelatedView, &RunAddRelatedView},
            {"AddViewFromPlane", EntryKind::Change, 3, &DrawAddViewFromPlane, &RunAddViewFromPlane},
            {"MovePlane", EntryKind::Change, 8, &DrawMovePlane, &RunMovePlane},
            {"ImportArc", EntryKind::Change, 8, &DrawImportArc, &RunImportArc},
            {"DeleteArc", EntryKind::Change, 3, &DrawDeleteArc, &RunDeleteArc},
            {"MakeUseEdge", EntryKind::Change, 4, &DrawMakeUseEdge, &RunMakeUseEdge},
            {"UpdateView", EntryKind::Change, 4, [](Random& r, const Host& h, Args& a) { return DrawView(r, h, a); },
             &RunUpdateView},
            {"UpdateSheet", EntryKind::Change, 3, &DrawSheet, &RunUpdateSheet},
            {"UpdateLayout", EntryKind::Change, 3, &DrawNothing, &RunUpdateLayout},
        };
        // Holds pointers so that the tables are not copied into the list itself; their entries are
        // then copied into this one. The tables are reached through functions, so they do not
        // depend on the order in which source files are initialised.
        for (const std::vector<Entry>* more :
             {&ViewsCreationEntries(), &SubsetEntries(), &ViewPropertiesEntries(), &UpgradeEntries(),
              &ClipboardEntries(), &FollowingEntries(), &FilterEntries(), &AssociationEntries()})
            all.insert(all.end(), more->begin(), more->end());
        // Comes after the other tables so that the control entries follow every change, and the
        // test-only ones stand last, as the header promises.
        all.insert(
            all.end(),
            {
                {"Open", EntryKind::Control, 4, &DrawNothing, &RunOpen},
                {"Commit", EntryKind::Control, 4, &DrawNothing, &RunCommit},
                {"Abort", EntryKind::Control, 2, &DrawNothing, &RunAbort},
                {"Undo", EntryKind::Control, 6, &DrawNothing, &RunUndo},
                {"Redo", EntryKind::Control, 4, &DrawNothing, &RunRedo},
                {"MoveViewOutsideUndo", EntryKind::TestOnly, 4, &DrawOutsideAnyTransaction, &RunMoveViewOutsideUndo},
                {"FlipStatusOutsideUndo", EntryKind::TestOnly, 4, &DrawViewOutsideAnyTransaction,
                 &RunFlipStatusOutsideUndo},
                {"RefusalWithoutItsCheck", EntryKind::TestOnly, 4, &DrawRefusedArc, &RunRefusalWithoutItsCheck},
                {"MoveCalledRefusal", EntryKind::TestOnly, 4, &DrawMovePlane, &RunMoveCalledRefusal},
                {"UpdateDoingNothing", EntryKind::TestOnly, 4, &DrawNothing, &RunUpdateDoingNothing},
            });
        return all;
    }();
    return entries;
}

// Compares the text of the names, case included, and returns the first match, so a name used twice
// would hide the later entry.
const Entry* FindEntry(const std::string& op) {
    for (const Entry& entry : Entries())
        if (op == entry.op) return &entry;
    // A name without an entry gives null, which the caller must test for.
    return nullptr;
}

}  // namespace roundtrip
