// The marker of a layout sheet: answering VekIMoxSheet is how other code recognises one.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxSheet.h"

class VEK_TESTED_INTERNAL VekESheetMox : public VekImplements<VekExtension, VekIMoxSheet> {
    VEK_DECLARE_CLASS(VekESheetMox)
public:
    VekESheetMox() = default;

protected:
    ~VekESheetMox() override = default;
};
