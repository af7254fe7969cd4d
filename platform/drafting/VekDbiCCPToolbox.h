// The host's clipboard helpers for drafting containers.
//   GetContainerNativeFormat(container)   the container's own clipboard format (its clipboard protocol's native
//                                         format); null, logged, for an object that is no container
#pragma once
#include "VekBaseUnknown.h"
#include "VekFormat.h"

class VekDbiCCPToolbox {
public:
    static const VekFormat* GetContainerNativeFormat(VekBaseUnknown* container);
};
