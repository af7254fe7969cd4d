#include "VekMoxViewPlaneToolbox.h"

#include "VekAssert.h"
#include "VekIDbiViewPositioningLink.h"

HRESULT VekMoxViewPlaneToolbox::UpdateViewLink(const VekBaseUnknown_var& view) {
    VEK_ENSURE_HANDLE(view, E_UNEXPECTED);
    VekIDbiViewPositioningLink_var link(view);
    VEK_ENSURE_HANDLE(link, E_UNEXPECTED);
    bool aligned = true;
    (void)link->IsAlignedWithReferenceView(aligned);
    VekBaseUnknown_var reference;
    if (FAILED(link->GetReferenceView(reference)) || !reference || !aligned) return S_OK;
    int orientMode = -1, positionMode = -1;
    VEK_ENSURE_TRUE(SUCCEEDED(link->GetOrientLinkMode(orientMode)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(link->GetPositionLinkMode(positionMode)), "", E_UNEXPECTED);
    // The host's link takes the orientation mode apart from the reference and the position mode.
    VEK_ENSURE_TRUE(SUCCEEDED(link->SetReferenceView(reference.get(), positionMode)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(link->ChangeOrientLinkMode(orientMode)), "", E_UNEXPECTED);
    return S_OK;
}
