// The interfaces defined with the section module, registered in one run at load.
#include "VekI3DPlaneDefinition.h"
#include "VekIMox3DPlaneSupportUpdate.h"
#include "VekIMoxAlignedProfileView.h"
#include "VekIMoxAlignedSectionAssocManager.h"
#include "VekIMoxAlignedSectionCreationParameter.h"
#include "VekIMoxAlignedSectionUpdate.h"
#include "VekIMoxAuxiliarySectionAssocManager.h"
#include "VekIMoxAuxiliarySectionCreationParameter.h"
#include "VekIMoxAuxiliarySectionProfile.h"
#include "VekIMoxAuxiliarySectionUpdate.h"
#include "VekIMoxAuxiliaryView.h"
#include "VekIMoxAuxiliaryViewManager.h"
#include "VekIMoxOffsetProfileView.h"
#include "VekIMoxOffsetSectionAssocManager.h"
#include "VekIMoxOffsetSectionCreationParameter.h"
#include "VekIMoxOffsetSectionUpdate.h"
#include "VekIMoxSectionAssocParameter.h"
#include "VekIMoxSectionSubViewManager.h"
#include "VekIMoxSyncProfileView.h"
#include "VekInterfaceRun.h"

namespace {

const VekInterfaceRun moxSectionInterfaces({
    &VekI3DPlaneDefinition::MetaObject,
    &VekIMox3DPlaneSupportUpdate::MetaObject,
    &VekIMoxAlignedProfileView::MetaObject,
    &VekIMoxAlignedSectionAssocManager::MetaObject,
    &VekIMoxAlignedSectionCreationParameter::MetaObject,
    &VekIMoxAlignedSectionUpdate::MetaObject,
    &VekIMoxAuxiliarySectionAssocManager::MetaObject,
    &VekIMoxAuxiliarySectionCreationParameter::MetaObject,
    &VekIMoxAuxiliarySectionProfile::MetaObject,
    &VekIMoxAuxiliarySectionUpdate::MetaObject,
    &VekIMoxAuxiliaryView::MetaObject,
    &VekIMoxAuxiliaryViewManager::MetaObject,
    &VekIMoxOffsetProfileView::MetaObject,
    &VekIMoxOffsetSectionAssocManager::MetaObject,
    &VekIMoxOffsetSectionCreationParameter::MetaObject,
    &VekIMoxOffsetSectionUpdate::MetaObject,
    &VekIMoxSectionAssocParameter::MetaObject,
    &VekIMoxSectionSubViewManager::MetaObject,
    &VekIMoxSyncProfileView::MetaObject,
});

}  // namespace
