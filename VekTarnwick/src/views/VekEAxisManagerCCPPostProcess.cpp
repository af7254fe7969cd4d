#include "VekEAxisManagerCCPPostProcess.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekIMfRestore.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekList.h"
#include "VekSharedNames.h"
#include "VekSpecLinkServices.h"
#include "VekSpecToolbox.h"

VEK_DEFINE_LAYOUT_CLASS(VekEAxisManagerCCPPostProcess, VekMetaClass::KindStatelessExtension,
                        VekIMmiCCPPostProcess::MetaObject(), VekTypeName::AxisManagerMox)

int VekEAxisManagerCCPPostProcess::PostProcess(int context) {
    VekISpecObject_var self(GetOwner());
    VEK_ENSURE_HANDLE(self, E_UNEXPECTED);
    VekIContainer_var container = self->GetFeatContainer();
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    if (context != 1 || VekSpecIsClipSource(container.get())) return S_OK;
    VekISpecAttrAccess_var access(self);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey("AssocEntity"));
    VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
    if (!access->TestAttributeValue(key.get()) ||
        VekSpecLinkServices::IsLinkExternal(self.get(), key.get(), 0) == S_OK) {
        if (FAILED(VekDftModelToolbox::DeleteSpec(self.get()))) VEK_ASSERT_BOOL("could not delete axis manager");
        return S_OK;
    }
    VekIMfRestore_var restore(self);
    VEK_ENSURE_HANDLE(restore, E_UNEXPECTED);
    // One that delegates already is restored: its restore answers 0 for doing nothing, which is no failure here.
    VekListValVekBaseUnknown_var delegates;
    (void)self->ListDelegatedInterface(delegates);
    if (delegates.Size() > 0) return S_OK;
    if (restore->RestoreDelegatedInterfaces() == 0) VEK_ASSERT_BOOL("could not restore delegation");
    return S_OK;
}
