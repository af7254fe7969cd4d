#include "VekEUseEdgeOwner.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEUseEdgeOwner, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(), "View",
                        VekTypeName::ViewMox, "DrwDetail")

int VekEUseEdgeOwner::Find(VekBaseUnknown* impl) const {
    for (std::size_t i = 0; i < useEdges_.size(); ++i)
        if (useEdges_[i].Peek() != nullptr && useEdges_[i].Peek()->GetImpl() == impl) return static_cast<int>(i);
    return -1;
}

HRESULT VekEUseEdgeOwner::AppendAggregated(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, E_INVALIDARG);
    VekBaseUnknown* impl = object->GetImpl();
    VEK_ENSURE(!impl->IsNull(), "A deleted object owns no place", E_INVALIDARG);
    if (Find(impl) >= 0) return S_FALSE;
    std::erase_if(useEdges_, [](const VekBaseUnknown_WR& gone) { return !gone.IsAlive(); });
    useEdges_.emplace_back(impl);
    return S_OK;
}

HRESULT VekEUseEdgeOwner::RemoveAggregated(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, E_INVALIDARG);
    const int at = Find(object->GetImpl());
    if (at < 0) return S_FALSE;
    useEdges_.erase(useEdges_.begin() + at);
    return S_OK;
}

HRESULT VekEUseEdgeOwner::ListAggregated(VekListValVekBaseUnknown_var& objects) {
    for (const VekBaseUnknown_WR& useEdge : useEdges_) {
        VekBaseUnknown* held = useEdge.Peek();
        // A deleted use-edge is gone until its undo brings it back.
        if (held != nullptr && !held->IsNull()) objects.Append(VekBaseUnknown_var(held));
    }
    return S_OK;
}
