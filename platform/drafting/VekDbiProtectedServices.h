// The host's protected drafting services.
//   DoVisuConnections(feature)   reconnects the feature's display; the platform records "Protected
//                                VisuConnections <feature>" in the drafting recorder; E_INVALIDARG for null
//   SearchInterface(object, iid, out)   the interface on the object (on the last element of a display path), with a
//                                reference; E_NOINTERFACE and null when it does not answer, E_INVALIDARG for null
#pragma once
#include "VekBaseUnknown.h"

class VekDbiProtectedServices {
public:
    static HRESULT DoVisuConnections(VekBaseUnknown* feature);
    static HRESULT SearchInterface(VekBaseUnknown* object, const VekIID& iid, void** out);
};
