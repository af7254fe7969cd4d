// Stand-ins for what the filter, grid and section subsystems give a layout view when it is pasted, used until
// those subsystems exist: a filter feature ("TstFilterMox") linked by the view's "VisuFilter", the private grid
// owner of views (VekIDibBansenOwnerPriv over "Bansen", holding a "TstBansenMox"), and a profile view
// ("TstProfileView", its followed view in the external link "AssocView") held in the view's "AssocManager": only a
// view holding one answers VekI3DPlaneDefinition. Entries carry a precondition, so the library's own come first
// once they exist.
#pragma once
#include "VekISpecObject.h"

namespace ccp_standin {

// Registers the stand-in types and entries, once per process.
void Register();

// A filter in the container (a container, or a feature of one) linked by the view's "VisuFilter".
VekISpecObject_var SetFilter(VekBaseUnknown* view, VekBaseUnknown* where);
// A new grid aggregated by the view's "Bansen".
VekISpecObject_var AddGrid(VekBaseUnknown* view);
// A profile view aggregated by the view's "AssocManager", following the view given.
VekISpecObject_var AddProfileView(VekBaseUnknown* view, VekBaseUnknown* followed);

}  // namespace ccp_standin
