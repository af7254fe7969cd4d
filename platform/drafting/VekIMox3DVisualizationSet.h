// Writing side of the 3D visibility of a layout object; refused (negative) when the object cannot keep it.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMox3DVisualizationSet = VekIID::Parse("{8498FF23-7C7A-45F6-BCF8-5842393E48C4}");

class VekIMox3DVisualizationSet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMox3DVisualizationSet)
public:
    virtual HRESULT SetVisibleIn3D(bool visible) = 0;
};
VEK_DECLARE_HANDLE(VekIMox3DVisualizationSet);
