// The entries of the views creation toolbox: primary views, views on a 3D plane, related views, duplicates,
// section and auxiliary views from a callout (an auxiliary view also with an association parameter of the section
// stand-ins), as the host's commands ask for them; the isolation and plane-support update of views; the
// re-application and removal of a view's alignment with its reference.
#include <algorithm>

#include "VekAssert.h"
#include "VekDbiViewBox.h"
#include "VekIADrawingView.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIIsolate.h"
#include "VekIMox3DPlaneSupportUpdate.h"
#include "VekIMoxSectionAssocParameter.h"
#include "VekIMoxSheet.h"
#include "VekIMoxView.h"
#include "VekIView.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekMoxViewsCreationToolbox.h"
#include "VekRoundTripEntry.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekViewStandIns.h"

namespace roundtrip {

namespace {

using Toolbox = VekMoxViewsCreationToolbox;

constexpr int MaxViews = 8;
constexpr int MaxSets = 3;
// The types a view on a given plane may take, and others around them.
constexpr int PlaneViewTypes[] = {7, 9, 10, 16};
constexpr int OtherViewTypes[] = {-1, 0, 1, 2, 6, 8, 11, 12, 13, 14, 15, 17};
// Section types: 0 and 1 are known.
constexpr int SectionTypes[] = {0, 1, 0, 1, 2, -1};

double Coordinate(Random& random) { return 10.0 * random.Below(41) - 100.0; }

// The interface asked of the new view: its own, or one no view answers.
const VekIID& Asked(const Args& args) { return args.iid == 1 ? IID_VekIViewSetMox : IID_VekIView; }

bool HasRoom(const Host& host, VekBaseUnknown* sheet, bool newSet) {
    return VekIViewSetManager_var(sheet) && host.Views(sheet).Size() < MaxViews &&
           (!newSet || Host::Sets(sheet).Size() < MaxSets);
}

// A sheet with room for a view in a new set.
bool DrawSheetWithRoom(Random& random, const Host& host, Args& args) {
    std::vector<int> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s)
        if (HasRoom(host, sheets[s].get(), true)) candidates.push_back(s);
    if (candidates.empty()) return false;
    args.sheet = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    args.iid = random.Chance(10) ? 1 : 0;
    return true;
}

bool InSomeSet(VekBaseUnknown* sheet, VekBaseUnknown* view) {
    for (const VekBaseUnknown_var& set : Host::Sets(sheet))
        for (const VekBaseUnknown_var& member : Host::ViewsInSet(set.get()))
            if (VekIsEqual(member.get(), view)) return true;
    return false;
}

// A view of a sheet with room for one more (in a new set when asked for): mostly one in a set, whose set makes
// the new view, else any, which may have no set to ask.
bool DrawReference(Random& random, const Host& host, Args& args, bool newSet) {
    std::vector<std::pair<int, int>> inSets, others;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        if (!HasRoom(host, sheets[s].get(), newSet)) continue;
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v)
            (InSomeSet(sheets[s].get(), views[v].get()) ? inSets : others).emplace_back(s, v);
    }
    // A layout without sets yet mostly draws something else.
    if (inSets.empty() && random.Chance(70)) return false;
    const auto& from = !inSets.empty() && (others.empty() || random.Chance(80)) ? inSets : others;
    if (from.empty()) return false;
    const auto& [s, v] = from[static_cast<std::size_t>(random.Below(static_cast<int>(from.size())))];
    args.sheet = s;
    args.view = v;
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    return true;
}

// The set that holds the view, as the sheet's manager finds it: its sets are searched in order and an empty one is
// logged as a corrupted model. Null for a view in no set; a fixed view is in none by design, and is not searched
// for unless asked.
VekISpecObject_var SetOf(const Host& host, int sheet, VekBaseUnknown* view, Expectation& expect,
                         bool searchFixed = false) {
    const int type = Host::ViewType(view);
    if (!searchFixed && (type == 0 || type == 13)) return nullptr;
    for (const VekBaseUnknown_var& set : Host::Sets(host.Sheet(sheet).get())) {
        const VekListValVekBaseUnknown_var members = Host::ViewsInSet(set.get());
        if (members.Size() == 0) expect.checks.push_back({"", "Corrupted model: empty set."});
        for (const VekBaseUnknown_var& member : members)
            if (VekIsEqual(member.get(), view)) return VekISpecObject_var(set);
    }
    return nullptr;
}

// What a creation that fails must leave as it found: the sheet's sets and views and the container's features
// (the sheet's own up-to-date flag may still tell that something came and went, until the command is aborted).
struct Leftovers {
    Leftovers(const Host& host, VekBaseUnknown* sheet)
        : sets(Host::Sets(sheet).Size()), views(host.Views(sheet).Size()), members(host.MemberTypes()) {
        std::sort(members.begin(), members.end());
    }
    bool operator==(const Leftovers&) const = default;
    int sets, views;
    std::vector<std::string> members;
};

