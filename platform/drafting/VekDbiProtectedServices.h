// The host's protected drafting services.
//   DoVisuConnections(feature)   reconnects the feature's display; the platform records "Protected
//                                VisuConnections <feature>" in the drafting recorder; E_INVALIDARG for null
#pragma once
#include "VekBaseUnknown.h"

class VekDbiProtectedServices {
public:
    static HRESULT DoVisuConnections(VekBaseUnknown* feature);
};
