// Private side of a reference-line grid owner (views, sections, sub-views): its grid and the objects it observes.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIDibBansenOwnerPriv;

class VEK_EXPORT VekIDibBansenOwnerPriv : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibBansenOwnerPriv)
public:
    // The BansenMox feature linked by "Bansen"; no creation.
    virtual VekISpecObject_var GetBansen() = 0;
    // Always makes a new grid; support may be null.
    virtual VekISpecObject_var CreateBansen(VekBaseUnknown_var& support) = 0;
    virtual HRESULT SetDisplayEditor(VekBaseUnknown* editor) = 0;
    virtual HRESULT VisuRequest1() = 0;
    virtual HRESULT VisuRequest2() = 0;
    virtual VekBaseUnknown_var GetClippingProvider() = 0;
    virtual VekBaseUnknown_var GetViewPositioningProvider() = 0;
    virtual VekBaseUnknown_var Get2DBoxAutoObservable() = 0;
    virtual VekBaseUnknown_var GetViewPlaneObservable() = 0;
    // The current grid manager, null when none is set.
    virtual VekBaseUnknown_var GetGridManager() = 0;
};

VEK_DECLARE_HANDLE(VekIDibBansenOwnerPriv);
