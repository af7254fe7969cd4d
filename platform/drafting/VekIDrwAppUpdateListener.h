// Interface of an applicative listener of a drawing-update node: told when the node's known status changes.
//   OnDrwUpdateEvent(source, status)
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwAppUpdateListener = VekIID::Parse("{7E4D2A30-5B61-4C82-9F13-2A6B8C0D1E03}");

class VekIDrwAppUpdateListener : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwAppUpdateListener)
public:
    virtual void OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwAppUpdateListener);
