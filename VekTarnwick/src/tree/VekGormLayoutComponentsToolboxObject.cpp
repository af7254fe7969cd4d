/*
 * Passes both calls to the static toolbox and returns its answers as they come, so the rules on
 * failures and on writing the output pointer are those of VekLayoutMoxToolbox.
 */
#include "VekGormLayoutComponentsToolboxObject.h"

#include "VekLayoutClass.h"
#include "VekLayoutMoxToolbox.h"

VEK_DEFINE_LAYOUT_CLASS(VekGormLayoutComponentsToolboxObject, VekMetaClass::KindFreeStanding,
                        VekBaseObject::MetaObject(), "VekNull")

HRESULT VekGormLayoutComponentsToolboxObject::CreateLayoutMox(VekBaseUnknown* part, const VekUnicodeString& name,
                                                              const VekIID& iid, VekBaseUnknown** out) {
    return VekLayoutMoxToolbox::CreateLayoutMox(part, name, iid, out);
}

HRESULT VekGormLayoutComponentsToolboxObject::GetLayoutMox(VekBaseUnknown* part, const VekIID& iid,
                                                           VekBaseUnknown** out) {
    return VekLayoutMoxToolbox::GetLayoutMox(part, iid, out);
}

VekBaseUnknown* fctCreateVekGormLayoutComponentsToolboxObject() {
    // The cast fixes VekBaseObject as the base through which the object is handed out as a
    // VekBaseUnknown.
    return static_cast<VekBaseObject*>(new VekGormLayoutComponentsToolboxObject());
}
