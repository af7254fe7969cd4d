#include "VekEMoxContLiteralsRoot.h"

#include "VekLayoutClass.h"
#include "VekMoxDataToolbox.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxContLiteralsRoot, VekMetaClass::KindStatelessExtension, VekILiteralsRoot::MetaObject(),
                        "VekMoxCont")

VekILiteralsRoot_var VekEMoxContLiteralsRoot::Delegate() {
    void* found = nullptr;
    if (FAILED(VekMoxDataToolbox::Get3DReferenceCont(GetOwner(), IID_VekILiteralsRoot, &found)) || found == nullptr)
        return nullptr;
    return VekILiteralsRoot_var::Adopt(static_cast<VekILiteralsRoot*>(found));
}

VekIParmPublisher_var VekEMoxContLiteralsRoot::GetLiteralsPublisher() {
    VekILiteralsRoot_var delegate = Delegate();
    return delegate ? delegate->GetLiteralsPublisher() : nullptr;
}

VekString VekEMoxContLiteralsRoot::GetRootIdentifier() {
    VekILiteralsRoot_var delegate = Delegate();
    return delegate ? delegate->GetRootIdentifier() : VekString("NO_Delegate");
}
