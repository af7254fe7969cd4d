#include "VekAuxViewMoxExtIMoxViewUpdate.h"

#include "VekAssert.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIMoxAuxiliarySectionAssocManager.h"
#include "VekIMoxAuxiliarySectionUpdate.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekMoxAuxiliarySectionUpdateOperation.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekAuxViewMoxExtIMoxViewUpdate, VekMetaClass::KindStatelessExtension,
                        VekIMox3DPlaneSupportUpdate::MetaObject(), VekTypeName::ViewMox)

HRESULT VekAuxViewMoxExtIMoxViewUpdate::Update3DPlaneSupport() {
    VEK_ENSURE_HANDLE(VekISpecObject_var(GetOwner()), E_UNEXPECTED);
    // Most views have no plane definition: nothing defines their plane, so there is nothing to rebuild.
    VekI3DPlaneDefinition_var definition(GetOwner());
    if (!definition) return S_OK;
    VekISpecObject_var profileView = definition->GetAssocManager();
    if (!profileView) return S_OK;
    VekIMoxAuxiliarySectionAssocManager_var manager(profileView);
    VEK_ENSURE_HANDLE(manager, E_UNEXPECTED);
    if (FAILED(manager->UpdateAssocManager())) return E_FAIL;
    VekMoxAuxiliarySectionUpdateOperation operation;
    VEK_ENSURE_TRUE(SUCCEEDED(manager->InitializeSectionUpdateOperation(operation)), "", E_UNEXPECTED);
    VekIMoxAuxiliarySectionUpdate_var update(GetOwner());
    VEK_ENSURE_HANDLE(update, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(update->ApplyUpdateOperation(operation)), "", E_UNEXPECTED);
    return S_OK;
}
