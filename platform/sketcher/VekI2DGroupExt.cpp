#include "VekI2DGroupExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DDittoExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Ditto2D",
                 "VekSketcher")
VEK_DEFINE_CLASS(VekI2DFixTogetherExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 "FixTogether2D", "VekSketcher")

HRESULT VekI2DDittoExt::GetDetail(VekBaseUnknown_var& detail) {
    detail = VekSpecAttrByName::GetFeature(GetOwner(), "DittoDetail");
    return detail ? S_OK : S_FALSE;
}

HRESULT VekI2DFixTogetherExt::ListFixedElements(VekListValVekBaseUnknown_var& elements) {
    for (const VekBaseUnknown_var& element : VekSpecAttrByName::GetList(GetOwner(), "FixTogetherElements"))
        elements.Append(element);
    return S_OK;
}
