// Marks the layout proxy feature of a part ("LayoutProxy") as a layout proxy.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIZandorProxyType.h"

class VEK_TESTED_INTERNAL VekEMoxLayoutProxyType : public VekImplements<VekExtension, VekIZandorProxyType> {
    VEK_DECLARE_CLASS(VekEMoxLayoutProxyType)
protected:
    ~VekEMoxLayoutProxyType() override = default;
};
