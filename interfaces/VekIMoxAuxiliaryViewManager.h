// Manager of an auxiliary view: deletes it or turns it to a new cutting profile.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAuxiliaryViewManager;

class VEK_EXPORT VekIMoxAuxiliaryViewManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAuxiliaryViewManager)
public:
    virtual HRESULT DeleteAuxiliaryView() = 0;
    // 0 done, 1 nothing done.
    virtual HRESULT UpdateAuxiliaryView(VekBaseUnknown* view, const VekMoxAuxiliarySectionProfile& profile) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxAuxiliaryViewManager);
