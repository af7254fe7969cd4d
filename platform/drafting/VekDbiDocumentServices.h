// The host's document services of drafting data.
//   IsSameDrwLogicalLocation(a, b)   where two features lie: the logical location of a feature is the top-level
//                                    container that holds it, directly or through sub-containers (the layout
//                                    container is the drawing's). S_OK (0) when both lie in one such container
//                                    of one document; S_FALSE (1) when they lie in two containers of one
//                                    document; E_INVALIDARG (logged) for a null argument, an object that is no
//                                    live feature of a container, or features of two documents, which share no
//                                    location to compare
//   IsSameDocument(a, b)             S_OK (0) when both objects lie in one document; S_FALSE when they lie in two;
//                                    E_FAIL when either lies in no document; E_INVALIDARG (logged) for a null object
#pragma once
#include "VekBaseUnknown.h"
#include "VekStatus.h"

class VekDbiDocumentServices {
public:
    static HRESULT IsSameDrwLogicalLocation(VekBaseUnknown* a, VekBaseUnknown* b);
    static HRESULT IsSameDocument(VekBaseUnknown* first, VekBaseUnknown* second);
};
