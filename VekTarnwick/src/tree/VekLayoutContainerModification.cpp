/*
 * Puts a layout container back into its document, or takes it out, when a transaction is undone or
 * redone. Record registers the change with the current transaction; undo and redo then reduce to
 * one question for Apply, whether the container should be present. The record holds a reference to
 * the container, so a withdrawn one can still be restored.
 */
#include "VekLayoutContainerModification.h"

#include "VekAssert.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

VekLayoutContainerModification::VekLayoutContainerModification(VekContainer* container, Change change)
    : container_(container), change_(change) {}

HRESULT VekLayoutContainerModification::Record(VekContainer* container, Change change) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VekSpecTransaction* transaction = VekSpecObjServices::GetCurrentTransaction(static_cast<VekIContainer*>(container));
    if (transaction == nullptr) return S_FALSE;
    auto* record = new VekLayoutContainerModification(container, change);
    const HRESULT rc = transaction->Register(record);
    // Drops the reference held since new; from here the record lives on whatever reference the
    // transaction took.
    record->Release();
    return rc;
}

// Undoing Created asks for absence and undoing Withdrawn asks for presence; redo asks the reverse.
void VekLayoutContainerModification::UndoModification() { Apply(change_ != Change::Created); }
void VekLayoutContainerModification::RedoModification() { Apply(change_ == Change::Created); }

void VekLayoutContainerModification::Apply(bool present) {
    VekDocument* doc = container_ ? container_->GetDocument() : nullptr;
    if (doc == nullptr) return;  // the document closed: nothing left to restore
    // Compared by identity, since another container may bear the same name. When the document is
    // already in the wanted state, nothing is done.
    const bool inDocument = doc->FindContainer(container_->GetName()) == container_.get();
    if (present == inDocument) return;
    const HRESULT rc = present ? doc->RestoreContainer(container_.get()) : doc->WithdrawContainer(container_.get());
    if (FAILED(rc)) VEK_ASSERT_MSG("Layout container not restored");
}
