// Owner of a section's sub-views: removes them, or creates, keeps and deletes them for a new profile.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxSectionSubViewManager;

class VEK_EXPORT VekIMoxSectionSubViewManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSectionSubViewManager)
public:
    virtual HRESULT RemoveSubViews() = 0;
    // profile: owned by the caller.
    virtual HRESULT UpdateSubViews(VekBaseUnknown* section, VekMoxSectionProfile* profile) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxSectionSubViewManager);
