// Sketch profile of an offset profile view: read as a new value, written from a value.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxOffsetProfileView;

class VEK_EXPORT VekIMoxOffsetProfileView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxOffsetProfileView)
public:
    // A new profile that the caller owns and deletes; null when the view holds no readable profile.
    virtual VekMoxOffsetSketchProfile* GetSketchProfile() = 0;
    // The profile is read, not taken over.
    virtual HRESULT SetSketchProfile(const VekMoxOffsetSketchProfile* profile) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxOffsetProfileView);
