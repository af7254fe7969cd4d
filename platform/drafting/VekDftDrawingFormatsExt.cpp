/*
 * Answers a drawing's formats from its own attribute and keeps no state; what is found is
 * appended, so the caller's earlier entries stay.
 */
#include "VekDftDrawingFormatsExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDftDrawingFormatsExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 "DrwDrawing", "VekDrafting")

HRESULT VekDftDrawingFormatsExt::GetFormats(VekListValVekBaseUnknown_var& formats) {
    if (!VekSpecAttrByName::Has(GetOwner(), "DrwFormats")) return E_FAIL;
    formats.Append(VekSpecAttrByName::GetList(GetOwner(), "DrwFormats"));
    return S_OK;
}
