#include "VekSpecLinkServices.h"

#include "VekAssert.h"
#include "VekFeature.h"
#include "VekILinkableObject.h"
#include "VekISpecAttrAccess.h"

HRESULT VekSpecLinkServices::IsLinkExternal(VekBaseUnknown* feature, VekISpecAttrKey* key, int position) {
    VEK_ENSURE_POINTER(feature && key, E_INVALIDARG);
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_INVALIDARG);
    VekFeature* self = VekFeature::FromUnknown(feature);
    VEK_ENSURE(self != nullptr && self->GetDocument() != nullptr, "The feature lies in no document", E_INVALIDARG);
    if (!access->TestAttributeValue(key)) return E_FAIL;
    VekBaseUnknown_var target;
    if (FAILED(access->GetExternalObject(key, VekOut<VekBaseUnknown>(target), position))) return E_FAIL;
    // A valuated link that reads empty pointed at an object that is gone: it cannot lead into this document.
    if (!target) return S_OK;
    VekILinkableObject_var linkable(target);
    if (!linkable) return S_OK;
    return linkable->GetDocument() == self->GetDocument() ? S_FALSE : S_OK;
}
