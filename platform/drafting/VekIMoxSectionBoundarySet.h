// A boundary set of a section: its boundaries (1-based) and its visibility.
//   RemoveBoundary(i)   i in 1..count, else E_UNEXPECTED; the later boundaries move up by one
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxSectionBoundarySet = VekIID::Parse("{6274BEC4-2B39-4C4B-82A2-0379A1D2DE5D}");

class VekIMoxSectionBoundarySet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSectionBoundarySet)
public:
    virtual int GetBoundaryCount() = 0;
    virtual HRESULT GetBoundary(VekBaseUnknown_var& boundary, int position) = 0;
    virtual HRESULT CreateBoundary(VekBaseUnknown_var& boundary, double first, double second) = 0;
    virtual HRESULT RemoveBoundary(int position) = 0;
    virtual bool GetVisibility() = 0;
    virtual HRESULT SetVisibility(bool visible) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxSectionBoundarySet);
