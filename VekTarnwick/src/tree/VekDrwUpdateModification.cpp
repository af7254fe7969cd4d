/*
 * Undo and redo both end in the derived record's ApplyStatus and differ only in the status passed.
 */
#include "VekDrwUpdateModification.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwUpdateModification, VekMetaClass::KindFreeStanding, VekSpecModification::MetaObject(),
                        VekNullLateType)

VekDrwUpdateModification::VekDrwUpdateModification(VekBaseUnknown* component, int oldStatus, int newStatus)
    : VekSpecModification(0), component_(component), oldStatus_(oldStatus), newStatus_(newStatus) {
    // A null component is reported, but the record is still built.
    if (component == nullptr) VEK_ASSERT_POINTER("");
}

void VekDrwUpdateModification::RedoModification() { ApplyStatus(newStatus_); }

void VekDrwUpdateModification::UndoModification() { ApplyStatus(oldStatus_); }

void* VekDrwUpdateModification::CastToInterface(const VekIID& iid) {
    // Refused before the base class is asked, so the base cannot answer this query with the record
    // itself.
    if (iid == IID_VekISpecModification) return nullptr;
    return VekSpecModification::CastToInterface(iid);
}
