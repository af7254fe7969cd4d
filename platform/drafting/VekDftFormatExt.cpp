/*
 * Reads a format's name from its feature on each call.
 */
#include "VekDftFormatExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDftFormatExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DftFormat",
                 "VekDrafting")

HRESULT VekDftFormatExt::GetName(VekUnicodeString& name) {
    VekUnicodeString read;
    const HRESULT rc = VekSpecAttrByName::GetString(GetOwner(), "FormatName", read);
    // FAILED lets S_FALSE through, so other success codes become E_FAIL and name stays untouched.
    if (rc != S_OK) return FAILED(rc) ? rc : E_FAIL;
    name = read;
    return S_OK;
}
