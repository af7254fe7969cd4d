#include "VekEAxisManagerMoxMfRestore.h"

#include "VekAssert.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekList.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEAxisManagerMoxMfRestore, VekMetaClass::KindStatelessExtension, VekIMfRestore::MetaObject(),
                        VekTypeName::AxisManagerMox)

int VekEAxisManagerMoxMfRestore::RestoreDelegatedInterfaces() {
    VekBaseUnknown* impl = GetImpl();
    if (impl == nullptr) {
        VEK_ASSERT_POINTER("");
    } else {
        VekListValVekBaseUnknown_var delegates;
        (void)impl->ListDelegatedInterface(delegates);
        // Already delegating: nothing is done, and the answer says so.
        if (delegates.Size() > 0) return 0;
    }
    VekISpecObject_var self(impl);
    VEK_ENSURE(self, "no VekISpecObject on AxisManagerMox", 0);
    VekISpecObject_var view = self->GetFather();
    if (!view) return 0;
    VekISpecObject_var support;
    (void)VekMoxViewPlanePrivateToolbox::GetSketchPlanarSupport(view.get(), VekOut<VekISpecObject>(support));
    VEK_ENSURE(support, "No SketchSupport on view", 0);
    if (FAILED(impl->AddDelegatedInterface(support->GetImpl()))) VEK_ASSERT_MSG("Could not delegate interface");
    return 1;
}
