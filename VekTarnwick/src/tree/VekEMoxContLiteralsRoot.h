// Knowledge literals of the layout container: those of the part's own container, looked up at every call.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekILiteralsRoot.h"

class VEK_TESTED_INTERNAL VekEMoxContLiteralsRoot : public VekImplements<VekExtension, VekILiteralsRoot> {
    VEK_DECLARE_CLASS(VekEMoxContLiteralsRoot)
public:
    // The delegate's publisher, null without a delegate.
    VekIParmPublisher_var GetLiteralsPublisher() override;
    // The delegate's identifier, "NO_Delegate" without a delegate.
    VekString GetRootIdentifier() override;

protected:
    ~VekEMoxContLiteralsRoot() override = default;

private:
    VekILiteralsRoot_var Delegate();
};
