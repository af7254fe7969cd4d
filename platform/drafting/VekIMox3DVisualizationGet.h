// Reading side of the 3D visibility of a layout object (layout, sheet, view, section): its "HideIn3D" attribute
// holds the negation of the answer.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMox3DVisualizationGet = VekIID::Parse("{BDD032E4-9492-4B92-8299-766685BA076F}");

class VekIMox3DVisualizationGet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMox3DVisualizationGet)
public:
    virtual HRESULT IsVisibleIn3D(bool& visible) = 0;
};
VEK_DECLARE_HANDLE(VekIMox3DVisualizationGet);
