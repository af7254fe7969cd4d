/*
 * Links a drafting view to a reference view and aligns it, passing both requests to the
 * positioning link found on the extension's owner. The class keeps no state, so the link is looked
 * up again on each call.
 */
#include "VekADrawingViewExt.h"

#include "VekAssert.h"
#include "VekExtILinkPositionAdapter.h"

VEK_DEFINE_CLASS(VekADrawingViewExt, VekMetaClass::KindStatelessExtension, VekIADrawingView::MetaObject(), "View",
                 "VekDrafting")

HRESULT VekADrawingViewExt::SetReferenceView(VekIADrawingView* reference) {
    VEK_ENSURE_POINTER(reference, E_INVALIDARG);
    VekExtILinkPositionAdapter* link = VekExtILinkPositionAdapter::FromUnknown(GetOwner());
    VEK_ENSURE_HANDLE(link, E_UNEXPECTED);
    // The lowest allowed mode wins, and its result is returned even when it is a failure: with 0
    // refused and 1 allowed, mode 2 is not tried. S_FALSE means no mode was allowed.
    for (int mode = 0; mode <= 2; ++mode)
        if (link->IsPositionLinkModeAllowed(mode)) return link->SetReferenceView(reference, mode);
    return S_FALSE;
}

HRESULT VekADrawingViewExt::ApplyReferenceView() {
    VekIDbiViewPositioningLink_var link(GetOwner());
    VEK_ENSURE_HANDLE(link, E_UNEXPECTED);
    return link->AlignedWithReferenceView();
}
