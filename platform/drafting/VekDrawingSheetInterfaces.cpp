// Identities of the drafting interfaces of drawings, sheets, formats, standards and notifications.
#include "VekClass.h"
#include "VekIDbiApplicativeRemoveLock.h"
#include "VekIDftDrawingFormats.h"
#include "VekIDftFormat.h"
#include "VekIDftSheetFormat.h"
#include "VekIDftStandard.h"
#include "VekIDftStandardManager.h"
#include "VekIDrawing.h"
#include "VekIModelEvents.h"
#include "VekISheet.h"
#include "VekISheetPageManager.h"
#include "VekISheetViewsObservable.h"
#include "VekIZandor.h"

VEK_DEFINE_INTERFACE(VekIDrawing, "VekDrafting")
VEK_DEFINE_INTERFACE(VekISheet, "VekDrafting")
VEK_DEFINE_INTERFACE(VekISheetViewsObservable, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftFormat, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftDrawingFormats, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftSheetFormat, "VekDrafting")
VEK_DEFINE_INTERFACE(VekISheetPageManager, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIZandor, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIModelEvents, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDbiApplicativeRemoveLock, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftStandard, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftStandardManager, "VekDrafting")
