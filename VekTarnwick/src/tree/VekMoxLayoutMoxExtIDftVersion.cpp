/*
 * Reads the version from the layout root that this stateless extension is attached to, looking the
 * key up by name on each call.
 */
#include "VekMoxLayoutMoxExtIDftVersion.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekMoxLayoutMoxExtIDftVersion, VekMetaClass::KindStatelessExtension,
                        VekDftVersionAdapter::MetaObject(), VekTypeName::LayoutMox)

HRESULT VekMoxLayoutMoxExtIDftVersion::GetVersion(int& version) {
    // Cleared first and set only after an S_OK read, so every other way out leaves 0. A stored
    // 52100 gives 52100 and S_OK; a read answering S_FALSE gives 0 and S_FALSE.
    version = 0;
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekVar<VekISpecAttrKey> key = VekVar<VekISpecAttrKey>::Adopt(access->GetAttrKey(VekAttrName::Version));
    if (!key) return S_FALSE;
    int value = 0;
    const HRESULT rc = access->GetInteger(key.get(), value);
    VEK_ENSURE_TRUE(SUCCEEDED(rc), "", rc);
    // A root whose version holds no value answers like one without it.
    if (rc != S_OK) return S_FALSE;
    version = value;
    return S_OK;
}
