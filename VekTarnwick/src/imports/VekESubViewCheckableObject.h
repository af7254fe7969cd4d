// A section sub-view cannot be checked: every method reports the missing precondition ("The precondition is
// missing?!"), the yes/no answer is false. Each query makes one such object, which reports the same once when made
// and once when its last reference goes; it keeps its sub-view alive meanwhile.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekIDftCheckableObject.h"
#include "VekTie.h"

class VEK_TESTED_INTERNAL VekESubViewCheckableObject : public VekTie<VekIDftCheckableObject, VekBaseObject> {
    VEK_DECLARE_CLASS(VekESubViewCheckableObject)
public:
    // Creator of the dictionary's entry.
    static void* Create(VekBaseObject* subView, const VekDictEntry& entry, const VekIID& iid);

    void Check() override;
    void Uncheck() override;
    bool IsChecked() override;

protected:
    explicit VekESubViewCheckableObject(VekBaseObject* subView) : VekTie(subView) {}
    ~VekESubViewCheckableObject() override;
};
