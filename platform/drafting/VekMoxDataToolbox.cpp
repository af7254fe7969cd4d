/*
 * Finds and creates the layout data of a part document: the layout container, the 3D reference and
 * the layout proxy. Each call starts from some object, goes to its document through DocumentOf and
 * from there to a container, so the class keeps no state of its own. Results go out through
 * pointers that carry a reference the caller must release. S_FALSE stands for an ordinary absence
 * or an existing proxy, so callers have to tell it from S_OK.
 */
#include "VekMoxDataToolbox.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekFeature.h"
#include "VekIDftStandard.h"
#include "VekILinkableObject.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

namespace {

// The object may be the document itself, which is tried first, or something linkable inside one.
// Null means null input or no document found.
VekDocument* DocumentOf(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    if (VekDocument* d = VekDocument::FromUnknown(object)) return d;
    VekILinkableObject_var linkable(object);
    return linkable ? linkable->GetDocument() : nullptr;
}

// Null covers both an object without a document and a document without a part container; the
// callers turn it into their own error code.
VekContainer* PartContainerOf(VekBaseUnknown* object) {
    VekDocument* d = DocumentOf(object);
    return d ? d->FindContainer(VekDocument::PartContainerType) : nullptr;
}

// The sub-containers every layout container holds.
constexpr const char* SubContainers[] = {"VekMoxGeometryCont", "VekMoxAnnotationCont", "VekMoxDisplayCont"};
constexpr const char* DefaultFormats = "A4;A3;A2;A1;A0";

}  // namespace

HRESULT VekMoxDataToolbox::CreateContainer(VekBaseUnknown* part, VekIContainer** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VekDocument* doc = DocumentOf(part);
    VEK_ENSURE(doc != nullptr && doc->FindContainer(VekDocument::PartContainerType) != nullptr,
               "The object is not in a part document", E_INVALIDARG);
    // Checked before anything is created, so a refused second call leaves the document as it was.
    if (doc->FindContainer(ContainerType) != nullptr) return E_FAIL;
    VekContainer* container = nullptr;
    if (FAILED(doc->CreateContainer(ContainerType, ContainerType, &container)) || container == nullptr) return E_FAIL;
    // Takes over the reference that came with the creation, so it is released on every way out,
    // the failing one below included. The caller's pointer gets a separate reference at the end.
    VekVar<VekContainer> held = VekVar<VekContainer>::Adopt(container);
    for (const char* type : SubContainers) {
        VekContainer* sub = nullptr;
        if (SUCCEEDED(container->CreateSubContainer(type, type, &sub)) && sub) sub->Release();
    }
    VekOsmSUHandler handler("DftStandard", "", "VekDrafting.feat");
    VekISpecObject_var standard;
    VEK_ENSURE(
        SUCCEEDED(handler.Instanciate(standard, static_cast<VekIContainer*>(container), StandardName)) && standard,
        "No drafting standard for the layout container", E_FAIL);
    (void)VekSpecAttrByName::SetString(standard.get(), "StandardName", StandardName);
    // The format names and naming strategy are extras: a standard without this interface skips
    // them and the call still succeeds.
    VekIDftStandard_var std(standard);
    if (std) {
        (void)VekSpecAttrByName::SetString(standard.get(), "FormatNames", DefaultFormats);
        (void)std->SetIntegerParameter("ViewsSet.NamingStrategy", 0);
    }
    *out = VekIContainer_var(static_cast<VekIContainer*>(container)).Detach();
    return S_OK;
}

HRESULT VekMoxDataToolbox::GetContainer(VekBaseUnknown* part, VekIContainer** out, void*) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    VekDocument* doc = DocumentOf(part);
    VEK_ENSURE(doc != nullptr, "The object is not in a document", E_INVALIDARG);
    // This pointer is borrowed and not released here; the reference handed to the caller is made
    // by the VekIContainer_var and given away by Detach.
    VekContainer* container = doc->FindContainer(ContainerType);
    if (container == nullptr) return S_FALSE;
    *out = VekIContainer_var(static_cast<VekIContainer*>(container)).Detach();
    return S_OK;
}

HRESULT VekMoxDataToolbox::Get3DReferenceFeature(VekBaseUnknown* layout, VekISpecObject** out, int* layoutType) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VekContainer* part = PartContainerOf(layout);
    if (part == nullptr) return E_FAIL;
    VekListValVekBaseUnknown_var members;
    (void)part->ListMembers("VekISpecObject", members);
    // The part feature first; else the root product.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& m : members) {
            VekISpecObject_var spec(m);
            if (!spec) continue;
            // All members are tried as a part before any is tried as a product: with a root
            // product listed ahead of the part, pass 0 still returns the part. A product that has
            // a father is not the root and is passed over.
            const bool match = pass == 0 ? spec->IsAKindOfType(VekTypeName::MechanicalPart)
                                         : spec->IsAKindOfType(VekTypeName::ASMPRODUCT) && !spec->GetFather();
            if (!match) continue;
            // The pass number is also the layout type, 0 for a part and 1 for a product. The
            // pointer may be null when the caller does not need it.
            if (layoutType) *layoutType = pass;
            *out = spec.Detach();
            return S_OK;
        }
    return E_FAIL;
}

HRESULT VekMoxDataToolbox::Get3DReferenceCont(VekBaseUnknown* container, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VekContainer* part = PartContainerOf(container);
    if (part == nullptr) return E_FAIL;
    const HRESULT rc = part->QueryInterface(iid, out);
    return SUCCEEDED(rc) && *out ? S_OK : E_FAIL;
}

HRESULT VekMoxDataToolbox::CreateLayoutProxy(VekBaseUnknown* layout, VekBaseUnknown* part) {
    VekContainer* container = PartContainerOf(part);
    // Since container is not null here, a layout without a part container fails the comparison
    // too.
    VEK_ENSURE(layout != nullptr && container != nullptr && PartContainerOf(layout) == container,
               "The layout and the part are not of one part document", E_INVALIDARG);
    VekISpecObject* existing = nullptr;
    // Compared with S_OK on purpose: S_FALSE also counts as success under SUCCEEDED, and existing
    // would then be null at the Release.
    if (GetLayoutProxy(part, &existing) == S_OK) {
        existing->Release();
        return S_FALSE;
    }
    VekOsmSUHandler handler(VekTypeName::LayoutProxy, "", VekCatalogName::VekHost);
    VekISpecObject_var proxy;
    return SUCCEEDED(handler.Instanciate(proxy, static_cast<VekIContainer*>(container), "")) && proxy ? S_OK : E_FAIL;
}

HRESULT VekMoxDataToolbox::GetLayoutProxy(VekBaseUnknown* object, VekISpecObject** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VekContainer* part = PartContainerOf(object);
    if (part == nullptr) return E_FAIL;
    VekListValVekBaseUnknown_var members;
    (void)part->ListMembers("VekISpecObject", members);
    for (const auto& m : members) {
        VekISpecObject_var spec(m);
        // The first match in member order wins.
        if (spec && spec->IsAKindOfType(VekTypeName::LayoutProxy)) {
            *out = spec.Detach();
            return S_OK;
        }
    }
    return S_FALSE;
}
