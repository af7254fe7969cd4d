/*
 * Compares list entries by object identity, to drop repeats and to test two lists for equality.
 */
#include "VekMoxProfileListToolbox.h"

#include <unordered_set>

void VekMoxProfileListToolbox::RemoveDuplicates(VekListValVekBaseUnknown_var& list) {
    std::unordered_set<VekBaseUnknown*> seen;
    VekListValVekBaseUnknown_var kept;
    for (const VekBaseUnknown_var& item : list)
        if (!item || seen.insert(item->GetImpl()).second) kept.Append(item);
    // Entries are only ever left out, so equal sizes mean nothing changed and the caller's list is
    // not rewritten. A, B, A gives A, B.
    if (kept.Size() != list.Size()) list = kept;
}

bool VekMoxProfileListToolbox::SameObjects(const VekListValVekBaseUnknown_var& a,
                                           const VekListValVekBaseUnknown_var& b) {
    if (a.Size() != b.Size()) return false;
    // These lists count from 1.
    for (int i = 1; i <= a.Size(); ++i)
        if (!VekIsEqual(a[i].get(), b[i].get())) return false;
    return true;
}
