// The copy of display properties from one view of a sheet onto another (or onto itself). The round trip's host has
// none of the subsystems that keep 3D visibility, background, filter, grid, clipping and rendering mode: those
// seven steps log a missing handle and the copy answers their failure, after the make-up, lock and graphic steps
// copied what they copy, in the open transaction.
#include "VekAssert.h"
#include "VekMoxViewPropertiesCopyToolbox.h"
#include "VekRoundTripEntry.h"

namespace roundtrip {

namespace {

constexpr int StepsWithoutHost = 7;

bool DrawCopy(Random& random, const Host& host, Args& args) {
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    if (sheets.Size() == 0) return false;
    args.sheet = random.Position(sheets.Size());
    const int views = host.Views(sheets[args.sheet].get()).Size();
    if (views == 0) return false;
    args.view = random.Position(views);
    args.targetView = random.Position(views);
    return true;
}

bool RunCopy(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    const VekISpecObject_var source = host.View(args.sheet, args.view);
    const VekISpecObject_var target = host.View(args.sheet, args.targetView);
    if (!source || !target) return false;
    expect.answer = E_UNEXPECTED;
    for (int i = 0; i < StepsWithoutHost; ++i) expect.checks.push_back({VekCheckPointer, VekNullHandler});
    answer = VekMoxViewPropertiesCopyToolbox::CopyViewProperties(VekBaseUnknown_var(source.get()),
                                                                 VekBaseUnknown_var(target.get()));
    return true;
}

}  // namespace

const std::vector<Entry>& ViewPropertiesEntries() {
    static const std::vector<Entry> entries = {{"CopyViewProperties", EntryKind::Change, 4, &DrawCopy, &RunCopy}};
    return entries;
}

}  // namespace roundtrip
