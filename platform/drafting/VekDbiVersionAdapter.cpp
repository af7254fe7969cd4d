/*
 * Reads and writes a feature's version through the attribute named by a virtual hook. Both
 * directions ask the same hook, so a derived class that overrides it moves reading and writing
 * together.
 */
#include "VekDbiVersionAdapter.h"

#include "VekDftVersionAdapter.h"

VEK_DEFINE_CLASS(VekDbiVersionAdapter, VekMetaClass::KindStatelessExtension, VekIDftVersion::MetaObject(), "View",
                 "VekDrafting")

HRESULT VekDbiVersionAdapter::GetVersion(int& version) {
    // The hook returns by value; the local keeps the string alive while its characters are in use.
    const VekString name = GetVersionSpecAttr();
    return VekDftVersionAdapter::ReadVersionAttr(GetOwner(), name.ConvertToChar(), version);
}

HRESULT VekDbiVersionAdapter::SetVersion(int version) {
    const VekString name = GetVersionSpecAttr();
    return VekDftVersionAdapter::WriteVersionAttr(GetOwner(), name.ConvertToChar(), version);
}

VekString VekDbiVersionAdapter::GetVersionSpecAttr() { return VekString(VekDftVersionAdapter::DefaultVersionAttr); }
