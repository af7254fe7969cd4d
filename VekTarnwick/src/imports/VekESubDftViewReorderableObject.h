// A section sub-view cannot be reordered in the feature tree: both methods report the missing precondition
// ("Pre-cond not in dictionary!?") and answer E_FAIL, their outputs untouched.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDftReorderableObject.h"

class VEK_TESTED_INTERNAL VekESubDftViewReorderableObject
    : public VekImplements<VekExtension, VekIDftReorderableObject> {
    VEK_DECLARE_CLASS(VekESubDftViewReorderableObject)
public:
    HRESULT CanReorder(VekBaseUnknown* target, int position) override;
    HRESULT ListReorderTargets(VekListValVekBaseUnknown_var& targets) override;

protected:
    VekESubDftViewReorderableObject() = default;
    ~VekESubDftViewReorderableObject() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
