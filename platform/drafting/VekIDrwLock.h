// Interface of the lock of a drafting view: a locked view is not updated (its update raises the locked-view error).
// The state is kept in the view's dress-up, so it is undone with the rest of the model.
//   SetLock(locked, text)   E_FAIL (logged) when the view has no dress-up
//   GetLock(out, text)      false for a view without dress-up
// The text names a sub-element of the view; only the empty text (the view itself) is kept on this platform,
// another text answers E_INVALIDARG.
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwLock = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C03}");

class VekIDrwLock : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwLock)
public:
    virtual HRESULT SetLock(bool locked, const VekUnicodeString& text) = 0;
    virtual HRESULT GetLock(bool& locked, const VekUnicodeString& text) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwLock);
