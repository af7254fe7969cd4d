/*
 * Compares where two objects lie, by top-level container or by document. The two services find the
 * document differently: the first through the feature's container, the second through the object's
 * linkable interface, so the second does not need a feature.
 */
#include "VekDbiDocumentServices.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekFeature.h"
#include "VekILinkableObject.h"

namespace {

// The top-level container holding a live feature; null otherwise.
VekContainer* LocationOf(VekBaseUnknown* object) {
    VekFeature* feature = VekFeature::FromUnknown(object);
    if (feature == nullptr || feature->IsDeleted()) return nullptr;
    VekContainer* container = feature->GetContainer();
    // Climbs to the container without a parent, so features in two sub-containers of one drawing
    // get the same location.
    while (container != nullptr && container->GetParentContainer() != nullptr)
        container = container->GetParentContainer();
    return container;
}

}  // namespace

HRESULT VekDbiDocumentServices::IsSameDrwLogicalLocation(VekBaseUnknown* a, VekBaseUnknown* b) {
    VEK_ENSURE_POINTER(a && b, E_INVALIDARG);
    VekContainer* first = LocationOf(a);
    VekContainer* second = LocationOf(b);
    VEK_ENSURE(first && second, "No logical location: not a live feature of a container", E_INVALIDARG);
    // Documents are compared before containers, so S_FALSE below can mean just one thing: two
    // containers of one document.
    VEK_ENSURE(first->GetDocument() == second->GetDocument(), "No logical location shared by two documents",
               E_INVALIDARG);
    return first == second ? S_OK : S_FALSE;
}

HRESULT VekDbiDocumentServices::IsSameDocument(VekBaseUnknown* first, VekBaseUnknown* second) {
    VEK_ENSURE_POINTER(first && second, E_INVALIDARG);
    VekILinkableObject_var a(first), b(second);
    VekDocument* docA = a ? a->GetDocument() : nullptr;
    VekDocument* docB = b ? b->GetDocument() : nullptr;
    if (docA == nullptr || docB == nullptr) return E_FAIL;
    return docA == docB ? S_OK : S_FALSE;
}
