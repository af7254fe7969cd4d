/*
 * Judges a container by its document's state.
 */
#include "VekIsContainerBeingClosed.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"

HRESULT VekIsContainerBeingClosed(VekBaseUnknown* container) {
    VEK_ENSURE_POINTER(container, E_INVALIDARG);
    VekContainer* c = VekContainer::FromUnknown(container);
    VEK_ENSURE(c != nullptr, "not a container", E_INVALIDARG);
    VekDocument* doc = c->GetDocument();
    // The null test comes first because IsClosed is called on the pointer; no document counts as
    // closed.
    return doc == nullptr || doc->IsClosed() ? S_OK : S_FALSE;
}
