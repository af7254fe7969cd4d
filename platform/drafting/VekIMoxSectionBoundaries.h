// Boundaries of a section: the graphic properties of its boundaries and its boundary sets ("SectionBoundaries",
// 1-based).
#pragma once
#include "VekBaseUnknown.h"
#include "VekMoxSectionBoundariesVP.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxSectionBoundaries = VekIID::Parse("{01973E22-41A0-4953-8EC0-333D7FE8EC64}");

class VekIMoxSectionBoundaries : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSectionBoundaries)
public:
    virtual HRESULT GetBoundariesVP(VekMoxSectionBoundariesVP& properties) = 0;
    virtual HRESULT SetBoundariesVP(const VekMoxSectionBoundariesVP& properties) = 0;
    virtual int GetBoundarySetCount() = 0;
    virtual HRESULT GetBoundarySet(VekBaseUnknown_var& set, int position) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxSectionBoundaries);
