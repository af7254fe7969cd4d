// The host's default redraw of every feature: a request goes to the process-wide redraw recorder.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIRedrawEvent.h"

class VekRedrawEventExt : public VekImplements<VekExtension, VekIRedrawEvent> {
    VEK_DECLARE_CLASS(VekRedrawEventExt)
public:
    HRESULT Redraw() override;
};
