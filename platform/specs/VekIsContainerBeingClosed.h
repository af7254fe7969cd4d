// The feature modeler's test whether a container is going away with its document: S_OK while the container's
// document is being closed (and once it is closed, when the container is left without document), S_FALSE while the
// document is open, E_INVALIDARG (logged) for a null object or one that is no container.
#pragma once
#include "VekBaseUnknown.h"
#include "VekStatus.h"

HRESULT VekIsContainerBeingClosed(VekBaseUnknown* container);
