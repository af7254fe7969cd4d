// Host interface of a make-up's view link object: GetReference answers the view the make-up is positioned on
// (S_FALSE and null once that view is gone).
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwViewLink = VekIID::Parse("{3D9B6E02-7C41-4A85-B1F3-5E2A8D0C4B62}");

class VekIDrwViewLink : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwViewLink)
public:
    virtual HRESULT GetReference(VekBaseUnknown_var& view) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwViewLink);
