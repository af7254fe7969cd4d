// The node of the redraw graph under which a section sub-view's owners show their elements: the sub-view itself when
// its section displays its sub-views, otherwise the section. Shared by the three owners of a sub-view.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

// S_OK with the node (null when the chosen object is no node manager); E_UNEXPECTED after a failed check when the
// sub-view is no sub-view, its section cannot be found or is no section.
HRESULT VekSectionSubViewRedrawNode(VekBaseUnknown* subView, VekBaseUnknown_var& node);
