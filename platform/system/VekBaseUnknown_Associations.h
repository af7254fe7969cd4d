// The table of (extracted object, pasted copy) pairs of one cut, copy or paste, in the order they were made.
// It holds counted references: the table lives for one operation only.
#pragma once
#include <utility>
#include <vector>

#include "VekList.h"
#include "VekVar.h"

class VekBaseUnknown_Associations {
public:
    // S_OK; E_INVALIDARG (logged) when either object is null.
    HRESULT Append(VekBaseUnknown* extracted, VekBaseUnknown* pasted);

    // The copy of an extracted object, compared by implementation; null when it has none.
    VekBaseUnknown_var IsAssociatedTo(VekBaseUnknown* extracted) const;
    // The extracted object a copy was made from, compared by implementation; null when it is no copy here.
    VekBaseUnknown_var WasAssociatedTo(VekBaseUnknown* pasted) const;

    int Size() const { return static_cast<int>(pairs_.size()); }
    // Pair at position 1 to Size(); E_INVALIDARG outside, the outputs then null.
    HRESULT GetPair(int pos, VekBaseUnknown_var& extracted, VekBaseUnknown_var& pasted) const;
    // Appends every copy, in order.
    void GetPastedObjects(VekListValVekBaseUnknown_var& pasted) const;
    void GetExtractedObjects(VekListValVekBaseUnknown_var& extracted) const;
    void RemoveAll() { pairs_.clear(); }

private:
    std::vector<std::pair<VekBaseUnknown_var, VekBaseUnknown_var>> pairs_;
};
