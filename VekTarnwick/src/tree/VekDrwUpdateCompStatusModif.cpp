/*
 * Finds the concrete component behind the record's weak reference through a class-id query, then
 * lets it restore the status.
 */
#include "VekDrwUpdateCompStatusModif.h"

#include "VekAssert.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwUpdateCompStatusModif, VekMetaClass::KindFreeStanding,
                        VekDrwUpdateModification::MetaObject(), VekNullLateType)

void VekDrwUpdateCompStatusModif::ApplyStatus(int status) {
    VekBaseUnknown_var held = GetComponent();
    void* found = nullptr;
    VEK_ENSURE(held && SUCCEEDED(held->QueryInterface(CLSID_VekDrwUpdateObservableComp, &found)) && found != nullptr,
               "no component to restore", );
    // The component answers this query as a VekBaseUnknown pointer, so the void pointer must
    // return to that type before the downcast.
    auto* component = static_cast<VekDrwUpdateObservableComp*>(static_cast<VekBaseUnknown*>(found));
    // The query's reference is given back when the restore is done.
    VekBaseUnknown_var reference = VekBaseUnknown_var::Adopt(component);
    component->DuringUndoRedo(status);
}
