// Interface of a listener of a visualization filter's values; the filter passed is the filter's own interface.
//   OnValueChanged(filter, object, type, value)   a value written
//   OnObjectAdded(filter, object)                 the object takes part in the filter (a new entry, or back)
//   OnObjectRemoved(filter, object)               the object no longer does
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxVisuFilterAccessListener = VekIID::Parse("{1F6C9A34-D85E-4B07-93A2-6E4B0C7D5F18}");

class VekIMoxVisuFilterAccess;

class VekIMoxVisuFilterAccessListener : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxVisuFilterAccessListener)
public:
    virtual HRESULT OnValueChanged(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object, int valueType,
                                   bool value) = 0;
    virtual HRESULT OnObjectAdded(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object) = 0;
    virtual HRESULT OnObjectRemoved(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxVisuFilterAccessListener);
