// The entries of views that follow other views: a view positioned on another view of its sheet (and listening to
// it, as the views' subscriber makes it), a view moved on its sheet, a view telling the views positioned on it.
// Updating a view (the tree's entry) tells them too.
#include <cmath>
#include <vector>

#include "VekDrwTolerance.h"
#include "VekIADrawingView.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIDftViewMakeUp.h"
#include "VekIMoxViewLinkModification.h"
#include "VekRoundTripEntry.h"
#include "VekSpecAttrByName.h"
#include "VekTestLayout.h"

namespace roundtrip {

namespace {

double Coordinate(Random& random) { return 10.0 * random.Below(41); }

// The first position link mode a view of this type allows; -1 when it allows none.
int FirstMode(int viewType) {
    if ((viewType >= 1 && viewType <= 6) || viewType == 8) return 0;
    if (viewType == 9 || viewType == 10) return 1;
    return -1;
}

// A sheet, one of its views (mostly one that allows a link mode) and a view of that sheet to position it on (the
// target view; the same one now and then).
bool DrawPositionView(Random& random, const Host& host, Args& args) {
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    if (sheets.Size() == 0) return false;
    args.sheet = random.Position(sheets.Size());
    const VekListValVekBaseUnknown_var views = host.Views(sheets[args.sheet].get());
    if (views.Size() == 0) return false;
    std::vector<int> linkable;
    for (int v = 1; v <= views.Size(); ++v)
        if (FirstMode(Host::ViewType(views[v].get())) >= 0) linkable.push_back(v);
    args.view = !linkable.empty() && random.Chance(80)
                    ? linkable[static_cast<std::size_t>(random.Below(static_cast<int>(linkable.size())))]
                    : random.Position(views.Size());
    args.targetView = random.Position(views.Size());
    return true;
}

std::pair<double, double> Origin(VekBaseUnknown* view) {
    double x = 0.0, y = 0.0;
    if (VekIDftViewMakeUp_var makeUp = VekTestLayout::MakeUpOf(VekBaseUnknown_var(view)))
        (void)makeUp->GetAxisData(x, y);
    return {x, y};
}

bool RunPositionView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    VekISpecObject_var reference = host.View(args.sheet, args.targetView);
    if (!view || !reference) return false;
    VekIADrawingView_var positioned(view), target(reference);
    if (!positioned || !target) return false;
    VekIDftViewMakeUp_var makeUp = VekTestLayout::MakeUpOf(VekBaseUnknown_var(view.get()));
    if (!makeUp) return false;
    if (FirstMode(Host::ViewType(view.get())) < 0) {
        // A view that allows no link mode is left as it is.
        expect.answer = S_FALSE;
        expect.refusal = true;
    } else if (VekIsEqual(view.get(), reference.get())) {
        expect.answer = E_INVALIDARG;
        expect.checks.push_back({"", "Cannot link the make-up with that object"});
        expect.checks.push_back({"", "Unable to link the view"});
        expect.refusal = true;
    } else {
        // Linked again with its reference an aligned view keeps its direction; otherwise the direction runs from
        // the reference to the view, and a view standing on its reference's origin has none to align along.
        VekBaseUnknown_var current;
        VekListOfDouble direction;
        (void)VekSpecAttrByName::GetDoubles(makeUp.get(), "MakeUpAlignDirection", direction);
        const bool kept =
            makeUp->GetViewLink(current) == S_OK && VekIsEqual(current.get(), reference.get()) && direction.Size() == 2;
        const auto [x, y] = Origin(view.get());
        const auto [rx, ry] = Origin(reference.get());
        double smallest = 0.0;
        (void)GetDrwTolerance(1, smallest);
        if (!kept && std::hypot(x - rx, y - ry) <= smallest) expect.answer = S_FALSE;
    }
    answer = positioned->SetReferenceView(target.get());
    // The views' subscriber makes a positioned view listen to its reference; the listening is not in the document.
    if (SUCCEEDED(answer) && answer != S_FALSE) {
        VekIDbiLinkViewObservable_var observable(reference);
        VekIDbiLinkViewObserver_var observer(view);
        if (observable && observer) (void)observable->AddLinkViewObserver(observer.get());
    }
    return true;
}

bool DrawMoveView(Random& random, const Host& host, Args& args) {
    if (!DrawPositionView(random, host, args)) return false;
    args.targetView = 0;
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    return true;
}

bool RunMoveView(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    VekIDftViewMakeUp_var makeUp = VekTestLayout::MakeUpOf(VekBaseUnknown_var(view.get()));
    if (!makeUp) return false;
    answer = makeUp->SetAxisData(args.x, args.y);
    return true;
}

bool RunNotifyFollowers(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIMoxViewLinkModification_var view(host.View(args.sheet, args.view));
    if (!view) return false;
    answer = view->NotifyLinkViewObservers();
    return true;
}

bool DrawNotifyFollowers(Random& random, const Host& host, Args& args) {
    if (!DrawPositionView(random, host, args)) return false;
    args.targetView = 0;
    return true;
}

}  // namespace

const std::vector<Entry>& FollowingEntries() {
    static const std::vector<Entry> entries = {
        {"PositionView", EntryKind::Change, 5, &DrawPositionView, &RunPositionView},
        {"MoveView", EntryKind::Change, 5, &DrawMoveView, &RunMoveView},
        {"NotifyFollowers", EntryKind::Change, 3, &DrawNotifyFollowers, &RunNotifyFollowers},
    };
    return entries;
}

}  // namespace roundtrip
