// Interface of the update error recorded on a feature.
//   SetUpdateError(error)   keeps a copy of the error (null clears it)
//   ResetUpdateError()      forgets the recorded error
//   GetUpdateError()        the recorded error, without ownership; null when none
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

class VekMfErrUpdate;

inline constexpr VekIID IID_VekIUpdateError = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B06}");

class VekIUpdateError : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIUpdateError)
public:
    virtual void SetUpdateError(const VekMfErrUpdate* error) = 0;
    virtual void ResetUpdateError() = 0;
    virtual const VekMfErrUpdate* GetUpdateError() = 0;
};
VEK_DECLARE_HANDLE(VekIUpdateError);
