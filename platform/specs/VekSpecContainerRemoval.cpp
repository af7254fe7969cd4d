/*
 * Replays a container's removal in both directions from the container, its former parent and its
 * order number. Record is the way in, as the constructor is private, and it registers in the open
 * transaction; undo and redo then work on the parent when there was one and on the document
 * otherwise.
 */
#include "VekSpecContainerRemoval.h"

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

VekSpecContainerRemoval::VekSpecContainerRemoval(VekContainer* container, VekContainer* parent, std::uint64_t order)
    : container_(container), parent_(parent), order_(order) {}

void VekSpecContainerRemoval::Record(VekContainer* container, VekContainer* parent, std::uint64_t order) {
    if (container == nullptr) return;
    VekSpecTransaction* transaction = VekSpecObjServices::GetCurrentTransaction(static_cast<VekIContainer*>(container));
    if (transaction == nullptr) return;
    auto* record = new VekSpecContainerRemoval(container, parent, order);
    (void)transaction->Register(record);
    // Gives back the creation reference, so that from here on the record lives only as long as the
    // transaction keeps it.
    record->Release();
}

void VekSpecContainerRemoval::UndoModification() {
    VekDocument* doc = container_->GetDocument();
    if (doc == nullptr) return;  // the document closed: nothing left to restore
    // Without a parent, a container the document already lists under its name gives S_FALSE, a
    // success code, so it is not restored twice.
    const HRESULT rc = parent_ ? parent_->ReinsertMember(static_cast<VekBaseObject*>(container_.get()), order_)
                               : (doc->FindContainer(container_->GetName()) == container_.get()
                                      ? S_FALSE
                                      : doc->RestoreContainer(container_.get()));
    if (FAILED(rc)) VEK_ASSERT_MSG("Removed container not restored");
}

void VekSpecContainerRemoval::RedoModification() {
    VekDocument* doc = container_->GetDocument();
    if (doc == nullptr) return;
    // With no parent, the document must list this very container under the name; another one of
    // the same name stays.
    if (parent_) {
        (void)parent_->RemoveMember(static_cast<VekBaseObject*>(container_.get()));
    } else if (doc->FindContainer(container_->GetName()) == container_.get()) {
        (void)doc->WithdrawContainer(container_.get());
    }
}
