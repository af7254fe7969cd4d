// The host's automation side of a drafting view (VekIADrawingView), over the view's positioning link.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIADrawingView.h"

class VekADrawingViewExt : public VekImplements<VekExtension, VekIADrawingView> {
    VEK_DECLARE_CLASS(VekADrawingViewExt)
public:
    HRESULT SetReferenceView(VekIADrawingView* reference) override;
    HRESULT ApplyReferenceView() override;

protected:
    ~VekADrawingViewExt() override = default;
};