// A failed creation leaves nothing behind and hands out no view.
void CheckNothingLeft(const Host& host, VekBaseUnknown* sheet, const Leftovers& before, HRESULT answer,
                      const VekBaseUnknown_var& view, Expectation& expect) {
    if (SUCCEEDED(answer)) return;
    if (!(Leftovers(host, sheet) == before)) expect.broken = "the failed creation left a set, a view or a feature";
    if (view) expect.broken = "the failed creation handed out a view";
}

bool IsProjection(int type) { return type >= 1 && type <= 6; }

// --- from a sheet

bool RunCreatePrimaryView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxSheet_var sheet(host.Sheet(args.sheet));
    if (!sheet) return false;
    if (args.iid == 1) {
        // The set makes the view, cannot hand it out and takes it back; the toolbox deletes the set again.
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Unable to add a primary View."});
        expect.checks.push_back({"", "Unable to create a Primary View."});
    }
    const Leftovers before(host, sheet.get());
    const double at[2] = {args.x, args.y};
    VekBaseUnknown_var view;
    answer = Toolbox::CreatePrimaryViewMox(sheet.get(), at, Asked(args), VekOut<VekBaseUnknown>(view));
    CheckNothingLeft(host, sheet.get(), before, answer, view, expect);
    return true;
}

bool DrawCreateViewFrom3DPlane(Random& random, const Host& host, Args& args) {
    if (!DrawSheetWithRoom(random, host, args)) return false;
    args.type = random.Chance(65) ? random.Pick(PlaneViewTypes) : random.Pick(OtherViewTypes);
    args.z = 5.0 * random.Below(7);
    return true;
}

bool RunCreateViewFrom3DPlane(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxSheet_var sheet(host.Sheet(args.sheet));
    if (!sheet) return false;
    if (std::find(std::begin(PlaneViewTypes), std::end(PlaneViewTypes), args.type) == std::end(PlaneViewTypes)) {
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Illegal view type."});
        expect.refusal = true;
    } else if (args.iid == 1) {
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Unable to initialize the view"});
        expect.checks.push_back({"", "Unable to create a View from 3D."});
    }
    const Leftovers before(host, sheet.get());
    const double origin[3] = {0.0, args.z, 0.0}, first[3] = {0.0, 0.0, -1.0}, second[3] = {1.0, 0.0, 0.0};
    const double at[2] = {args.x, args.y};
    VekBaseUnknown_var view;
    answer = Toolbox::CreateViewFrom3DPlane(sheet.get(), origin, first, second, args.type, at, Asked(args),
                                            VekOut<VekBaseUnknown>(view));
    CheckNothingLeft(host, sheet.get(), before, answer, view, expect);
    return true;
}

// --- from a reference view

bool DrawCreateRelatedView(Random& random, const Host& host, Args& args) {
    if (!DrawReference(random, host, args, false)) return false;
    args.side = random.Below(VekDbiViewBox::SideCount);
    return true;
}

bool RunCreateRelatedView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxView_var reference(host.View(args.sheet, args.view));
    if (!reference) return false;
    const VekISpecObject_var set = SetOf(host, args.sheet, reference.get(), expect);
    const int referenceType = Host::ViewType(reference.get());
    if (!set) {
        expect.answer = E_UNEXPECTED;
        expect.checks.push_back({VekCheckBool, ""});
        expect.refusal = true;
    } else if (!IsProjection(referenceType)) {
        // Only a projection view has sides.
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Illegal view type."});
        expect.checks.push_back({"", "Unable to check whether the related view can be created."});
        expect.checks.push_back({"", "Unable to create a related view."});
        expect.refusal = true;
    } else {
        // The set's box says what lies on that side; a projection type is made once per set.
        VekDbiViewBox box;
        int related = 0;
        HRESULT found = E_FAIL;
        if (SUCCEEDED(VekIViewSetMox_var(set)->GetViewBox(box)))
            found = box.GetRelatedViewType(referenceType, args.side, related);
        bool made = found == S_OK;
        if (made && IsProjection(related))
            for (const VekBaseUnknown_var& held : Host::ViewsInSet(set.get()))
                made = made && Host::ViewType(held.get()) != related;
        if (!made) {
            expect.answer = S_FALSE;
            expect.refusal = true;
        }
    }
    const double at[2] = {args.x, args.y};
    VekBaseUnknown_var view;
    answer = Toolbox::CreateRelatedViewMox(reference.get(), at, args.side, IID_VekIView, VekOut<VekBaseUnknown>(view));
    return true;
}

