// The host's feature-property services.
//   AddFeature(owner, name, feature)   writes the feature into the owner's feature-valued attribute of that name
//                                      (undoable); E_INVALIDARG (logged) for a null argument or a missing attribute
#pragma once
#include "VekBaseUnknown.h"

class VekDbiFeatPropertiesServices {
public:
    static HRESULT AddFeature(VekBaseUnknown* owner, const char* name, VekBaseUnknown* feature);
};
