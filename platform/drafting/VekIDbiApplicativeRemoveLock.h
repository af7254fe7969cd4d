// Interface of an object's applicative remove lock: while it is held, the object's owner removes it itself.
//   IsRemoveLocked() / IsLocked()   the lock (both read the same flag)
//   SetLock(lock)                   sets it
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDbiApplicativeRemoveLock = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F0A}");

class VekIDbiApplicativeRemoveLock : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDbiApplicativeRemoveLock)
public:
    virtual bool IsRemoveLocked() = 0;
    virtual bool IsLocked() = 0;
    virtual HRESULT SetLock(bool lock) = 0;
};
VEK_DECLARE_HANDLE(VekIDbiApplicativeRemoveLock);