bool DrawCreateViewFromView(Random& random, const Host& host, Args& args) {
    // The target sheet first, then a view of any sheet.
    if (!DrawSheetWithRoom(random, host, args)) return false;
    const Args target = args;
    if (!DrawReference(random, host, args, false)) return false;
    args.target = target.sheet;
    args.iid = target.iid;
    return true;
}

bool RunCreateViewFromView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxView_var reference(host.View(args.sheet, args.view));
    VekIMoxSheet_var sheet(host.Sheet(args.target));
    if (!reference || !sheet) return false;
    const VekISpecObject_var set = SetOf(host, args.sheet, reference.get(), expect, true);
    if (!set) {
        // A view in no set gives the new set nothing to start from: nothing is made.
        expect.answer = E_UNEXPECTED;
        expect.checks.push_back({VekCheckPointer, ""});
        expect.checks.push_back({VekCheckPointer, VekNullHandler});
        expect.checks.push_back({VekCheckPointer, VekNullHandler});
        expect.refusal = true;
    } else if (args.iid == 1) {
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Unable to add a related View."});
        expect.checks.push_back({"", "Unable to duplicate the view properties."});
    }
    const Leftovers before(host, sheet.get());
    const double at[2] = {args.x, args.y};
    VekBaseUnknown_var view;
    answer =
        Toolbox::CreateViewMoxFromViewMox(reference.get(), sheet.get(), at, Asked(args), VekOut<VekBaseUnknown>(view));
    CheckNothingLeft(host, sheet.get(), before, answer, view, expect);
    return true;
}

bool DrawCallout(Random& random, const Host& host, Args& args) {
    if (!DrawReference(random, host, args, false)) return false;
    args.side = random.Below(8);
    args.type = random.Pick(SectionTypes);
    return true;
}

// A callout of length 20 from (x, y) in one of eight directions, which the side picks; an odd side orients it.
VekMoxBasicCallout CalloutOf(const Args& args) {
    constexpr double Directions[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const double* d = Directions[std::clamp(args.side, 0, 7)];
    return VekMoxBasicCallout(args.x, args.y, args.x + 20.0 * d[0], args.y + 20.0 * d[1],
                              static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(args.side % 2),
                              VekMoxBasicCallout::CalloutTypeAuxiliary);
}

// A callout view is made by the reference's set: a fixed view has none, another view may be in none.
void ExpectCalloutView(const Host& host, const Args& args, VekBaseUnknown* reference, Expectation& expect) {
    if (SetOf(host, args.sheet, reference, expect)) return;
    expect.answer = E_UNEXPECTED;
    expect.checks.push_back({VekCheckBool, ""});
    expect.refusal = true;
}

bool RunCreateSectionView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxView_var reference(host.View(args.sheet, args.view));
    if (!reference) return false;
    if (args.type != 0 && args.type != 1) {
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "Unknown section type."});
        expect.refusal = true;
    } else {
        ExpectCalloutView(host, args, reference.get(), expect);
    }
    const double at[2] = {args.x + 50.0, args.y - 50.0};
    VekBaseUnknown_var view;
    answer = Toolbox::CreateSectionViewMox(reference.get(), CalloutOf(args),
                                           static_cast<Toolbox::VekMoxSectionType>(args.type), at, IID_VekIView,
                                           VekOut<VekBaseUnknown>(view));
    return true;
}

bool RunCreateAuxiliaryView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxView_var reference(host.View(args.sheet, args.view));
    if (!reference) return false;
    ExpectCalloutView(host, args, reference.get(), expect);
    const double at[2] = {args.x - 50.0, args.y + 50.0};
    VekBaseUnknown_var view;
    answer = Toolbox::CreateAuxiliaryViewMox(reference.get(), CalloutOf(args), at, IID_VekIView,
                                             VekOut<VekBaseUnknown>(view));
    return true;
}

bool RunCreateAuxiliaryViewWithParameter(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxView_var reference(host.View(args.sheet, args.view));
    if (!reference) return false;
    ExpectCalloutView(host, args, reference.get(), expect);
    // The parameter's profile: the callout's two points, on the plane of the first sheet's views.
    const VekMoxBasicCallout callout = CalloutOf(args);
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    callout.GetStartPoint(sx, sy);
    callout.GetEndPoint(ex, ey);
    const VekBaseUnknown_var parameter = view_standin::MakeParameter(
        VekMoxSectionProfile(VekMathPlane(VekMathPoint(0, 0, 0), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0)),
                             {VekMathPoint2D(sx, sy), VekMathPoint2D(ex, ey)}, {1}));
    VekIView* raw = nullptr;
    answer = Toolbox::CreateAuxiliaryViewMox(reference.get(), callout,
                                             VekIMoxSectionAssocParameter_var(parameter).get(), &raw);
    const VekIView_var view = VekIView_var::Adopt(raw);
    if (SUCCEEDED(answer) && !(view && VekSpecAttrByName::GetFeature(view.get(), VekAttrName::AssocManager)))
        expect.broken = "the auxiliary view made with a parameter holds no profile view";
    return true;
}

