// The entries of subsets: what a host does to a view's subsets through the exported toolboxes and the interfaces of
// subsets and their manager (inputs, evaluation mode, check flags, output counts, evaluation, the manager's list and
// build, deletion, the test of candidate geometry), with the 2D lines and points they are made of and the subsets the
// view's profile factory would make.
#include <algorithm>

#include "VekAssert.h"
#include "VekGormMoxProfileToolbox.h"
#include "VekI2DCurve.h"
#include "VekI2DPoint.h"
#include "VekIBuild.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekIZandorSubsetDataManager.h"
#include "VekList.h"
#include "VekMoxSubsetManagerToolbox.h"
#include "VekRoundTripEntry.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace roundtrip {

namespace {

constexpr int MaxElements = 4;
constexpr int MaxSubsets = 3;
constexpr int EvaluationModes[] = {0, 1, 2, 0, 1, 2, 3, -1, 5};
constexpr int ListModes[] = {0, 1, 1, 1, 2};
constexpr int Counts[] = {-3, -1, 0, 1, 2, 5};

double Coordinate(Random& random) { return 10.0 * random.Below(21) - 100.0; }

// A view of the layout whose count (of elements or of subsets) the predicate accepts.
bool DrawViewWhere(Random& random, const Host& host, Args& args, bool (*accept)(VekBaseUnknown* view)) {
    std::vector<std::pair<int, int>> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v)
            if (accept(views[v].get())) candidates.emplace_back(s, v);
    }
    if (candidates.empty()) return false;
    const auto& [s, v] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

bool HasSubsets(VekBaseUnknown* view) { return Host::Subsets(view).Size() > 0; }

// A subset of some view; false when no view has one.
bool DrawSubset(Random& random, const Host& host, Args& args) {
    if (!DrawViewWhere(random, host, args, &HasSubsets)) return false;
    args.subset = random.Position(Host::Subsets(host.View(args.sheet, args.view).get()).Size());
    return true;
}

// What the host's evaluation gives for these inputs in this evaluation mode: the curves, or the points in mode 0.
VekListValVekBaseUnknown_var Evaluated(const VekListValVekBaseUnknown_var& inputs, int mode) {
    VekListValVekBaseUnknown_var result;
    for (const VekBaseUnknown_var& input : inputs) {
        const bool kept =
            mode == 0 ? static_cast<bool>(VekI2DPoint_var(input)) : static_cast<bool>(VekI2DCurve_var(input));
        if (kept) result.Append(input);
    }
    return result;
}

int ModeOf(VekBaseUnknown* subset) {
    int mode = -1;
    (void)VekSpecAttrByName::GetInt(subset, "EvaluationMode", mode);
    return mode;
}

VekListValVekBaseUnknown_var Evaluated(VekBaseUnknown* subset) {
    return Evaluated(VekSpecAttrByName::GetList(subset, "InputGeoms"), ModeOf(subset));
}

// The subsets a view's profile factory makes always evaluate to something, and the round trip keeps them so: an
// update of a view builds its subset manager, and a build that fails is tried again by each update that reaches
// it, which no step could say in advance. So no step draws what would leave a subset without a result.
bool KeepsResult(VekBaseUnknown* subset, int mode) {
    return Evaluated(VekSpecAttrByName::GetList(subset, "InputGeoms"), mode).Size() > 0;
}

// Says what one evaluation of the subset in this mode logs; true when it succeeds.
bool ExpectEvaluation(VekBaseUnknown* subset, int mode, Expectation& expect) {
    if (mode != 0 && mode != 1) {
        expect.checks.push_back({"ON INT VALUE (VAL=" + std::to_string(mode) + ")", "Unknown subset evaluation mode"});
        return false;
    }
    return Evaluated(subset).Size() > 0;
}

// --- 2D elements

bool HasRoomForElement(VekBaseUnknown* view) { return Host::Elements(view).Size() < MaxElements; }

bool DrawElement(Random& random, const Host& host, Args& args) {
    if (!DrawViewWhere(random, host, args, &HasRoomForElement)) return false;
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    // A point, or a line in one of eight directions; a line of no length is refused.
    args.side = random.Chance(35) ? -1 : random.Below(8);
    args.radius = args.side < 0 ? 0.0 : (random.Chance(8) ? 0.0 : 10.0 * (1 + random.Below(3)));
    return true;
}

