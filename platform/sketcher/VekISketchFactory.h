// Interface of a container's sketch factory: makes a sketch feature of a type code, with its aggregated planar
// support ("SketchSupport") and its solve manager.
//   CreateSketch(typeCode, support, out sketch, out planarSupport)
//       type codes: 2 a view, 3 a section sub-view, 6 a profile view; the support, when given, is the 3D plane the
//       planar support follows; both outputs carry a reference. An unknown code answers E_INVALIDARG and a null
//       out pointer E_INVALIDARG (both logged), making nothing.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISketchFactory = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B02}");

// Type codes of CreateSketch.
inline constexpr int SketchTypeView = 2;
inline constexpr int SketchTypeSectionSubView = 3;
inline constexpr int SketchTypeProfileView = 6;

class VekISketchFactory : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISketchFactory)
public:
    virtual HRESULT CreateSketch(int typeCode, VekBaseUnknown* support, VekISpecObject** sketch,
                                 VekBaseUnknown** planarSupport) = 0;
};
VEK_DECLARE_HANDLE(VekISketchFactory);
