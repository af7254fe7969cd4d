#include "VekSpecTransaction.h"

#include "VekAssert.h"
#include "VekExceptionScope.h"

VekSpecTransaction::VekSpecTransaction(VekDocument* document, std::string name)
    : document_(document), name_(std::move(name)) {}

VekSpecTransaction::~VekSpecTransaction() { records_.clear(); }

HRESULT VekSpecTransaction::Register(VekSpecModification* record) {
    VEK_ENSURE_POINTER(record, E_INVALIDARG);
    if (!open_) return E_ACCESSDENIED;
    records_.emplace_back(record);
    return S_OK;
}

// A record's hooks reach outside code (component states, their listeners): whatever one throws, the records after
// it are still replayed, so the step is never left half applied; the first exception goes on at the end.
void VekSpecTransaction::UndoAll() {
    VekFirstException failure;
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) failure.Run([&] { (*it)->WSUndo(); });
    failure.Rethrow();
}

void VekSpecTransaction::RedoAll() {
    VekFirstException failure;
    for (auto& r : records_) failure.Run([&] { r->WSRedo(); });
    failure.Rethrow();
}

void VekSpecTransaction::Discard() {
    for (auto& r : records_) r->DiscardModification();
    records_.clear();
}
