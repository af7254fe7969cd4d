// Sketch profile of an aligned profile view: read as a new value, written from a value.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAlignedProfileView;

class VEK_EXPORT VekIMoxAlignedProfileView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAlignedProfileView)
public:
    // A new profile that the caller owns and deletes; null when the view holds no readable profile.
    virtual VekMoxAlignedSketchProfile* GetSketchProfile() = 0;
    // The profile is read, not taken over.
    virtual HRESULT SetSketchProfile(const VekMoxAlignedSketchProfile* profile) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxAlignedProfileView);
