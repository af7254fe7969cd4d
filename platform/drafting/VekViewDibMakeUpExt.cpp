/*
 * Passes the angle, scale and frame calls on a view to the make-up found for it. Each method wraps
 * its call in a lambda for OnMakeUp, which looks the make-up up afresh through MakeUpOf and
 * answers the lambda's own result. No make-up is remembered between calls, so a replaced one is
 * picked up at the next call.
 */
#include "VekViewDibMakeUpExt.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekIDftViewMakeUp.h"

VEK_DEFINE_CLASS(VekViewDibMakeUpExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "View",
                 "VekDrafting")

namespace {

VekIDftViewMakeUp_var MakeUpOf(VekBaseUnknown* view) {
    // The HRESULT of the search is dropped because OnMakeUp judges the outcome by the handle
    // alone.
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
    return makeUp;
}

}  // namespace

namespace {

// The view's make-up answers, or E_FAIL (logged) when the view has none.
template <class Call>
HRESULT OnMakeUp(VekBaseUnknown* view, Call call) {
    VekIDftViewMakeUp_var makeUp = MakeUpOf(view);
    VEK_ENSURE(makeUp, "The view has no make-up", E_FAIL);
    // Without a make-up this line is not reached, so a getter leaves the caller's angle, scale or
    // visible as it was.
    return call(*makeUp);
}

}  // namespace

HRESULT VekViewDibMakeUpExt::GetAngle(double& angle) {
    return OnMakeUp(GetOwner(), [&](VekIDftViewMakeUp& m) { return m.GetAngle(angle); });
}
HRESULT VekViewDibMakeUpExt::SetAngle(double angle) {
    return OnMakeUp(GetOwner(), [&](VekIDftViewMakeUp& m) { return m.SetAngle(angle); });
}
HRESULT VekViewDibMakeUpExt::GetScale(double& scale) {
    return OnMakeUp(GetOwner(), [&](VekIDftViewMakeUp& m) { return m.GetScale(scale); });
}
HRESULT VekViewDibMakeUpExt::SetScale(double scale) {
    return OnMakeUp(GetOwner(), [&](VekIDftViewMakeUp& m) { return m.SetScale(scale); });
}
HRESULT VekViewDibMakeUpExt::GetFrameVisibility(bool& visible) {
    return OnMakeUp(GetOwner(), [&](VekIDftViewMakeUp& m) { return m.IsFrameVisible(visible); });
}
HRESULT VekViewDibMakeUpExt::SetFrameVisibility(bool visible) {
    return OnMakeUp(GetOwner(), [&](VekIDftViewMakeUp& m) { return m.SetFrameVisibility(visible); });
}
