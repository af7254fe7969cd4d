// Host marker interface of a layout view: answering it is the whole contract; it has no operations.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxView = VekIID::Parse("{CCE22069-1999-44BA-8C0A-3E2CC15D4360}");

class VekIMoxView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxView)
};
VEK_DECLARE_HANDLE(VekIMoxView);
