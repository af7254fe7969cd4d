// Link of a profile view to the view whose plane it follows.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxSyncProfileView;

class VEK_EXPORT VekIMoxSyncProfileView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSyncProfileView)
public:
    virtual HRESULT SetAssocView(VekBaseUnknown* view) = 0;
    // The view held in "AssocView", or a null handle.
    virtual VekIView_var GetAssocView() = 0;
    virtual HRESULT RemoveAssocView() = 0;
};

VEK_DECLARE_HANDLE(VekIMoxSyncProfileView);
