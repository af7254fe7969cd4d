// Identities of the host's display interfaces of layout objects: 3D visibility, background, clipping, rendering
// mode, reference-line grids, section boundaries, make-up behaviour, visualization properties and callouts.
#include "VekClass.h"
#include "VekIDibBansenOwner.h"
#include "VekIDibBansenProperties.h"
#include "VekIDibViewMakeUp.h"
#include "VekIDrwCalloutSpec.h"
#include "VekIMox3DVisualizationGet.h"
#include "VekIMox3DVisualizationSet.h"
#include "VekIMoxBckgndVisuGet.h"
#include "VekIMoxBckgndVisuSet.h"
#include "VekIMoxClipping.h"
#include "VekIMoxRenderingMode.h"
#include "VekIMoxSectionBoundaries.h"
#include "VekIMoxSectionBoundary.h"
#include "VekIMoxSectionBoundarySet.h"
#include "VekIVisProperties.h"

// Each line pairs an interface type with a string, and the string does not simply follow the
// type's prefix. The three VekIMoxSection types carry "VekMoxSectionViews" while the other six
// VekIMox types carry "VekMoxInterfaces"; the VekIDib and VekIDrw types share "VekDrafting". The
// includes above declare the types, so a line added here needs its header there too.
VEK_DEFINE_INTERFACE(VekIMox3DVisualizationGet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMox3DVisualizationSet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxBckgndVisuGet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxBckgndVisuSet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxClipping, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxRenderingMode, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIDibBansenOwner, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDibBansenProperties, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIMoxSectionBoundaries, "VekMoxSectionViews")
VEK_DEFINE_INTERFACE(VekIMoxSectionBoundarySet, "VekMoxSectionViews")
VEK_DEFINE_INTERFACE(VekIMoxSectionBoundary, "VekMoxSectionViews")
VEK_DEFINE_INTERFACE(VekIDibViewMakeUp, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIVisProperties, "VekVisualization")
VEK_DEFINE_INTERFACE(VekIDrwCalloutSpec, "VekDrafting")
