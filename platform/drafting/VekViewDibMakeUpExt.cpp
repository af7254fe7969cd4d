#include "VekViewDibMakeUpExt.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekIDftViewMakeUp.h"

VEK_DEFINE_CLASS(VekViewDibMakeUpExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "View",
                 "VekDrafting")

namespace {

VekIDftViewMakeUp_var MakeUpOf(VekBaseUnknown* view) {
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
    return makeUp;
}

}  // namespace

#define VEK_WITH_MAKEUP(call)                              \
    VekIDftViewMakeUp_var makeUp = MakeUpOf(GetOwner());   \
    VEK_ENSURE(makeUp, "The view has no make-up", E_FAIL); \
    return makeUp->call

HRESULT VekViewDibMakeUpExt::GetAngle(double& angle) { VEK_WITH_MAKEUP(GetAngle(angle)); }
HRESULT VekViewDibMakeUpExt::SetAngle(double angle) { VEK_WITH_MAKEUP(SetAngle(angle)); }
HRESULT VekViewDibMakeUpExt::GetScale(double& scale) { VEK_WITH_MAKEUP(GetScale(scale)); }
HRESULT VekViewDibMakeUpExt::SetScale(double scale) { VEK_WITH_MAKEUP(SetScale(scale)); }
HRESULT VekViewDibMakeUpExt::GetFrameVisibility(bool& visible) { VEK_WITH_MAKEUP(IsFrameVisible(visible)); }
HRESULT VekViewDibMakeUpExt::SetFrameVisibility(bool visible) { VEK_WITH_MAKEUP(SetFrameVisibility(visible)); }
#undef VEK_WITH_MAKEUP
