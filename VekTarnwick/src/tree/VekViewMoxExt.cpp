#include "VekViewMoxExt.h"

#include "VekAssert.h"
#include "VekDbiLinkViewInvoker.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIDrwUpdateObservable.h"
#include "VekLayoutClass.h"
#include "VekMoxViewPlaneToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMoxExt, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::ViewMox)
VEK_DEFINE_FROM_UNKNOWN(VekViewMoxExt, VekImplements, VekIView)

HRESULT VekViewMoxExt::UpdateViewContent(VekISpecObject_var context) {
    (void)VekViewMoxAdapter::UpdateViewContent(context);
    (void)VekMoxViewPlaneToolbox::UpdateViewLink(VekBaseUnknown_var(GetImpl()));
    (void)NotifyLinkViewObservers();
    return S_OK;
}

bool VekViewMoxExt::IsUpToDate(VekISpecObject_var context) {
    // The same answer as asking the node first; a view still being made (out of date from its creation) must not
    // build its node before it has its type and its sheet.
    if (!VekViewMoxAdapter::IsUpToDate(context)) return false;
    VekIDrwUpdateObservable_var node(GetOwner());
    VEK_ENSURE_HANDLE(node, false);
    return node->IsUpToDate();
}

HRESULT VekViewMoxExt::AddLinkViewObserver(VekBaseUnknown* observer) {
    VekIDbiLinkViewObserver_var checked(observer);
    VEK_ENSURE_HANDLE(checked, E_UNEXPECTED);
    const HRESULT rc = linkViewObservers_.AddListener(checked->GetImpl());
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekViewMoxExt::RemoveLinkViewObserver(VekBaseUnknown* observer) {
    VekIDbiLinkViewObserver_var checked(observer);
    VEK_ENSURE_HANDLE(checked, E_UNEXPECTED);
    // Not listed (S_FALSE) is no failure.
    const HRESULT rc = linkViewObservers_.RemoveListener(checked->GetImpl());
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekViewMoxExt::NotifyLinkViewObservers() {
    VekBaseUnknown* view = GetImpl();
    if (view == nullptr) VEK_ASSERT_NULL_HANDLER();
    VekDbiLinkViewInvoker invoker(view);
    VEK_ENSURE_TRUE(SUCCEEDED(linkViewObservers_.InvokeClients(&invoker, 0)), "", E_UNEXPECTED);
    return S_OK;
}