// A view isolated: the profile view that defines it stops following the view it followed; nothing else changes.
bool RunIsolateView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIIsolate_var isolate(host.View(args.sheet, args.view));
    if (!isolate) return false;
    const VekBaseUnknown_var profileView = VekSpecAttrByName::GetFeature(isolate.get(), VekAttrName::AssocManager);
    if (!profileView || !VekSpecAttrByName::GetLink(profileView.get(), VekAttrName::AssocView)) expect.refusal = true;
    answer = isolate->Isolate(VekListValVekBaseUnknown_var());
    if (profileView && VekSpecAttrByName::GetLink(profileView.get(), VekAttrName::AssocView))
        expect.broken = "the isolated view's profile view still follows a view";
    return true;
}

// The plane-support update of a view: one no profile view defines has nothing to rebuild; the section stand-ins
// rebuild nothing either.
bool RunUpdatePlaneSupport(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMox3DPlaneSupportUpdate_var update(host.View(args.sheet, args.view));
    if (!update) return false;
    expect.refusal = true;
    answer = update->Update3DPlaneSupport();
    return true;
}

// Views that a profile view defines, mostly.
bool DrawDefinedView(Random& random, const Host& host, Args& args) {
    std::vector<std::pair<int, int>> defined, others;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v)
            (VekSpecAttrByName::GetFeature(views[v].get(), VekAttrName::AssocManager) ? defined : others)
                .emplace_back(s, v);
    }
    const auto& from = !defined.empty() && (others.empty() || random.Chance(80)) ? defined : others;
    if (from.empty()) return false;
    const auto& [s, v] = from[static_cast<std::size_t>(random.Below(static_cast<int>(from.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

// --- positioning links

bool DrawLinkedView(Random& random, const Host& host, Args& args) {
    std::vector<std::pair<int, int>> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v) {
            VekIDbiViewPositioningLink_var link(views[v]);
            VekBaseUnknown_var reference;
            if (link && random.Chance(90) && SUCCEEDED(link->GetReferenceView(reference)) && !reference) continue;
            candidates.emplace_back(s, v);
        }
    }
    if (candidates.empty()) return false;
    const auto& [s, v] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

bool RunApplyReferenceView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIADrawingView_var view(host.View(args.sheet, args.view));
    if (!view) return false;
    VekIDbiViewPositioningLink_var link(view);
    VekBaseUnknown_var reference;
    bool aligned = false;
    (void)link->GetReferenceView(reference);
    (void)link->IsAlignedWithReferenceView(aligned);
    // Nothing to stay aligned with: nothing moves.
    if (!reference || !aligned) {
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = view->ApplyReferenceView();
    return true;
}

bool RunUnAlignView(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIDbiViewPositioningLink_var link(host.View(args.sheet, args.view));
    if (!link) return false;
    answer = link->UnAlignedWithReferenceView();
    return true;
}

}  // namespace

const std::vector<Entry>& ViewsCreationEntries() {
    static const std::vector<Entry> entries = {
        {"CreatePrimaryViewMox", EntryKind::Change, 4, &DrawSheetWithRoom, &RunCreatePrimaryView},
        {"CreateViewFrom3DPlane", EntryKind::Change, 3, &DrawCreateViewFrom3DPlane, &RunCreateViewFrom3DPlane},
        {"CreateRelatedViewMox", EntryKind::Change, 5, &DrawCreateRelatedView, &RunCreateRelatedView},
        {"CreateViewMoxFromViewMox", EntryKind::Change, 3, &DrawCreateViewFromView, &RunCreateViewFromView},
        {"CreateSectionViewMox", EntryKind::Change, 3, &DrawCallout, &RunCreateSectionView},
        {"CreateAuxiliaryViewMox", EntryKind::Change, 2, &DrawCallout, &RunCreateAuxiliaryView},
        {"CreateAuxiliaryViewWithParameter", EntryKind::Change, 2, &DrawCallout, &RunCreateAuxiliaryViewWithParameter},
        {"IsolateView", EntryKind::Change, 2, &DrawDefinedView, &RunIsolateView},
        {"UpdatePlaneSupport", EntryKind::Change, 1, &DrawDefinedView, &RunUpdatePlaneSupport},
        {"ApplyReferenceView", EntryKind::Change, 3, &DrawLinkedView, &RunApplyReferenceView},
        {"UnAlignedWithReferenceView", EntryKind::Change, 2, &DrawLinkedView, &RunUnAlignView},
    };
    return entries;
}

}  // namespace roundtrip
