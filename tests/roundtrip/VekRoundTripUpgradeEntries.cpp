// The entries of data upgrades: the host upgrades the layout's data (its version is stamped), a view's data or a
// view's sketch (what the view owns goes out of date).
#include "VekIDibUpgrade.h"
#include "VekIUpgrade.h"
#include "VekRoundTripEntry.h"

namespace roundtrip {

namespace {

// The level the host upgrades to; the library stores no level of its own.
constexpr int HostLevel = 62;

bool DrawNoArgument(Random&, const Host&, Args&) { return true; }

bool DrawAnyView(Random& random, const Host& host, Args& args) {
    std::vector<std::pair<int, int>> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s)
        for (int v = 1; v <= host.Views(sheets[s].get()).Size(); ++v) candidates.emplace_back(s, v);
    if (candidates.empty()) return false;
    const auto& [s, v] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

bool RunUpgradeLayout(Host& host, const Args&, Expectation&, HRESULT& answer) {
    VekIDibUpgrade_var upgrade(host.Layout());
    answer = upgrade ? upgrade->Upgrade(HostLevel) : E_NOINTERFACE;
    return true;
}

bool RunUpgradeView(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    VekIDibUpgrade_var upgrade(view);
    answer = upgrade ? upgrade->Upgrade(HostLevel) : E_NOINTERFACE;
    return true;
}

// The sketch upgrade reports nothing: what it leaves is all there is to check.
bool RunUpgradeViewSketch(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    VekIUpgrade_var upgrade(view);
    if (!upgrade) {
        answer = E_NOINTERFACE;
        return true;
    }
    VekUpgradeContext context(HostLevel);
    answer = upgrade->UpgradeAlgorithmConfiguration(context);
    upgrade->Upgrade(context);
    return true;
}

}  // namespace

const std::vector<Entry>& UpgradeEntries() {
    static const std::vector<Entry> entries = {
        {"UpgradeLayout", EntryKind::Change, 2, &DrawNoArgument, &RunUpgradeLayout},
        {"UpgradeView", EntryKind::Change, 3, &DrawAnyView, &RunUpgradeView},
        {"UpgradeViewSketch", EntryKind::Change, 2, &DrawAnyView, &RunUpgradeViewSketch},
    };
    return entries;
}

}  // namespace roundtrip
