// Interface of a set of imported 2D geometry (a use-edge feature): the imported elements it aggregates.
//   ListImportedGeometries(out)   its children that answer VekI2DImportedGeometry, in order
//   GetImported3DElement(out)     the 3D element the set follows; S_FALSE and null when none
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DImportedGeometrySet = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B06}");

class VekI2DImportedGeometrySet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DImportedGeometrySet)
public:
    virtual HRESULT ListImportedGeometries(VekListValVekBaseUnknown_var& elements) = 0;
    virtual HRESULT GetImported3DElement(VekBaseUnknown_var& element) = 0;
};
VEK_DECLARE_HANDLE(VekI2DImportedGeometrySet);
