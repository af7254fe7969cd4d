// Sketch profile of an auxiliary profile view: read as a new value, written from a value.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAuxiliaryProfileView;

class VEK_EXPORT VekIMoxAuxiliaryProfileView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAuxiliaryProfileView)
public:
    // A new profile that the caller owns and deletes; null when the view holds no readable profile.
    virtual VekMoxAuxiliarySketchProfile* GetSketchProfile() = 0;
    // The profile is read, not taken over.
    virtual HRESULT SetSketchProfile(const VekMoxAuxiliarySketchProfile* profile) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxAuxiliaryProfileView);
