/*
 * Cuts the tie by walking from the owner's plane definition to its association manager, and from
 * there to the profile view that holds the associated view.
 */
#include "VekExtIISolateViewMox.h"

#include "VekAssert.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIMoxSyncProfileView.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekExtIISolateViewMox, VekMetaClass::KindDataExtension, VekExtIISolateViewAdapter::MetaObject(),
                        VekTypeName::ViewMox)

HRESULT VekExtIISolateViewMox::DoIsolate() {
    VekI3DPlaneDefinition_var definition(GetOwner());
    // A view without a plane definition has no such tie, which counts as success.
    if (!definition) return S_OK;
    VekIMoxSyncProfileView_var profileView(definition->GetAssocManager());
    VEK_ENSURE_HANDLE(profileView, E_UNEXPECTED);
    // Once the tie is gone, a second call finds no associated view and answers S_OK.
    if (profileView->GetAssocView()) return profileView->RemoveAssocView();
    return S_OK;
}
