// The applicative remove lock of any feature, free at first; kept with the extension, not in the document.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDbiApplicativeRemoveLock.h"

class VekApplicativeRemoveLockExt : public VekImplements<VekExtension, VekIDbiApplicativeRemoveLock> {
    VEK_DECLARE_CLASS(VekApplicativeRemoveLockExt)
public:
    VekApplicativeRemoveLockExt() = default;
    bool IsRemoveLocked() override { return locked_; }
    bool IsLocked() override { return locked_; }
    HRESULT SetLock(bool lock) override;

private:
    bool locked_ = false;

protected:
    ~VekApplicativeRemoveLockExt() override = default;
};
