/*
 * Writes a feature into a named attribute of its owner through the by-name attribute access, after
 * refusing null arguments.
 */
#include "VekDbiFeatPropertiesServices.h"

#include "VekAssert.h"
#include "VekSpecAttrByName.h"

HRESULT VekDbiFeatPropertiesServices::AddFeature(VekBaseUnknown* owner, const char* name, VekBaseUnknown* feature) {
    VEK_ENSURE_POINTER(owner && name && feature, E_INVALIDARG);
    const HRESULT rc = VekSpecAttrByName::SetFeature(owner, name, feature);
    // A failure code is passed on as it is; E_FAIL covers a refused result that is not one.
    VEK_ENSURE_SUCCESS(rc, "Unable to add the feature", FAILED(rc) ? rc : E_FAIL);
    return S_OK;
}
