#include "VekBaseUnknown_Associations.h"

#include "VekAssert.h"

HRESULT VekBaseUnknown_Associations::Append(VekBaseUnknown* extracted, VekBaseUnknown* pasted) {
    VEK_ENSURE_POINTER(extracted && pasted, E_INVALIDARG);
    pairs_.emplace_back(VekBaseUnknown_var(extracted), VekBaseUnknown_var(pasted));
    return S_OK;
}

VekBaseUnknown_var VekBaseUnknown_Associations::IsAssociatedTo(VekBaseUnknown* extracted) const {
    if (extracted == nullptr) return {};
    for (const auto& [from, to] : pairs_)
        if (VekIsEqual(from.get(), extracted)) return to;
    return {};
}

VekBaseUnknown_var VekBaseUnknown_Associations::WasAssociatedTo(VekBaseUnknown* pasted) const {
    if (pasted == nullptr) return {};
    for (const auto& [from, to] : pairs_)
        if (VekIsEqual(to.get(), pasted)) return from;
    return {};
}

HRESULT VekBaseUnknown_Associations::GetPair(int pos, VekBaseUnknown_var& extracted, VekBaseUnknown_var& pasted) const {
    extracted = nullptr;
    pasted = nullptr;
    if (pos < 1 || pos > Size()) return E_INVALIDARG;
    extracted = pairs_[static_cast<std::size_t>(pos - 1)].first;
    pasted = pairs_[static_cast<std::size_t>(pos - 1)].second;
    return S_OK;
}

void VekBaseUnknown_Associations::GetPastedObjects(VekListValVekBaseUnknown_var& pasted) const {
    for (const auto& pair : pairs_) pasted.Append(pair.second);
}

void VekBaseUnknown_Associations::GetExtractedObjects(VekListValVekBaseUnknown_var& extracted) const {
    for (const auto& pair : pairs_) extracted.Append(pair.first);
}
