#include "VekDftDrawingFormatsExt.h"

#include "VekDrwAttr.h"

VEK_DEFINE_CLASS(VekDftDrawingFormatsExt, 4, VekExtension::MetaObject(), "DrwDrawing", "VekDrafting")

HRESULT VekDftDrawingFormatsExt::GetFormats(VekListValVekBaseUnknown_var& formats) {
    if (!VekDrwAttr::Has(GetOwner(), "DrwFormats")) return E_FAIL;
    formats.Append(VekDrwAttr::GetList(GetOwner(), "DrwFormats"));
    return S_OK;
}
