/*
 * Answers four make-up operations with a logged assertion and E_FAIL, without reading or writing
 * their parameters, so a caller that ignores the answer goes on with whatever value it passed in.
 * The remaining behaviour is inherited from VekDftViewMakeUpAdapter.
 */
#include "VekViewMUMoxAdapter.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMUMoxAdapter, VekMetaClass::KindFreeStanding, VekDftViewMakeUpAdapter::MetaObject(),
                        "VekNull")

HRESULT VekViewMUMoxAdapter::GetSheet(VekBaseUnknown_var&) {
    VEK_ASSERT_MSG("VekIDftVieMakeUp::GetSheet is deprecated for mox");
    return E_FAIL;
}

HRESULT VekViewMUMoxAdapter::GetScaleFactor(double&) {
    VEK_ASSERT_MSG("VekIDftVieMakeUp::GetScaleFactor is deprecated for mox");
    return E_FAIL;
}

HRESULT VekViewMUMoxAdapter::SetAxisVisibility(bool) {
    VEK_ASSERT_MSG("VekIDftVieMakeUp::SetAxisVisibility is deprecated for mox");
    return E_FAIL;
}

HRESULT VekViewMUMoxAdapter::IsAxisVisible(bool&) {
    VEK_ASSERT_MSG("VekIDftVieMakeUp::IsAxisVisible is deprecated for mox");
    return E_FAIL;
}
