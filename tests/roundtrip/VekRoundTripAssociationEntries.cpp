// The entries of the association of views with planes: a view tied to a plane of the part, its plane flipped, the
// association removed, and a plane that only axis managers follow deleted. Moving the plane is the tree's own entry;
// what the association adds to the observed state (each view's axis, its axis manager's plane and mode) is in
// VekRoundTripState.cpp.
#include "VekDftModelToolbox.h"
#include "VekIMoxView.h"
#include "VekMoxViewPlaneToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekRoundTripEntry.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

namespace roundtrip {

namespace {

using Association = VekMoxViewsAssociationToolbox;

bool Associative(VekBaseUnknown* view) {
    return static_cast<bool>(VekSpecAttrByName::GetFeature(view, VekAttrName::AxisManager));
}

bool AssociableType(int type) { return type == 7 || type == 9 || type == 10; }

// A view of the layout, mostly one the operation acts on (when there is one), else any, so that refusals are drawn
// too; for an association also a plane of the part.
template <bool (*Wanted)(VekBaseUnknown*)>
bool DrawView(Random& random, const Host& host, Args& args) {
    std::vector<std::pair<int, int>> all, wanted;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v) {
            all.emplace_back(s, v);
            if (Wanted(views[v].get())) wanted.emplace_back(s, v);
        }
    }
    const auto& from = !wanted.empty() && random.Chance(75) ? wanted : all;
    if (from.empty()) return false;
    const auto& [s, v] = from[static_cast<std::size_t>(random.Below(static_cast<int>(from.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

bool Associable(VekBaseUnknown* view) { return !Associative(view) && AssociableType(Host::ViewType(view)); }

bool DrawAssociateView(Random& random, const Host& host, Args& args) {
    if (!DrawView<&Associable>(random, host, args)) return false;
    args.plane = random.Position(Host::PlaneCount);
    return true;
}

bool RunAssociateView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view || host.Plane(args.plane) == nullptr) return false;
    // A view is associated once, and only a view of the callout types.
    if (Associative(view.get()) || !AssociableType(Host::ViewType(view.get()))) {
        expect.answer = E_UNEXPECTED;
        expect.checks.push_back({"BOOL IS FALSE", ""});
        expect.refusal = true;
    }
    answer = Association::AddViewMoxAssociation(VekIMoxView_var(view).get(), host.Plane(args.plane));
    return true;
}

bool RunInvertViewPlane(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    answer = VekMoxViewPlaneToolbox::InverseViewPlaneX(view.get());
    return true;
}

bool RunRemoveAssociation(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    if (!Associative(view.get())) {
        expect.answer = E_UNEXPECTED;
        expect.checks.push_back({"BOOL IS FALSE", ""});
        expect.refusal = true;
    }
    answer = Association::RemoveViewMoxAssociation(VekIMoxView_var(view).get(), 0);
    return true;
}

// A live plane that no view stands on and no arc imports from: what follows it is axis managers only, which end at
// their next update once it is gone.
bool DrawDeletePlane(Random& random, const Host& host, Args& args) {
    std::vector<int> candidates, followed;
    for (int p = 1; p <= Host::PlaneCount; ++p) {
        VekISpecObject* plane = host.Plane(p);
        if (plane == nullptr) continue;
        bool used = false, byAxisManager = false;
        const VekListValVekBaseUnknown_var sheets = host.Sheets();
        for (int s = 1; s <= sheets.Size() && !used; ++s) {
            const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
            for (int v = 1; v <= views.Size() && !used; ++v) {
                VekISpecObject_var support = host.Support(views[v].get());
                used = support && VekIsEqual(VekSpecAttrByName::GetLink(support.get(), "Support").get(), plane);
                for (const VekISpecObject_var& arc : host.Arcs(views[v].get()))
                    used = used || VekIsEqual(VekSpecAttrByName::GetLink(arc.get(), "Imported3DElem").get(), plane);
                VekBaseUnknown_var manager = VekSpecAttrByName::GetFeature(views[v].get(), VekAttrName::AxisManager);
                byAxisManager =
                    byAxisManager ||
                    (manager && VekIsEqual(VekSpecAttrByName::GetLink(manager.get(), "AssocEntity").get(), plane));
            }
        }
        if (used) continue;
        candidates.push_back(p);
        if (byAxisManager) followed.push_back(p);
    }
    const auto& from = !followed.empty() && random.Chance(80) ? followed : candidates;
    if (from.empty()) return false;
    args.plane = from[static_cast<std::size_t>(random.Below(static_cast<int>(from.size())))];
    return true;
}

bool RunDeletePlane(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject* plane = host.Plane(args.plane);
    if (plane == nullptr) return false;
    answer = VekDftModelToolbox::DeleteSpec(plane);
    return true;
}

}  // namespace

const std::vector<Entry>& AssociationEntries() {
    static const std::vector<Entry> entries = {
        {"AssociateView", EntryKind::Change, 5, &DrawAssociateView, &RunAssociateView},
        {"InvertViewPlane", EntryKind::Change, 3, &DrawView<&Associative>, &RunInvertViewPlane},
        {"RemoveAssociation", EntryKind::Change, 2, &DrawView<&Associative>, &RunRemoveAssociation},
        {"DeletePlane", EntryKind::Change, 2, &DrawDeletePlane, &RunDeletePlane},
    };
    return entries;
}

}  // namespace roundtrip
