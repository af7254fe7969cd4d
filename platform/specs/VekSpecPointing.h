// Pointing records: which features reference a feature through their attributes (kept as a reverse index, so a
// query costs the number of pointing features, never the document's size).
//   GetAccess(feature, out)   the pointing features in creation order; E_INVALIDARG for a non-feature
#pragma once
#include "VekISpecObject.h"

class VekSpecPointing {
public:
    static HRESULT GetAccess(VekBaseUnknown* feature, VekListValVekISpecObject_var& out);
};
