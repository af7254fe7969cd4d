// Interface of the properties of a 2D element of a sketch: its element type, geometry or construction.
//   SetElementType(type)   EltType_GEOM or EltType_CONSTRUCTION (recorded); any other value answers E_INVALIDARG
//   GetElementType(out)    the element's type; a new element is EltType_GEOM
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DProperties = VekIID::Parse("{B115DE70-646F-4AAF-8C07-20E3D43C7BBE}");

// Element types of the sketcher.
inline constexpr int EltType_GEOM = 0;
inline constexpr int EltType_CONSTRUCTION = 1;

class VekI2DProperties : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DProperties)
public:
    virtual HRESULT SetElementType(int type) = 0;
    virtual HRESULT GetElementType(int& type) = 0;
};
VEK_DECLARE_HANDLE(VekI2DProperties);
