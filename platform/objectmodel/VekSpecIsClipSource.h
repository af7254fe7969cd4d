// Whether an object is, or lives in, a container of a clipboard document (VekDocument::CreateClipboard).
#pragma once
#include "VekBaseUnknown.h"

bool VekSpecIsClipSource(VekBaseUnknown* object);
