#include "VekLayoutLoad.h"

#include "VekEnvironment.h"

namespace {

struct LoadState {
    bool oldViewMoxCreation = VekGetEnv("OLD_VIEWMOX_CREATION");
    VekBaseUnknown_WR currentGridManager;
};

LoadState& State() {
    static LoadState state;
    return state;
}

// Built while the library loads, so the switch is read at that point and never later.
[[maybe_unused]] const LoadState& atLoad = State();

}  // namespace

bool VekLayoutLoad::OldViewMoxCreation() { return State().oldViewMoxCreation; }

VekBaseUnknown_WR& VekLayoutLoad::CurrentGridManager() { return State().currentGridManager; }
