// Identities of the interfaces of a sheet's views as the drafting commands see them, of the layout sheet marker
// and of the isolation observers of a view's sketch.
#include "VekClass.h"
#include "VekIDftReorderViews.h"
#include "VekIDftSheetViews.h"
#include "VekIMoxSheet.h"
#include "VekIViewElemIsolateObservable.h"
#include "VekIViewElemIsolateObserver.h"

VEK_DEFINE_INTERFACE(VekIDftSheetViews, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftReorderViews, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIMoxSheet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIViewElemIsolateObservable, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIViewElemIsolateObserver, "VekDrafting")
