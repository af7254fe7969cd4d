// Identities of the interfaces of sections and their sub-views, and of the listeners of a sheet's views.
#include "VekClass.h"
#include "VekIDftViewMakeUpOwner.h"
#include "VekIMoxSection.h"
#include "VekIMoxViewInSection.h"
#include "VekISheetViewsObserver.h"

VEK_DEFINE_INTERFACE(VekISheetViewsObserver, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIMoxViewInSection, "VekMoxSectionViews")
VEK_DEFINE_INTERFACE(VekIMoxSection, "VekMoxSectionViews")
VEK_DEFINE_INTERFACE(VekIDftViewMakeUpOwner, "VekDrafting")
