/*
 * Finds an object's container, directly or through its linkable interface, and asks that
 * container's document whether it is a clipboard.
 */
#include "VekSpecIsClipSource.h"

#include "VekContainer.h"
#include "VekDocument.h"
#include "VekILinkableObject.h"

bool VekSpecIsClipSource(VekBaseUnknown* object) {
    if (object == nullptr) return false;
    VekContainer* container = VekContainer::FromUnknown(object);
    if (container == nullptr) {
        VekILinkableObject_var linkable(object);
        container = linkable ? linkable->GetContainer() : nullptr;
    }
    // Without a container or a document the answer is false.
    VekDocument* doc = container ? container->GetDocument() : nullptr;
    return doc != nullptr && doc->IsClipboard();
}
