// Host interface through which a view tells the views whose position is linked to it that it moved or changed.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxViewLinkModification = VekIID::Parse("{27D05555-1FA5-4279-8230-D81609C9DEF6}");

class VekIMoxViewLinkModification : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxViewLinkModification)
public:
    virtual HRESULT NotifyLinkViewObservers() = 0;
};
VEK_DECLARE_HANDLE(VekIMoxViewLinkModification);
