// Host interface through which a view tells the views whose position is linked to it that it moved or changed. Declared
// here until the platform offers it.
#pragma once
#include "VekExport.h"
#include "VekLayoutInterface.h"

inline constexpr VekIID IID_VekIMoxViewLinkModification = VekIID::Parse("{27D05555-1FA5-4279-8230-D81609C9DEF6}");

class VEK_EXPORT VekIMoxViewLinkModification : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxViewLinkModification)
public:
    virtual HRESULT NotifyLinkViewObservers() = 0;
};
VEK_DECLARE_HANDLE(VekIMoxViewLinkModification);
