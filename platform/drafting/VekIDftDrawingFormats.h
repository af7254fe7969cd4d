// Interface of the formats a drawing offers to its sheets, as its standard gave them when the drawing was finished.
//   GetFormats(out)   appends the format features (each answers VekIDftFormat), in the standard's order
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftDrawingFormats = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F05}");

class VekIDftDrawingFormats : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftDrawingFormats)
public:
    virtual HRESULT GetFormats(VekListValVekBaseUnknown_var& formats) = 0;
};
VEK_DECLARE_HANDLE(VekIDftDrawingFormats);
