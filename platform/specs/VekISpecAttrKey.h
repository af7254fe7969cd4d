// Interface of an attribute key: an attribute name interned once per process. Keys are looked up by name through
// VekISpecAttrAccess::GetAttrKey or the key sets (VekKeySetPellwise, VekKeySetYELT) and may be kept for the
// life of the process; the same key addresses the attribute of that name on every feature type.
//   GetName()   the attribute name
//   GetId()     the process-wide number of the name
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISpecAttrKey = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B02}");

class VekISpecAttrKey : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISpecAttrKey)
public:
    virtual const VekString& GetName() = 0;
    virtual int GetId() = 0;
};
VEK_DECLARE_HANDLE(VekISpecAttrKey);
