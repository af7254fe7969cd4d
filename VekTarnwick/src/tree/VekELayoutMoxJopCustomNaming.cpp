/*
 * Answers the custom-naming interface for the layout root. The publisher is reached by stepping
 * from the owner to its container and on to that container's literals root, and a null at one step
 * is carried through to the end.
 */
#include "VekELayoutMoxJopCustomNaming.h"

#include "VekAssert.h"
#include "VekILiteralsRoot.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutMoxJopCustomNaming, VekMetaClass::KindStatelessExtension,
                        VekIJopCustomNaming::MetaObject(), VekTypeName::LayoutMox)

VekUnicodeString VekELayoutMoxJopCustomNaming::GetCustomName() {
    VEK_ASSERT_MSG("VekELayoutMoxJopCustomNaming::GetCustomName should not be called");
    return {};
}

VekIParmPublisher_var VekELayoutMoxJopCustomNaming::GetNamingPublisher() {
    VekISpecObject_var root(GetOwner());
    VekIContainer_var container = root ? root->GetFeatContainer() : nullptr;
    VekILiteralsRoot_var literals(container);
    VekIParmPublisher_var publisher = literals ? literals->GetLiteralsPublisher() : nullptr;
    // One check here covers a missing owner, container or literals root, since each of them leaves
    // publisher null.
    VEK_ENSURE_HANDLE(publisher, nullptr);
    return publisher;
}
