// Interface of a 2D element imported from 3D: the 3D element it follows and the import set that holds it.
//   GetImported3DElement(out)   S_FALSE and null once the element is isolated or its 3D element is gone
//   GetImportSet(out)           the imported geometry set that aggregates it; S_FALSE and null when none
//   IsIsolated()                true when the element no longer follows 3D
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DImportedGeometry = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B04}");

class VekI2DImportedGeometry : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DImportedGeometry)
public:
    virtual HRESULT GetImported3DElement(VekBaseUnknown_var& element) = 0;
    virtual HRESULT GetImportSet(VekBaseUnknown_var& set) = 0;
    virtual bool IsIsolated() = 0;
};
VEK_DECLARE_HANDLE(VekI2DImportedGeometry);
