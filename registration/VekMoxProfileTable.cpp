// Dictionary entries of the profile module, entered at load: one row per (class, interface). See
// VekTarnwickTable.cpp for how a class joins.
#include "VekEMoxProfileGeoms.h"
#include "VekEMoxProfileGetProperties.h"
#include "VekEMoxProfileSetProperties.h"
#include "VekEMoxSubsetDataManager.h"
#include "VekEMoxSubsetExportedGeomSet.h"
#include "VekEMoxSubsetGeoms.h"
#include "VekEMoxSubsetGetProperties.h"
#include "VekEMoxSubsetLifeCycle.h"
#include "VekEMoxSubsetManagerAccess.h"
#include "VekEMoxSubsetManagerBuild.h"
#include "VekEMoxSubsetManagerDrwSubscriber.h"
#include "VekEMoxSubsetSetProperties.h"
#include "VekEMoxSubsetSketchElement.h"
#include "VekEMoxSubsetSpecObject.h"
#include "VekRegistrationRun.h"

namespace {

const VekRegistrationRun moxProfileRows({
    // Subsets.
    VEK_ROW_DIRECT(VekEMoxSubsetDataManager, VekIZandorSubsetDataManager),
    VEK_ROW_DIRECT(VekEMoxSubsetExportedGeomSet, VekI2DExportedGeometrySet),
    VEK_ROW_DIRECT(VekEMoxSubsetGeoms, VekIMoxProfileGeoms),
    VEK_ROW_DIRECT(VekEMoxSubsetGetProperties, VekIMoxProfileGetProperties),
    VEK_ROW_DIRECT(VekEMoxSubsetSetProperties, VekIMoxProfileSetProperties),
    VEK_ROW_DIRECT(VekEMoxSubsetLifeCycle, LifeCycleObject),
    VEK_ROW_DIRECT(VekEMoxSubsetSketchElement, VekISketchElement),
    VEK_ROW_LINKED(VekEMoxSubsetSpecObject, VekISpecObject),
    // Profiles.
    VEK_ROW_DIRECT(VekEMoxProfileGeoms, VekIMoxProfileGeoms),
    VEK_ROW_DIRECT(VekEMoxProfileGetProperties, VekIMoxProfileGetProperties),
    VEK_ROW_DIRECT(VekEMoxProfileSetProperties, VekIMoxProfileSetProperties),
    // The subset manager; as a views listener of its sheet it answers the sheet's views observer too.
    VEK_ROW_DIRECT(VekEMoxSubsetManagerAccess, VekIMoxSubsetManagerAccess),
    VEK_ROW_DIRECT(VekEMoxSubsetManagerBuild, VekIBuild),
    VEK_ROW_LINKED(VekEMoxSubsetManagerDrwSubscriber, VekIDrwSubscriber),
    VEK_ROW_LINKED(VekEMoxSubsetManagerDrwSubscriber, VekISheetViewsObserver),
});

}  // namespace
