// Interface through which an object asks the host to redraw it (its display and its node in the tree).
//   Redraw()   S_OK once the request is taken
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIRedrawEvent = VekIID::Parse("{7E4D2A30-5B61-4C82-9F13-2A6B8C0D1E04}");

class VekIRedrawEvent : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIRedrawEvent)
public:
    virtual HRESULT Redraw() = 0;
};
VEK_DECLARE_HANDLE(VekIRedrawEvent);
