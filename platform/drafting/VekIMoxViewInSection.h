// Interface of a sub-view of a section: answering it at all is what makes a view a section sub-view.
//   GetSection(out)   the section that owns the sub-view, with a reference for the caller
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxViewInSection = VekIID::Parse("{5C2E8A40-7B19-4D63-9E05-1F4A6B3C2D03}");

class VekIMoxViewInSection : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxViewInSection)
public:
    virtual HRESULT GetSection(VekISpecObject** section) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxViewInSection);
