// Visualization properties of a feature, one group of values per property type (VekVisPropertiesValues); the three
// trailing arguments select sub-elements, and only zeros (the feature itself) are kept on this platform.
//   GetProperties   fills the values of that type (the defaults when none were set); E_INVALIDARG for an unknown
//                   type or non-zero selectors
//   SetProperties   keeps the values of that type, recorded for undo; same refusals
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"
#include "VekVisPropertiesValues.h"

inline constexpr VekIID IID_VekIVisProperties = VekIID::Parse("{7D6C5AE4-6CCA-42B3-9E41-ED510206A583}");

class VekIVisProperties : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIVisProperties)
public:
    virtual HRESULT GetProperties(VekVisPropertiesValues& values, int type, int first, int second, int third) = 0;
    virtual HRESULT SetProperties(const VekVisPropertiesValues& values, int type, int first, int second, int third) = 0;
};
VEK_DECLARE_HANDLE(VekIVisProperties);
