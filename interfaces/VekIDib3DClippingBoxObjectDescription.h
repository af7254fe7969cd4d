// Description of one 3D clipping box (on BoxObjectDescription): its four points, clipping type and break-out flag.
#pragma once
#include "VekLayoutInterface.h"
#include "VekMathPoint.h"

extern VEK_EXPORT const VekIID IID_VekIDib3DClippingBoxObjectDescription;

class VEK_EXPORT VekIDib3DClippingBoxObjectDescription : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDib3DClippingBoxObjectDescription)
public:
    virtual HRESULT SetBoxDescription(const VekMathPoint& p1, const VekMathPoint& p2, const VekMathPoint& p3,
                                      const VekMathPoint& p4) = 0;
    virtual HRESULT GetBoxDescription(VekMathPoint& p1, VekMathPoint& p2, VekMathPoint& p3, VekMathPoint& p4) = 0;
    // clippingType: a value of the host's 3D box clipping type.
    virtual HRESULT SetClippingType(const int& clippingType) = 0;
    virtual HRESULT GetClippingType(int& clippingType) = 0;
    virtual HRESULT SetIsBreakOut(unsigned char breakOut) = 0;
    virtual unsigned char GetIsBreakOut() = 0;
};

VEK_DECLARE_HANDLE(VekIDib3DClippingBoxObjectDescription);