bool RunDrawElement(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    constexpr double Directions[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const bool point = args.side < 0 || args.side > 7;
    const double* d = Directions[point ? 0 : args.side];
    if (!point && args.radius <= 0.0) {
        expect.answer = E_INVALIDARG;
        expect.checks.push_back({"", "Invalid 2D element data"});
        expect.refusal = true;
    }
    answer =
        host.DrawElement(view.get(), args.x, args.y, args.x + args.radius * d[0], args.y + args.radius * d[1], point);
    return true;
}

bool HasElements(VekBaseUnknown* view) { return Host::Elements(view).Size() > 0; }

bool DrawAnElement(Random& random, const Host& host, Args& args) {
    if (!DrawViewWhere(random, host, args, &HasElements)) return false;
    args.element = random.Position(Host::Elements(host.View(args.sheet, args.view).get()).Size());
    return true;
}

bool DrawDeleteElement(Random& random, const Host& host, Args& args) {
    if (!DrawAnElement(random, host, args)) return false;
    VekISpecObject_var view = host.View(args.sheet, args.view);
    VekISpecObject_var element = host.Element(args.sheet, args.view, args.element);
    for (const VekISpecObject_var& subset : Host::Subsets(view.get())) {
        VekListValVekBaseUnknown_var left;
        for (const VekBaseUnknown_var& input : VekSpecAttrByName::GetList(subset.get(), "InputGeoms"))
            if (!VekIsEqual(input.get(), element.get())) left.Append(input);
        if (Evaluated(left, ModeOf(subset.get())).Size() == 0) return false;
    }
    return true;
}

bool RunDeleteElement(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var element = host.Element(args.sheet, args.view, args.element);
    if (!element) return false;
    answer = VekSpecObjServices::Delete(element.get());
    return true;
}

// --- subsets as the profile factory makes them

bool CanHoldSubset(VekBaseUnknown* view) {
    return Host::Elements(view).Size() > 0 && Host::Subsets(view).Size() < MaxSubsets;
}

bool DrawMakeSubset(Random& random, const Host& host, Args& args) {
    if (!DrawViewWhere(random, host, args, &CanHoldSubset)) return false;
    const VekListValVekISpecObject_var elements = Host::Elements(host.View(args.sheet, args.view).get());
    args.element = random.Position(elements.Size());
    VekListValVekBaseUnknown_var inputs;
    for (int e = args.element; e <= elements.Size(); ++e) inputs.Append(VekBaseUnknown_var(elements[e].get()));
    std::vector<int> modes;
    for (int mode = 0; mode <= 2; ++mode)
        if (Evaluated(inputs, mode).Size() > 0) modes.push_back(mode);
    args.mode = modes[static_cast<std::size_t>(random.Below(static_cast<int>(modes.size())))];
    return true;
}

// The subset's inputs are the view's elements from the one named on.
bool RunMakeSubset(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    const VekListValVekISpecObject_var elements = Host::Elements(view.get());
    if (args.element < 1 || args.element > elements.Size()) return false;
    VekListValVekBaseUnknown_var inputs;
    for (int e = args.element; e <= elements.Size(); ++e) inputs.Append(VekBaseUnknown_var(elements[e].get()));
    answer = host.MakeSubset(view.get(), inputs, args.mode);
    return true;
}

// --- the subset's own interfaces

bool DrawSetInputGeoms(Random& random, const Host& host, Args& args) {
    if (!DrawSubset(random, host, args)) return false;
    const int elements = Host::Elements(host.View(args.sheet, args.view).get()).Size();
    // Now and then a 3D plane, which is no 2D geometry.
    if (elements == 0 || random.Chance(10))
        args.plane = random.Position(Host::PlaneCount);
    else
        args.element = random.Position(elements);
    args.mode = random.Pick(ListModes);
    return true;
}

bool RunSetInputGeoms(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxProfileGeoms_var geoms(host.Subset(args.sheet, args.view, args.subset));
    VekBaseUnknown* item =
        args.plane != 0 ? host.Plane(args.plane) : host.Element(args.sheet, args.view, args.element).get();
    if (!geoms || item == nullptr) return false;
    if ((args.mode != 0 && args.mode != 1) || args.plane != 0) {
        expect.answer = E_INVALIDARG;
        expect.refusal = true;
    }
    VekListValVekBaseUnknown_var items;
    items.Append(VekBaseUnknown_var(item));
    answer = geoms->SetInputGeoms(items, args.mode);
    return true;
}

bool DrawSetEvaluationMode(Random& random, const Host& host, Args& args) {
    if (!DrawSubset(random, host, args)) return false;
    args.mode = random.Pick(EvaluationModes);
    const VekISpecObject_var subset = host.Subset(args.sheet, args.view, args.subset);
    return args.mode < 0 || args.mode > 2 || KeepsResult(subset.get(), args.mode);
}

bool RunSetEvaluationMode(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekIMoxProfileGeoms_var geoms(host.Subset(args.sheet, args.view, args.subset));
    if (!geoms) return false;
    if (args.mode < 0 || args.mode > 2) {
        expect.answer = E_INVALIDARG;
        expect.refusal = true;
    }
    answer = geoms->SetEvaluationMode(args.mode);
    return true;
}

bool DrawSetCheckFlag(Random& random, const Host& host, Args& args) {
    if (!DrawSubset(random, host, args)) return false;
    args.type = random.Below(7);
    args.mode = random.Below(2);
    return true;
}

// Type picks the flag (CheckG0, CheckG1, CheckG2, CheckConnexity, CheckManifold, CheckNoIntersection, Inverted),
// mode its value.
bool RunSetCheckFlag(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIMoxProfileSetProperties_var properties(host.Subset(args.sheet, args.view, args.subset));
    if (!properties || args.type < 0 || args.type > 6) return false;
    using Setter = HRESULT (VekIMoxProfileSetProperties::*)(bool);
    const Setter setters[] = {
        &VekIMoxProfileSetProperties::SetCheckG0,       &VekIMoxProfileSetProperties::SetCheckG1,
        &VekIMoxProfileSetProperties::SetCheckG2,       &VekIMoxProfileSetProperties::SetCheckConnexity,
        &VekIMoxProfileSetProperties::SetCheckManifold, &VekIMoxProfileSetProperties::SetCheckNoIntersection,
        &VekIMoxProfileSetProperties::SetInverted};
    answer = ((*properties).*setters[args.type])(args.mode != 0);
    return true;
}

bool DrawSetOutputCount(Random& random, const Host& host, Args& args) {
    if (!DrawSubset(random, host, args)) return false;
    args.type = random.Below(2);
    args.mode = random.Pick(Counts);
    return true;
}

// Type 0 the output dimension, 1 the number of output domains; a negative count takes the value away.
bool RunSetOutputCount(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIZandorSubsetDataManager_var data(host.Subset(args.sheet, args.view, args.subset));
    if (!data) return false;
    answer = args.type == 0 ? data->SetOutputDimension(args.mode) : data->SetOutputDomainsNb(args.mode);
    return true;
}

bool DrawEvaluateSubset(Random& random, const Host& host, Args& args) {
    if (!DrawSubset(random, host, args)) return false;
    args.mode = random.Chance(10) ? 2 : random.Below(2);
    return true;
}

bool RunEvaluateSubset(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var subset = host.Subset(args.sheet, args.view, args.subset);
    VekIMoxProfileGeoms_var geoms(subset);
    if (!geoms) return false;
    // A failed evaluation leaves the last result as it was.
    if (!ExpectEvaluation(subset.get(), args.mode, expect)) {
        expect.answer = E_FAIL;
        expect.refusal = true;
    }
    VekListValVekBaseUnknown_var result;
    int dimension = 0, domains = 0;
    unsigned char f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0;
    answer = geoms->Evaluate(result, dimension, domains, f1, f2, f3, f4, f5, f6, f7, args.mode);
    return true;
}

bool RunDeleteSubset(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIZandorSubsetDataManager_var data(host.Subset(args.sheet, args.view, args.subset));
    if (!data) return false;
    answer = data->DeleteSubset();
    return true;
}

// --- profiles

constexpr int MaxProfiles = 3;

bool DrawMakeProfile(Random& random, const Host& host, Args& args) {
    if (!DrawSubset(random, host, args)) return false;
    return Host::Profiles(host.View(args.sheet, args.view).get()).Size() < MaxProfiles;
}

bool RunMakeProfile(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var subset = host.Subset(args.sheet, args.view, args.subset);
    if (!subset) return false;
    answer = host.MakeProfile(subset.get());
    return true;
}

bool HasProfiles(VekBaseUnknown* view) { return Host::Profiles(view).Size() > 0; }

bool DrawProfile(Random& random, const Host& host, Args& args) {
    if (!DrawViewWhere(random, host, args, &HasProfiles)) return false;
    args.subset = random.Position(Host::Profiles(host.View(args.sheet, args.view).get()).Size());
    return true;
}

// The view a profile was made in is the father of its subset; a profile whose subset went has none. Nothing
// changes. (The profile is told by the subset argument: its place among the view's profiles.)
bool RunGetOriginView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var profile = host.Profile(args.sheet, args.view, args.subset);
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!profile) return false;
    const bool onSubset = static_cast<bool>(VekSpecAttrByName::GetLink(profile.get(), "ProfileSubset"));
    if (!onSubset) {
        expect.answer = E_FAIL;
        expect.checks.push_back({"", "no subset for this profile"});
    }
    expect.refusal = true;
    VekBaseUnknown_var origin;
    answer = VekGormMoxProfileToolbox::GetOriginView(profile.get(), origin);
    if (answer == S_OK && !(origin && VekIsEqual(origin.get(), view.get())))
        expect.broken = "the profile's origin view is not the view of its subset";
    return true;
}

