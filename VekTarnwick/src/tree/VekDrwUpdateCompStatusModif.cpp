#include "VekDrwUpdateCompStatusModif.h"

#include "VekAssert.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwUpdateCompStatusModif, 1, VekDrwUpdateModification::MetaObject(), VekNullLateType)

void VekDrwUpdateCompStatusModif::ApplyStatus(int status) {
    VekBaseUnknown_var held = GetComponent();
    void* found = nullptr;
    if (!held || FAILED(held->QueryInterface(CLSID_VekDrwUpdateObservableComp, &found)) || found == nullptr) {
        VEK_ASSERT_MSG("no component to restore");
        return;
    }
    auto* component = static_cast<VekDrwUpdateObservableComp*>(static_cast<VekBaseUnknown*>(found));
    // The query's reference is given back when the restore is done.
    VekBaseUnknown_var reference = VekBaseUnknown_var::Adopt(component);
    component->DuringUndoRedo(status);
}
