// Interface of a transaction record as other tools see it (answered on VekSpecModification objects).
//   GetSharedRecord(out)   a record that other documents may replay: none here, the out pointer is set to null and
//                          the answer is E_FAIL (E_UNEXPECTED with a failed check for a null out pointer)
//   GetRecordScope(out)    1: the record belongs to its document only
//   Compact()              merging of records: not offered, E_FAIL
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISpecModification = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B07}");

class VekISpecModification : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISpecModification)
public:
    virtual HRESULT GetSharedRecord(VekBaseUnknown** out) = 0;
    virtual HRESULT GetRecordScope(int* out) = 0;
    virtual HRESULT Compact() = 0;
};
VEK_DECLARE_HANDLE(VekISpecModification);
