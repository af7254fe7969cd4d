#include "VekApplicativeRemoveLockExt.h"

#include "VekSpecCatalog.h"

VEK_DEFINE_CLASS(VekApplicativeRemoveLockExt, 2, VekExtension::MetaObject(), VekSpecRootType, "VekDrafting")

HRESULT VekApplicativeRemoveLockExt::SetLock(bool lock) {
    locked_ = lock;
    return S_OK;
}
