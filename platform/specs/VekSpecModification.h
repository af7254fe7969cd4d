// Base of every transaction record, the modeler's own and the library's. A record is a counted free-standing
// object registered in a transaction (VekSpecTransaction::Register); undo calls UndoModification on the records
// of a transaction in reverse order, redo calls RedoModification in order, then the document fires its
// end-of-undo/redo notification once. Hooks must only restore state: no update, no recompute, no new record.
//   WSRedo() / WSUndo()     the drivers the transaction calls; they run the hooks
//   RedoModification()      re-applies the change (after an undo)
//   UndoModification()      takes the change back
//   DiscardModification()   the record leaves the history for good; does nothing by default
//   CopyForRecord()         a copy for another history; none by default
// It answers VekISpecModification itself (see that header for the three answers).
#pragma once
#include "VekBaseObject.h"
#include "VekISpecModification.h"

class VekSpecModification : public VekImplements<VekBaseObject, VekISpecModification> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override;

    virtual void WSRedo();
    virtual void RedoModification() {}
    virtual void UndoModification() {}
    virtual void DiscardModification() {}
    // A new record with one reference for the caller, or null.
    virtual VekSpecModification* CopyForRecord() { return nullptr; }
    virtual void WSUndo();

    // VekISpecModification
    HRESULT GetSharedRecord(VekBaseUnknown** out) override;
    HRESULT GetRecordScope(int* out) override;
    HRESULT Compact() override;

    int GetFlags() const { return flags_; }

protected:
    explicit VekSpecModification(int flags = 0) : flags_(flags) {}
    ~VekSpecModification() override = default;

private:
    int flags_;
};
