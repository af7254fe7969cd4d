// The last step of a paste for an axis manager: one whose entity link stays in the document delegates again to its
// view's sketch support; one whose link leaves the document or holds nothing is deleted.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMmiCCPPostProcess.h"

class VEK_TESTED_INTERNAL VekEAxisManagerCCPPostProcess : public VekImplements<VekExtension, VekIMmiCCPPostProcess> {
    VEK_DECLARE_CLASS(VekEAxisManagerCCPPostProcess)
public:
    // 0; E_UNEXPECTED when the axis manager has no feature interface, container, attribute access or key. Only a
    // paste into a document (context 1) acts.
    int PostProcess(int context) override;

protected:
    VekEAxisManagerCCPPostProcess() = default;
    ~VekEAxisManagerCCPPostProcess() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
