// Knowledge custom naming of a layout root: constant flags, no custom name, and the parameter publisher of the
// part's own container, reached through the layout container's literals root.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIJopCustomNaming.h"

class VEK_TESTED_INTERNAL VekELayoutMoxJopCustomNaming : public VekImplements<VekExtension, VekIJopCustomNaming> {
    VEK_DECLARE_CLASS(VekELayoutMoxJopCustomNaming)
public:
    bool GetFirstFlag() override { return false; }
    bool GetSecondFlag() override { return true; }
    bool GetThirdFlag() override { return false; }
    VekUnicodeString GetCustomName() override;
    VekIParmPublisher_var GetNamingPublisher() override;

protected:
    ~VekELayoutMoxJopCustomNaming() override = default;
};
