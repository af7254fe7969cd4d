// The being-removed flag of a layout, set before its sheets go.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIZandorRemove;

class VEK_EXPORT VekIZandorRemove : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIZandorRemove)
public:
    virtual HRESULT SetBeingRemoved(int beingRemoved) = 0;
    virtual int IsBeingRemoved() = 0;
};

VEK_DECLARE_HANDLE(VekIZandorRemove);
