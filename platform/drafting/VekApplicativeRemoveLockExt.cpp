/*
 * Keeps one lock flag that both queries read, which is why the class is a data extension.
 */
#include "VekApplicativeRemoveLockExt.h"

#include "VekSpecCatalog.h"

VEK_DEFINE_CLASS(VekApplicativeRemoveLockExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(),
                 VekSpecRootType, "VekDrafting")

HRESULT VekApplicativeRemoveLockExt::SetLock(bool lock) {
    locked_ = lock;
    return S_OK;
}