// --- the subset manager

bool HasManager(VekBaseUnknown* view) { return static_cast<bool>(Host::SubsetManager(view)); }

bool DrawManager(Random& random, const Host& host, Args& args) {
    if (!DrawViewWhere(random, host, args, &HasManager)) return false;
    args.mode = random.Chance(10) ? 2 : random.Below(2);
    return true;
}

// Every subset the manager lists is evaluated in turn; a failed one is logged and the next still evaluated.
void ExpectAllEvaluated(VekBaseUnknown* manager, int mode, Expectation& expect) {
    bool failed = false, changed = false;
    for (const VekBaseUnknown_var& subset : VekSpecAttrByName::GetList(manager, "SubsetList")) {
        if (ExpectEvaluation(subset.get(), mode, expect)) {
            changed = true;
            continue;
        }
        expect.checks.push_back({"", "Evaluate of the Profile failed"});
        failed = true;
    }
    if (failed) expect.answer = E_FAIL;
    if (failed && !changed) expect.refusal = true;
}

bool RunEvaluateAllSubsets(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    VekIMoxSubsetManagerAccess_var access(view ? Host::SubsetManager(view.get()) : nullptr);
    if (!access) return false;
    ExpectAllEvaluated(access.get(), args.mode, expect);
    answer = VekMoxSubsetManagerToolbox::EvaluateAllSubsets(access.get(), args.mode);
    return true;
}

