// Interface of a visualization filter's values: three booleans (value types 0, 1, 2) per object it holds.
//   GetFilterMode()                      the filter's mode
//   GetValue(object, type, out value)    the object's status code (S_OK, S_FALSE, S_FILTERABLE_SUSPENDED) and the
//                                        value; E_FAIL for an object without entry
//   SetValue(object, type, value)        writes one value of a filterable object
//   ResetValues(objects)                 drops the entries of the objects
//   GetObjectCount(out count)            the number of entries
//   GetObject(index, iid, out)           the object of the entry at 1 to count, queried for iid
//   AddListener / RemoveListener         VekIMoxVisuFilterAccessListener listeners, held weakly
//   GetCapture(iid, out)                 the 3D annotation capture the filter follows; S_FALSE when none
//   IsFromCapture()                      whether the filter follows a capture
#pragma once
#include "VekBaseUnknown.h"
#include "VekIUnknownList.h"
#include "VekMoxFilterMode.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxVisuFilterAccess = VekIID::Parse("{8A3D6F12-2C7B-4E95-A04E-7B19C5D2E368}");

class VekIMoxVisuFilterAccess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxVisuFilterAccess)
public:
    virtual VekMoxFilterMode GetFilterMode() = 0;
    virtual HRESULT GetValue(VekBaseUnknown* object, int valueType, bool& value) = 0;
    virtual HRESULT SetValue(VekBaseUnknown* object, int valueType, bool value) = 0;
    virtual HRESULT ResetValues(VekIUnknownList* objects) = 0;
    virtual HRESULT GetObjectCount(int& count) = 0;
    virtual HRESULT GetObject(int index, const VekIID& iid, void** object) = 0;
    virtual HRESULT AddListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT RemoveListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT GetCapture(const VekIID& iid, void** capture) = 0;
    virtual bool IsFromCapture() = 0;
};
VEK_DECLARE_HANDLE(VekIMoxVisuFilterAccess);
