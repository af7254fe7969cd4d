// A layout view set: its view box and the creation of a view from a plane.
#pragma once
#include "VekDbiViewBox.h"
#include "VekLayoutInterface.h"
#include "VekMathPlane.h"

extern VEK_EXPORT const VekIID IID_VekIViewSetMox;

class VEK_EXPORT VekIViewSetMox : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewSetMox)
public:
    virtual HRESULT SetViewBox(VekDbiViewBox viewBox) = 0;
    virtual HRESULT GetViewBox(VekDbiViewBox& viewBox) = 0;
    // The out object is the new view asked for iid; the caller owns that reference.
    virtual HRESULT CreateViewFromPlane(const VekMathPlane& plane, int viewType, const VekIID& iid, void** view) = 0;
};

VEK_DECLARE_HANDLE(VekIViewSetMox);
