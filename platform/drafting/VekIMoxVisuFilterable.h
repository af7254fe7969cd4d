// Interface of an object that takes part in visualization filtering, asked for a layout and its 3D reference
// feature. Its status and the code IsFilterable answers for it:
//   0 FilterableStatusUndefined      E_FAIL (never evaluated; refused as a status to store)
//   1 FilterableStatusFilterable     S_OK
//   2 FilterableStatusNotFilterable  S_FALSE
//   3 FilterableStatusSuspended      S_FILTERABLE_SUSPENDED (0x00040202)
//   IsFilterable(layout, reference3D)     the code of the status after evaluation
//   AddListener(listener)                 a VekIMoxVisuFilterableListener told of status changes
//   RemoveListener(listener)
//   GetAbsorbingObject(out)               the object that absorbs this one (itself by default)
//   GetRepresentingObject(out)            the object that stands for this one (itself by default)
//   ListRepresentingObjects(list)         appends the objects that stand for this one
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxVisuFilterable = VekIID::Parse("{C2A51E07-6F34-4B8D-9E21-5D0A7B3C8F46}");

enum VekFilterableStatus : unsigned int {
    FilterableStatusUndefined = 0,
    FilterableStatusFilterable = 1,
    FilterableStatusNotFilterable = 2,
    FilterableStatusSuspended = 3,
};

// The success code of a suspended object.
inline constexpr HRESULT S_FILTERABLE_SUSPENDED = static_cast<HRESULT>(0x00040202);

class VekIMoxVisuFilterable;
VEK_DECLARE_HANDLE(VekIMoxVisuFilterable);

class VekIMoxVisuFilterable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxVisuFilterable)
public:
    virtual HRESULT IsFilterable(VekBaseUnknown* layout, VekBaseUnknown* reference3D) = 0;
    virtual HRESULT AddListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT RemoveListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT GetAbsorbingObject(VekIMoxVisuFilterable_var& absorbing) = 0;
    virtual HRESULT GetRepresentingObject(VekIMoxVisuFilterable_var& representing) = 0;
    virtual HRESULT ListRepresentingObjects(VekListValVekBaseUnknown_var& objects) = 0;
};
