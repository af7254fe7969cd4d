// Marks the layout root ("LayoutMox") as a layout.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIZandor.h"

class VekZandorExt : public VekImplements<VekExtension, VekIZandor> {
    VEK_DECLARE_CLASS(VekZandorExt)
public:
    VekZandorExt() = default;

protected:
    ~VekZandorExt() override = default;
};
