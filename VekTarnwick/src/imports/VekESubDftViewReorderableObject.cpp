/*
 * Keeps no state and reads none of its arguments, so the answer is the same for each sub-view,
 * target and position, and a caller's target list keeps what it held before.
 */
#include "VekESubDftViewReorderableObject.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESubDftViewReorderableObject, VekMetaClass::KindStatelessExtension,
                        VekIDftReorderableObject::MetaObject(), VekTypeName::SectionSubViewMox)

HRESULT VekESubDftViewReorderableObject::CanReorder(VekBaseUnknown*, int) {
    VEK_ASSERT_MSG("Pre-cond not in dictionary!?");
    return E_FAIL;
}

HRESULT VekESubDftViewReorderableObject::ListReorderTargets(VekListValVekBaseUnknown_var&) {
    VEK_ASSERT_MSG("Pre-cond not in dictionary!?");
    return E_FAIL;
}
