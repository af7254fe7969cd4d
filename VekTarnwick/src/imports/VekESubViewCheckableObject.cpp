/*
 * Makes an object for a section sub-view that meets each check call with the same failed check.
 * Create is the way in, and its one message also serves the destructor.
 */
#include "VekESubViewCheckableObject.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESubViewCheckableObject, VekMetaClass::KindStatelessExtension,
                        VekIDftCheckableObject::MetaObject(), VekTypeName::SectionSubViewMox)

namespace {
constexpr const char* Missing = "The precondition is missing?!";
}  // namespace

void* VekESubViewCheckableObject::Create(VekBaseObject* subView, const VekDictEntry&, const VekIID& iid) {
    // Tested before anything is made, so a null sub-view or another interface gives null without a
    // failed check.
    if (subView == nullptr || iid != IID_VekIDftCheckableObject) return nullptr;
    auto* made = new VekESubViewCheckableObject(subView);
    VEK_ASSERT_MSG(Missing);
    // Converting to the interface before the pointer becomes void* keeps the address right for a
    // caller that reads it back as that interface.
    return static_cast<VekIDftCheckableObject*>(made);
}

VekESubViewCheckableObject::~VekESubViewCheckableObject() { VEK_ASSERT_MSG(Missing); }
void VekESubViewCheckableObject::Check() { VEK_ASSERT_MSG(Missing); }
void VekESubViewCheckableObject::Uncheck() { VEK_ASSERT_MSG(Missing); }
bool VekESubViewCheckableObject::IsChecked() {
    VEK_ASSERT_MSG(Missing);
    return false;
}
