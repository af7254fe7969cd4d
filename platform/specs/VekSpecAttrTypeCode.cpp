/*
 * Translates the modeler's attribute types into the host's codes, asking the attribute access for
 * the type and list flag before it writes either output.
 */
#include "VekSpecAttrTypeCode.h"

int VekSpecAttrTypeCode::OfType(VekSpecAttrType type) {
    switch (type) {
        case VekSpecAttrType::BRep: return BRepLink;
        case VekSpecAttrType::Feature: return Feature;
        case VekSpecAttrType::External: return ExternalLink;
        default: return static_cast<int>(type);
    }
}

HRESULT VekSpecAttrTypeCode::Of(VekISpecAttrAccess* access, VekISpecAttrKey* key, int& code, int& elementCode) {
    if (access == nullptr || key == nullptr) return E_INVALIDARG;
    if (!access->HasAttribute(key)) return E_ACCESSDENIED;
    VekSpecAttrType type{};
    bool isList = false;
    HRESULT rc = access->GetType(key, type);
    if (SUCCEEDED(rc)) rc = access->IsList(key, isList);
    if (FAILED(rc)) return rc;
    // A list of doubles gives 25 and 3, a single feature 23 and 0.
    code = isList ? List : OfType(type);
    elementCode = isList ? OfType(type) : 0;
    return S_OK;
}
