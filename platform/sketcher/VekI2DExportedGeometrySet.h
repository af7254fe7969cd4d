// Interface of an object that exposes 2D geometry of a sketch to others.
//   GetExportedGeometries(out)   the geometry it exposes, each element once
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DExportedGeometrySet = VekIID::Parse("{9BAB717B-8136-4C7B-8339-158EFC78DB6D}");

class VekI2DExportedGeometrySet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DExportedGeometrySet)
public:
    virtual HRESULT GetExportedGeometries(VekListValVekBaseUnknown_var& geometries) = 0;
};
VEK_DECLARE_HANDLE(VekI2DExportedGeometrySet);
