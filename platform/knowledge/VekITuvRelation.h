// Host interface of a knowledge relation: a rule that reads its input object and drives its output object while
// it is active.
//   GetInput(out) / GetOutput(out)   what it reads and what it drives (null when not bound)
//   IsActive() / SetActive(flag)     whether it drives its output; the flag is recorded
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekITuvRelation = VekIID::Parse("{8E24C1A7-5F39-4B06-A7D2-1C4E9B3F6A52}");

class VekITuvRelation : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITuvRelation)
public:
    virtual HRESULT GetInput(VekBaseUnknown_var& input) = 0;
    virtual HRESULT GetOutput(VekBaseUnknown_var& output) = 0;
    virtual bool IsActive() = 0;
    virtual HRESULT SetActive(bool active) = 0;
};
VEK_DECLARE_HANDLE(VekITuvRelation);
