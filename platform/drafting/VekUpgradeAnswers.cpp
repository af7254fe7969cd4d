/*
 * Holds at most one chosen answer per object, matched by implementation object; a missing entry
 * stands for S_OK.
 */
#include "VekUpgradeAnswers.h"

#include <algorithm>

void VekUpgradeAnswers::Set(VekBaseUnknown* object, HRESULT answer) {
    VekBaseUnknown* impl = object ? object->GetImpl() : nullptr;
    // Removing first lets a new answer replace the old one and clears out entries of dead objects
    // on the way.
    std::erase_if(answers_, [impl](const auto& entry) { return !entry.first.IsAlive() || entry.first.Peek() == impl; });
    if (impl != nullptr && answer != S_OK) answers_.emplace_back(VekBaseUnknown_WR(impl), answer);
}

HRESULT VekUpgradeAnswers::Of(VekBaseUnknown* object) {
    VekBaseUnknown* impl = object ? object->GetImpl() : nullptr;
    auto it = std::find_if(answers_.begin(), answers_.end(),
                           [impl](const auto& entry) { return impl != nullptr && entry.first.Peek() == impl; });
    return it == answers_.end() ? S_OK : it->second;
}
