// The formats of a drawing: the format features it aggregates ("DrwFormats"), written when the drawing was finished.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftDrawingFormats.h"

class VekDftDrawingFormatsExt : public VekImplements<VekExtension, VekIDftDrawingFormats> {
    VEK_DECLARE_CLASS(VekDftDrawingFormatsExt)
public:
    VekDftDrawingFormatsExt() = default;
    HRESULT GetFormats(VekListValVekBaseUnknown_var& formats) override;

protected:
    ~VekDftDrawingFormatsExt() override = default;
};
