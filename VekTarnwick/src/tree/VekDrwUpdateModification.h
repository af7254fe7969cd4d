// Undo record of a status change of a drawing-update node: the old and the new cached status and a weak reference
// to the node's component, so the record never keeps a node alive. Undo applies the old status, redo the new.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekSpecModification.h"
#include "VekTie.h"
#include "VekWeakRef.h"

class VEK_TESTED_INTERNAL VekDrwUpdateModification : public VekSpecModification {
    VEK_DECLARE_CLASS(VekDrwUpdateModification)
public:
    void RedoModification() override;
    void UndoModification() override;
    void DiscardModification() override {}

    virtual void ApplyStatus(int status) = 0;
    int GetOldStatus() const { return oldStatus_; }
    int GetNewStatus() const { return newStatus_; }
    // A counted reference to the component, null once it is gone.
    VekBaseUnknown_var GetComponent() const { return component_.Get(); }

protected:
    VekDrwUpdateModification(VekBaseUnknown* component, int oldStatus, int newStatus);
    ~VekDrwUpdateModification() override = default;
    // VekISpecModification is answered by a new forwarder per query (the dictionary's entry), not by the record.
    void* CastToInterface(const VekIID& iid) override;

private:
    VekBaseUnknown_WR component_;
    int oldStatus_;
    int newStatus_;
};

// The forwarder through which a record answers VekISpecModification.
class VEK_TESTED_INTERNAL VekDrwUpdateModificationTie : public VekTie<VekISpecModification, VekDrwUpdateModification> {
public:
    using VekTie::VekTie;
    HRESULT GetSharedRecord(VekBaseUnknown** out) override { return Target()->GetSharedRecord(out); }
    HRESULT GetRecordScope(int* out) override { return Target()->GetRecordScope(out); }
    HRESULT Compact() override { return Target()->Compact(); }
};
