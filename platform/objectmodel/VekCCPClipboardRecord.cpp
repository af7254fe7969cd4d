/*
 * Two maps kept in step link originals and their clipboard copies, both keyed by implementation
 * object so that every handle on one object finds the same entry, and a third map gathers the
 * references still to be settled for each copy.
 */
#include "VekCCPClipboardRecord.h"

void VekCCPClipboardRecord::NoteOrigin(VekBaseUnknown* original, VekBaseUnknown* copy) {
    if (original == nullptr || copy == nullptr) return;
    origins_[copy->GetImpl()] = VekBaseUnknown_WR(original->GetImpl());
    // When one original is noted with copies A and then B, CopyOf answers B, while OriginOf still
    // finds the original from either.
    copies_[original->GetImpl()] = copy->GetImpl();
}

VekBaseUnknown* VekCCPClipboardRecord::OriginOf(VekBaseUnknown* copy) const {
    if (copy == nullptr) return nullptr;
    auto it = origins_.find(copy->GetImpl());
    return it == origins_.end() ? nullptr : it->second.Peek();
}

VekBaseUnknown* VekCCPClipboardRecord::CopyOf(VekBaseUnknown* original) const {
    if (original == nullptr) return nullptr;
    auto it = copies_.find(original->GetImpl());
    if (it == copies_.end()) return nullptr;
    // The address may have been reused by another object since: the copy must still name this original.
    auto back = origins_.find(it->second);
    return back != origins_.end() && back->second.Peek() == original->GetImpl() ? it->second : nullptr;
}

void VekCCPClipboardRecord::AddPending(VekBaseUnknown* copy, Pending pending) {
    if (copy == nullptr) return;
    // Slots of one copy pile up in call order, and PendingOf hands out this same vector, not a
    // duplicate.
    pending_[copy->GetImpl()].push_back(std::move(pending));
}

const std::vector<VekCCPClipboardRecord::Pending>* VekCCPClipboardRecord::PendingOf(VekBaseUnknown* copy) const {
    if (copy == nullptr) return nullptr;
    auto it = pending_.find(copy->GetImpl());
    return it == pending_.end() ? nullptr : &it->second;
}
