/*
 * Climbs the chain of fathers from a feature to the nearest one that is a sketch and hands it out
 * under the interface asked for.
 */
#include "VekEMoxSubsetSketchElement.h"

#include "VekAssert.h"
#include "VekISketch.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetSketchElement, VekMetaClass::KindStatelessExtension,
                        VekISketchElement::MetaObject(), VekTypeName::SubsetMox, VekTypeName::SubsetManagerMox)

HRESULT VekEMoxSubsetSketchElement::GetSketch(const VekIID& iid, void** sketch) {
    VEK_ENSURE_POINTER(sketch, E_INVALIDARG);
    *sketch = nullptr;
    VekISpecObject_var self(GetOwner());
    if (!self) return E_FAIL;
    VekISpecObject_var father = self->GetFather();
    if (!father) return E_FAIL;
    VekISketch_var found;
    // Assigning up to found queries it for VekISketch, and a father without that interface leaves
    // found null, so the climb goes on until the chain ends.
    for (VekISpecObject_var up = father; up; up = up->GetFather()) {
        found = up;
        if (found) break;
    }
    if (!found) return E_FAIL;
    if (iid == IID_VekISketch) {
        *sketch = found.Detach();
        return S_OK;
    }
    return found->QueryInterface(iid, sketch);
}
