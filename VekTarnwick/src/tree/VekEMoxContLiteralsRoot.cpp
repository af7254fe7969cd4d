/*
 * Forwards both literals queries to another object's VekILiteralsRoot. Delegate looks that object
 * up from the owner for each query, so no reference is held between calls that could go stale.
 */
#include "VekEMoxContLiteralsRoot.h"

#include "VekLayoutClass.h"
#include "VekMoxDataToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxContLiteralsRoot, VekMetaClass::KindStatelessExtension, VekILiteralsRoot::MetaObject(),
                        VekTypeName::VekMoxCont)

VekILiteralsRoot_var VekEMoxContLiteralsRoot::Delegate() {
    VekILiteralsRoot_var found;
    // A failed lookup is turned into null whatever found holds, so callers need to test just the
    // handle.
    const HRESULT rc = VekMoxDataToolbox::Get3DReferenceCont(GetOwner(), IID_VekILiteralsRoot, VekOut(found));
    return SUCCEEDED(rc) ? found : nullptr;
}

VekIParmPublisher_var VekEMoxContLiteralsRoot::GetLiteralsPublisher() {
    VekILiteralsRoot_var delegate = Delegate();
    return delegate ? delegate->GetLiteralsPublisher() : nullptr;
}

VekString VekEMoxContLiteralsRoot::GetRootIdentifier() {
    VekILiteralsRoot_var delegate = Delegate();
    return delegate ? delegate->GetRootIdentifier() : VekString("NO_Delegate");
}
