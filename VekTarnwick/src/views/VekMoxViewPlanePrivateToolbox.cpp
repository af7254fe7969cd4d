#include "VekMoxViewPlanePrivateToolbox.h"

#include "VekAssert.h"
#include "VekIMoxView.h"
#include "VekISpecAttrAccess.h"
#include "VekMoxAttrAccessToolbox.h"

namespace {

constexpr const char* AxisManagerAttr = "AxisManager";

}  // namespace

HRESULT VekMoxViewPlanePrivateToolbox::GetAxisManager(VekBaseUnknown* view, VekISpecObject** axisManager) {
    if (axisManager == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    *axisManager = nullptr;
    if (view == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekIMoxView_var moxView(view);
    VekISpecAttrAccess_var access(view);
    if (!moxView || !access) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(AxisManagerAttr));
    return VekMoxAttrAccessToolbox::GetSpecObject(view, key.get(), axisManager);
}
