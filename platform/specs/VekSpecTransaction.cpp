#include "VekSpecTransaction.h"

#include "VekAssert.h"

VekSpecTransaction::VekSpecTransaction(VekDocument* document, std::string name)
    : document_(document), name_(std::move(name)) {}

VekSpecTransaction::~VekSpecTransaction() { records_.clear(); }

HRESULT VekSpecTransaction::Register(VekSpecModification* record) {
    VEK_ENSURE_POINTER(record, E_INVALIDARG);
    if (!open_) return E_ACCESSDENIED;
    records_.emplace_back(record);
    return S_OK;
}

void VekSpecTransaction::UndoAll() {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) (*it)->WSUndo();
}

void VekSpecTransaction::RedoAll() {
    for (auto& r : records_) r->WSRedo();
}

void VekSpecTransaction::Discard() {
    for (auto& r : records_) r->DiscardModification();
    records_.clear();
}
