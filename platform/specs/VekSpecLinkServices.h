// The modeler's questions about the links a feature holds.
//   IsLinkExternal(feature, key, position)   S_OK (0) when the link at the position (0: a single value) leads out of
//                                            the feature's document, or to an object gone since; S_FALSE when its
//                                            target lies in the same document; E_FAIL when the attribute holds no
//                                            link there; E_INVALIDARG (logged) for a null argument or a feature
//                                            without attribute access or document
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecAttrKey.h"
#include "VekStatus.h"

class VekSpecLinkServices {
public:
    static HRESULT IsLinkExternal(VekBaseUnknown* feature, VekISpecAttrKey* key, int position);
};
