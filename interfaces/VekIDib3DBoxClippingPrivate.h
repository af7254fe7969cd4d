// Private side of a view's 3D clipping box (on Clipping3DInfo): the box, its activation and its owner.
#pragma once
#include "VekLayoutInterface.h"
#include "VekMathPoint.h"

extern VEK_EXPORT const VekIID IID_VekIDib3DBoxClippingPrivate;

class VEK_EXPORT VekIDib3DBoxClippingPrivate : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDib3DBoxClippingPrivate)
public:
    // clippingType: a value of the host's 3D box clipping type.
    virtual HRESULT SetBoxObject(const VekMathPoint& p1, const VekMathPoint& p2, const VekMathPoint& p3,
                                 const VekMathPoint& p4, const int& clippingType) = 0;
    virtual HRESULT SetBoxActivation(unsigned char active) = 0;
    virtual unsigned char GetBoxActivation() = 0;
    // S_OK with the first box description, S_FALSE when there is none.
    virtual HRESULT GetBoxObject(VekBaseUnknown_var& box) = 0;
    virtual HRESULT SetMasterObj(const VekBaseUnknown_var& owner) = 0;
};

VEK_DECLARE_HANDLE(VekIDib3DBoxClippingPrivate);
