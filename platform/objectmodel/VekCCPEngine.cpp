/*
 * Drives the clipboard protocol of whichever container the objects belong to, without copying or
 * deleting anything itself. Copy and Delete share one path: SourceOf finds the single container
 * and its first format, the container widens or narrows the boundary, and that boundary goes to
 * Extract or Remove. Cut chains the two, and Paste matches formats between the clipboard's
 * container and the receiving one. No state is kept between calls, so the clipboard document
 * carries everything from a copy to a paste.
 */
#include "VekCCPEngine.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekIContainer.h"
#include "VekICutAndPastable.h"
#include "VekILinkableObject.h"
#include "VekPathElement.h"

namespace {

// A display path is resolved through its last element, recursively, and a container answers
// itself; other objects must answer VekILinkableObject. The path test comes first so that a path
// stands for what it points at.
VekContainer* ContainerOf(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    if (VekPathElement* path = VekPathElement::FromUnknown(object)) return ContainerOf(path->GetLast().get());
    if (VekContainer* c = VekContainer::FromUnknown(object)) return c;
    VekILinkableObject_var linkable(object);
    return linkable ? linkable->GetContainer() : nullptr;
}

// The one container that holds every object, with its protocol and first format of the list asked.
struct Source {
    VekICutAndPastable_var ccp;
    const VekFormat* format = nullptr;
};

HRESULT SourceOf(const VekListValVekBaseUnknown_var& objects, bool removal, Source& source) {
    VEK_ENSURE(objects.Size() > 0, "Nothing selected", E_INVALIDARG);
    VekContainer* container = nullptr;
    for (const VekBaseUnknown_var& o : objects) {
        VekContainer* c = ContainerOf(o.get());
        // The first object fixes the container and each later one must match it: objects from
        // containers A, A, B fail at the third, before any protocol call.
        VEK_ENSURE(c != nullptr && (container == nullptr || c == container), "The objects are not in one container",
                   E_INVALIDARG);
        container = c;
    }
    source.ccp = VekICutAndPastable_var(static_cast<VekIContainer*>(container));
    VEK_ENSURE_HANDLE(source.ccp, E_FAIL);
    VekListOfFormat formats;
    (void)(removal ? source.ccp->ListRemoveFormats(formats) : source.ccp->ListExtractFormats(formats));
    VEK_ENSURE(!formats.empty(), "The container offers no format", E_FAIL);
    source.format = formats.front();
    return S_OK;
}

}  // namespace

HRESULT VekCCPEngine::Copy(const VekListValVekBaseUnknown_var& objects, VekVar<VekDocument>& clipboard) {
    clipboard = nullptr;
    Source source;
    const HRESULT rc = SourceOf(objects, false, source);
    if (FAILED(rc)) return rc;
    // The protocol edits the boundary in place, so it works on a duplicate and the caller's
    // selection stays as it was.
    VekListValVekBaseUnknown_var boundary = objects;
    if (source.ccp->BoundaryExtract(boundary, nullptr, source.format) == 0) return S_FALSE;
    VekBaseUnknown_var extracted = source.ccp->Extract(boundary, source.format);
    VekDocument* doc = VekDocument::FromUnknown(extracted.get());
    VEK_ENSURE(doc != nullptr, "The extraction made no clipboard", E_FAIL);
    clipboard = VekVar<VekDocument>(doc);
    return S_OK;
}

HRESULT VekCCPEngine::Delete(const VekListValVekBaseUnknown_var& objects) {
    Source source;
    const HRESULT rc = SourceOf(objects, true, source);
    if (FAILED(rc)) return rc;
    VekListValVekBaseUnknown_var boundary = objects;
    if (source.ccp->BoundaryRemove(boundary, nullptr, source.format) == 0) return S_FALSE;
    return source.ccp->Remove(boundary, source.format) == 1 ? S_OK : S_FALSE;
}

HRESULT VekCCPEngine::Cut(const VekListValVekBaseUnknown_var& objects, VekVar<VekDocument>& clipboard) {
    const HRESULT copied = Copy(objects, clipboard);
    // S_FALSE stops here too, so nothing is deleted that did not reach the clipboard. Deletion
    // then starts again from the selection, not from the extracted boundary. S_FALSE with a filled
    // clipboard means the copy was made but nothing was removed.
    if (copied != S_OK) return copied;
    return Delete(objects);
}

VekContainer* VekCCPEngine::ClipboardContainer(VekDocument* clipboard) {
    if (clipboard == nullptr) return nullptr;
    std::vector<VekContainer*> containers = clipboard->ListContainers();
    return containers.empty() ? nullptr : containers.front();
}

HRESULT VekCCPEngine::Paste(VekDocument* clipboard, const VekListValVekBaseUnknown_var& targets,
                            VekListValVekBaseUnknown_var& pasted, VekBaseUnknown* container) {
    pasted.RemoveAll();
    VEK_ENSURE_POINTER(clipboard && clipboard->IsClipboard(), E_INVALIDARG);
    VekContainer* from = ClipboardContainer(clipboard);
    VEK_ENSURE_POINTER(from, E_INVALIDARG);
    // An explicit container wins over the targets. The list counts from 1, so index 1 is the first
    // target.
    VekContainer* into =
        container ? ContainerOf(container) : (targets.Size() > 0 ? ContainerOf(targets[1].get()) : nullptr);
    VEK_ENSURE(into != nullptr, "No container to paste into", E_INVALIDARG);
    VekICutAndPastable_var source(static_cast<VekIContainer*>(from));
    VekICutAndPastable_var target(static_cast<VekIContainer*>(into));
    VEK_ENSURE_HANDLE(source && target, E_FAIL);
    VekListOfFormat offered, accepted;
    (void)source->ListExtractFormats(offered);
    (void)target->ListPasteFormats(accepted);
    const VekFormat* format = nullptr;
    // The clipboard's order decides: with X, Y offered and Y, X accepted, the format is X. The
    // outer loop stops at the first offered format that finds a match.
    for (const VekFormat* f : offered) {
        for (const VekFormat* a : accepted)
            if (a->IsEqual(f)) format = f;
        if (format) break;
    }
    VEK_ENSURE(format != nullptr, "No format the container accepts", E_FAIL);
    VekListValVekBaseUnknown_var objects;
    (void)from->ListMembers("", objects);
    VekListValVekBaseUnknown_var aimed = targets;
    // Without targets the container receives null instead of an empty list.
    pasted = target->Paste(objects, targets.Size() > 0 ? &aimed : nullptr, format);
    return pasted.Size() > 0 ? S_OK : S_FALSE;
}
