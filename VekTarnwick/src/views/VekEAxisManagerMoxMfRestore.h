// What an axis manager does not answer itself, its view's sketch support answers: the delegation is set when the
// axis manager is made, after a paste and whenever the host restores it.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMfRestore.h"

class VEK_TESTED_INTERNAL VekEAxisManagerMoxMfRestore : public VekImplements<VekExtension, VekIMfRestore> {
    VEK_DECLARE_CLASS(VekEAxisManagerMoxMfRestore)
public:
    // 1 when the axis manager now delegates to its view's sketch support; 0 otherwise, also when it delegated
    // already (nothing is done then).
    int RestoreDelegatedInterfaces() override;

protected:
    VekEAxisManagerMoxMfRestore() = default;
    ~VekEAxisManagerMoxMfRestore() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