bool RunBuildSubsetManager(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    VekIBuild_var build(view ? Host::SubsetManager(view.get()) : nullptr);
    if (!build) return false;
    // A build evaluates in mode 1.
    ExpectAllEvaluated(build.get(), 1, expect);
    answer = build->Build();
    return true;
}

bool DrawSetSubsetList(Random& random, const Host& host, Args& args) {
    if (!DrawSubset(random, host, args)) return false;
    args.mode = random.Pick(ListModes);
    return HasManager(host.View(args.sheet, args.view).get());
}

bool RunSetSubsetList(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    VekISpecObject_var subset = host.Subset(args.sheet, args.view, args.subset);
    VekIMoxSubsetManagerAccess_var access(view ? Host::SubsetManager(view.get()) : nullptr);
    if (!access || !subset) return false;
    if (args.mode != 0 && args.mode != 1) {
        expect.answer = E_INVALIDARG;
        expect.checks.push_back({"", "Bad inputs of method"});
        expect.refusal = true;
    }
    VekListValVekBaseUnknown_var subsets;
    subsets.Append(VekBaseUnknown_var(subset.get()));
    answer = access->SetSubsetList(subsets, args.mode);
    return true;
}

// --- candidates of a profile

bool DrawTestGeometries(Random& random, const Host& host, Args& args) {
    if (!DrawAnElement(random, host, args)) return false;
    // Now and then a 3D plane at the end, which refuses the whole input.
    if (random.Chance(15)) args.plane = random.Position(Host::PlaneCount);
    return true;
}

