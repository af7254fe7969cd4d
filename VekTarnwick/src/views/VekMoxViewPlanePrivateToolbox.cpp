#include "VekMoxViewPlanePrivateToolbox.h"

#include "VekAssert.h"
#include "VekIMoxView.h"
#include "VekISketch.h"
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

HRESULT VekMoxViewPlanePrivateToolbox::GetSketchSupport(VekBaseUnknown* sketch, VekISpecObject** support) {
    VEK_ENSURE_POINTER(sketch && support, E_UNEXPECTED);
    VekISketch_var asSketch(sketch);
    VEK_ENSURE_HANDLE(asSketch, E_UNEXPECTED);
    VekBaseUnknown_var given;
    (void)asSketch->GetSupport(given);
    VekISpecObject_var feature(given);
    if (!feature) return E_UNEXPECTED;
    *support = feature.Detach();
    return S_OK;
}
