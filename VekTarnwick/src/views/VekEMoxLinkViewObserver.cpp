/*
 * Answers a change notice from another view by refreshing the owner view's own positioning link; a
 * failed refresh never reaches the notifier.
 */
#include "VekEMoxLinkViewObserver.h"

#include "VekLayoutClass.h"
#include "VekMoxViewPlaneToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxLinkViewObserver, VekMetaClass::KindStatelessExtension,
                        VekIDbiLinkViewObserver::MetaObject(), VekTypeName::ViewMox)

HRESULT VekEMoxLinkViewObserver::OnLinkViewModified(VekBaseUnknown*) {
    const VekBaseUnknown_var view(GetOwner());
    (void)VekMoxViewPlaneToolbox::UpdateViewLink(view);
    return S_OK;
}
