#include "VekMoxViewPlanePrivateToolbox.h"

#include "VekAssert.h"
#include "VekIMoxView.h"
#include "VekISpecAttrAccess.h"
#include "VekMoxAttrAccessToolbox.h"
#include "VekSharedNames.h"

namespace {

constexpr const char* AxisManagerAttr = VekAttrName::AxisManager;

}  // namespace

HRESULT VekMoxViewPlanePrivateToolbox::GetAxisManager(VekBaseUnknown* view, VekISpecObject** axisManager) {
    VEK_ENSURE_POINTER(axisManager, E_UNEXPECTED);
    *axisManager = nullptr;
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekIMoxView_var moxView(view);
    VekISpecAttrAccess_var access(view);
    VEK_ENSURE_HANDLE(moxView, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(AxisManagerAttr));
    return VekMoxAttrAccessToolbox::GetSpecObject(view, key.get(), axisManager);
}
