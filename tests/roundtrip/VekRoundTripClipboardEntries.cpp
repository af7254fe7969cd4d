// The round trip's entries of cut, copy and paste, as the host's edit commands play them: a view set copied onto a
// sheet with its views, and a view cut (the copy, then its removal). What each logs is said from the tree: every
// search of a view's set passes the empty sets listed before it.
#include "VekCCPEngine.h"
#include "VekRoundTripEntry.h"

namespace roundtrip {

namespace {

constexpr int MaxViews = 6;
constexpr int MaxSets = 3;

// The failed checks one search of the view's set logs, and whether it finds one.
bool SearchSet(VekBaseUnknown* sheet, VekBaseUnknown* view, Expectation& expect) {
    for (const VekBaseUnknown_var& set : Host::Sets(sheet)) {
        const VekListValVekBaseUnknown_var members = Host::ViewsInSet(set.get());
        if (members.Size() == 0) expect.checks.push_back({"", "Corrupted model: empty set."});
        for (const VekBaseUnknown_var& member : members)
            if (VekIsEqual(member.get(), view)) return true;
    }
    return false;
}

bool DrawCopySet(Random& random, const Host& host, Args& args) {
    std::vector<std::pair<int, int>> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s)
        for (int k = 1; k <= Host::Sets(sheets[s].get()).Size(); ++k) candidates.emplace_back(s, k);
    if (candidates.empty()) return false;
    const auto& [s, k] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.set = k;
    // The sheet it is pasted onto, with room for the set and its views.
    const int size = Host::ViewsInSet(host.Set(s, k).get()).Size();
    std::vector<int> targets;
    for (int t = 1; t <= sheets.Size(); ++t)
        if (host.Views(sheets[t].get()).Size() + size <= MaxViews && Host::Sets(sheets[t].get()).Size() < MaxSets)
            targets.push_back(t);
    if (targets.empty()) return false;
    args.view = targets[static_cast<std::size_t>(random.Below(static_cast<int>(targets.size())))];
    return true;
}

// args.view is the position of the sheet the copy is pasted onto.
bool RunCopySet(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var sheet = host.Sheet(args.sheet), target = host.Sheet(args.view);
    VekISpecObject_var set = host.Set(args.sheet, args.set);
    if (!sheet || !target || !set) return false;
    // Each view of the set brings its set, found by a search.
    for (const VekBaseUnknown_var& view : Host::ViewsInSet(set.get())) (void)SearchSet(sheet.get(), view.get(), expect);
    VekListValVekBaseUnknown_var selection, targets, pasted;
    selection.Append(VekBaseUnknown_var(set.get()));
    targets.Append(VekBaseUnknown_var(target.get()));
    VekVar<VekDocument> clipboard;
    answer = VekCCPEngine::Copy(selection, clipboard);
    if (answer == S_OK) answer = VekCCPEngine::Paste(clipboard.get(), targets, pasted);
    return true;
}

bool RunCutView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var sheet = host.Sheet(args.sheet), view = host.View(args.sheet, args.view);
    if (!sheet || !view) return false;
    const int type = Host::ViewType(view.get());
    if (type == 0 || type == 13) {
        // Copied, but refused when it is to be removed.
        expect.checks.push_back({"", "Cutting/delete such a view (main/back) is forbiden."});
        expect.answer = S_FALSE;
        expect.refusal = true;
    } else {
        // The copy brings the view's set, the removal asks whether it empties the set.
        const bool inSet = SearchSet(sheet.get(), view.get(), expect);
        if (!inSet) expect.checks.push_back({VekCheckBool, "Internal error"});
        (void)SearchSet(sheet.get(), view.get(), expect);
        if (inSet) {
            // The sheet's removal hook looks for the set once more.
            (void)SearchSet(sheet.get(), view.get(), expect);
        } else {
            // A view in no set cannot tell whether it empties one: nothing goes.
            expect.checks.push_back({VekCheckBool, ""});
            expect.checks.push_back({VekCheckBool, ""});
            expect.answer = S_FALSE;
            expect.refusal = true;
        }
    }
    VekListValVekBaseUnknown_var selection;
    selection.Append(VekBaseUnknown_var(view.get()));
    VekVar<VekDocument> clipboard;
    answer = VekCCPEngine::Cut(selection, clipboard);
    return true;
}

// Mostly a view of a set; else any view, the fixed ones and those in no set among them.
bool DrawViewToCut(Random& random, const Host& host, Args& args) {
    std::vector<std::pair<int, int>> candidates, inSets;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v) {
            candidates.emplace_back(s, v);
            Expectation ignored;
            if (SearchSet(sheets[s].get(), views[v].get(), ignored)) inSets.emplace_back(s, v);
        }
    }
    if (candidates.empty()) return false;
    if (!inSets.empty() && random.Chance(70)) candidates = inSets;
    const auto& [s, v] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

}  // namespace

const std::vector<Entry>& ClipboardEntries() {
    static const std::vector<Entry> entries = {
        {"CopySet", EntryKind::Change, 3, &DrawCopySet, &RunCopySet},
        {"CutView", EntryKind::Change, 3, &DrawViewToCut, &RunCutView},
    };
    return entries;
}

}  // namespace roundtrip