// The candidates are the view's elements from the one named on; nothing is changed.
bool RunTestGeometries(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    const VekListValVekISpecObject_var elements = Host::Elements(view.get());
    if (args.element < 1 || args.element > elements.Size()) return false;
    VekListValVekBaseUnknown_var candidates;
    for (int e = args.element; e <= elements.Size(); ++e) candidates.Append(VekBaseUnknown_var(elements[e].get()));
    if (args.plane != 0) {
        if (host.Plane(args.plane) == nullptr) return false;
        candidates.Append(VekBaseUnknown_var(host.Plane(args.plane)));
    }
    // A view that takes no profile, or a candidate that is no 2D geometry, refuses everything.
    const int type = Host::ViewType(view.get());
    const bool takes = type != 0 && type != 8 && type != 11 && type != 13;
    expect.answer = takes && args.plane == 0 ? S_OK : S_FALSE;
    expect.refusal = true;
    VekListValVekBaseUnknown_var curves, points;
    VekBaseUnknown_var origin;
    answer = VekGormMoxProfileToolbox::TestGeometriesInput(candidates, curves, points, origin, nullptr);
    // Every candidate is a line or a point of the view: each is kept, and the view is the origin.
    if (answer == S_OK && !(origin && VekIsEqual(origin.get(), view.get())))
        expect.broken = "the test of candidates gave another origin view";
    if (answer == S_OK && curves.Size() + points.Size() != candidates.Size())
        expect.broken = "the test of candidates kept " + std::to_string(curves.Size() + points.Size()) + " of " +
                        std::to_string(candidates.Size());
    if (answer == S_FALSE && curves.Size() + points.Size() != 0)
        expect.broken = "a refused test of candidates kept some";
    return true;
}

}  // namespace

const std::vector<Entry>& SubsetEntries() {
    static const std::vector<Entry> entries = {
        {"DrawElement", EntryKind::Change, 8, &DrawElement, &RunDrawElement},
        {"DeleteElement", EntryKind::Change, 2, &DrawDeleteElement, &RunDeleteElement},
        {"MakeSubset", EntryKind::Change, 8, &DrawMakeSubset, &RunMakeSubset},
        {"SetInputGeoms", EntryKind::Change, 5, &DrawSetInputGeoms, &RunSetInputGeoms},
        {"SetEvaluationMode", EntryKind::Change, 5, &DrawSetEvaluationMode, &RunSetEvaluationMode},
        {"SetCheckFlag", EntryKind::Change, 3, &DrawSetCheckFlag, &RunSetCheckFlag},
        {"SetOutputCount", EntryKind::Change, 3, &DrawSetOutputCount, &RunSetOutputCount},
        {"EvaluateSubset", EntryKind::Change, 5, &DrawEvaluateSubset, &RunEvaluateSubset},
        {"DeleteSubset", EntryKind::Change, 2, &DrawSubset, &RunDeleteSubset},
        {"MakeProfile", EntryKind::Change, 4, &DrawMakeProfile, &RunMakeProfile},
        {"GetOriginView", EntryKind::Change, 6, &DrawProfile, &RunGetOriginView},
        {"EvaluateAllSubsets", EntryKind::Change, 3, &DrawManager, &RunEvaluateAllSubsets},
        {"BuildSubsetManager", EntryKind::Change, 3, &DrawManager, &RunBuildSubsetManager},
        {"SetSubsetList", EntryKind::Change, 4, &DrawSetSubsetList, &RunSetSubsetList},
        {"TestGeometriesInput", EntryKind::Change, 3, &DrawTestGeometries, &RunTestGeometries},
    };
    return entries;
}

}  // namespace roundtrip
