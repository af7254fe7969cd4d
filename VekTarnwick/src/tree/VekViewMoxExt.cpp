#include "VekViewMoxExt.h"

#include "VekAssert.h"
#include "VekDbiLinkViewInvoker.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMoxExt, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::ViewMox)
VEK_DEFINE_FROM_UNKNOWN(VekViewMoxExt, VekImplements, VekIView)

HRESULT VekViewMoxExt::AddLinkViewObserver(VekBaseUnknown* observer) {
    VekIDbiLinkViewObserver_var checked(observer);
    VEK_ENSURE_HANDLE(checked, E_UNEXPECTED);
    (void)linkViewObservers_.AddListener(checked->GetImpl());
    return S_OK;
}

HRESULT VekViewMoxExt::RemoveLinkViewObserver(VekBaseUnknown* observer) {
    VekIDbiLinkViewObserver_var checked(observer);
    VEK_ENSURE_HANDLE(checked, E_UNEXPECTED);
    (void)linkViewObservers_.RemoveListener(checked->GetImpl());
    return S_OK;
}

HRESULT VekViewMoxExt::NotifyLinkViewObservers() {
    VekBaseUnknown* view = GetImpl();
    if (view == nullptr) VEK_ASSERT_NULL_HANDLER();
    VekDbiLinkViewInvoker invoker(view);
    VEK_ENSURE_TRUE(SUCCEEDED(linkViewObservers_.InvokeClients(&invoker, 0)), "", E_UNEXPECTED);
    return S_OK;
}
