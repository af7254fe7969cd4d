// Stand-ins for what the filter and grid subsystems give a layout view when it is pasted, used until those
// subsystems exist: a filter feature ("TstFilterMox") linked by the view's "VisuFilter", and the private grid owner
// of views (VekIDibBansenOwnerPriv over "Bansen", holding a "TstBansenMox"). Its entry carries a precondition, so the
// library's own comes first once it exists. Profile views are the view stand-ins' (VekViewStandIns.h).
#pragma once
#include "VekISpecObject.h"

namespace ccp_standin {

// Registers the stand-in types and entries, once per process.
void Register();

// A filter in the container (a container, or a feature of one) linked by the view's "VisuFilter".
VekISpecObject_var SetFilter(VekBaseUnknown* view, VekBaseUnknown* where);
// A new grid aggregated by the view's "Bansen".
VekISpecObject_var AddGrid(VekBaseUnknown* view);

}  // namespace ccp_standin
