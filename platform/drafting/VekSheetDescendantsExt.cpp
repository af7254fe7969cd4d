/*
 * Presents a sheet's two stored lists as one sequence of children counted from 1. The readers
 * rebuild that sequence from the attributes through one helper, so nothing is cached and a
 * position holds only until one of the lists changes. The filtered readers append to the caller's
 * list and do not clear it first.
 */
#include "VekSheetDescendantsExt.h"

#include "VekAssert.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekSheetDescendantsExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwSheet",
                 "VekDrafting")

VekListValVekBaseUnknown_var VekSheetDescendantsExt::Children() {
    // With 2 views and 2 make-ups, positions 1 and 2 are the views, 3 and 4 the make-ups.
    VekListValVekBaseUnknown_var all = VekSpecAttrByName::GetList(GetOwner(), VekAttrName::ViewList);
    all.Append(VekSpecAttrByName::GetList(GetOwner(), "MakeUpList"));
    return all;
}

HRESULT VekSheetDescendantsExt::Append(VekISpecObject*) { return VekNotImplemented(); }
HRESULT VekSheetDescendantsExt::Prepend(VekISpecObject*) { return VekNotImplemented(); }
HRESULT VekSheetDescendantsExt::AddChild(VekISpecObject*, int) { return VekNotImplemented(); }
HRESULT VekSheetDescendantsExt::RemoveChild(VekISpecObject*) { return VekNotImplemented(); }
HRESULT VekSheetDescendantsExt::ChangePosition(VekISpecObject*, int) { return VekNotImplemented(); }

int VekSheetDescendantsExt::GetPosition(VekISpecObject* child) {
    return child ? Children().Locate(VekBaseUnknown_var(child->GetImpl())) : 0;
}

HRESULT VekSheetDescendantsExt::GetChildAtPosition(int pos, VekISpecObject** child) {
    VEK_ENSURE_POINTER(child, E_INVALIDARG);
    *child = nullptr;
    const VekListValVekBaseUnknown_var all = Children();
    if (pos < 1 || pos > all.Size()) return E_INVALIDARG;
    *child = VekISpecObject_var(all[pos]).Detach();
    // The caller owns the reference handed out and must release it. Null here means that the entry
    // does not answer VekISpecObject.
    return *child ? S_OK : E_FAIL;
}

int VekSheetDescendantsExt::GetNumberOfChildren() { return Children().Size(); }

HRESULT VekSheetDescendantsExt::GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) {
    const VekMetaClass* itf = nullptr;
    // A null or empty name means no filter. An unknown name, or that of a class, is refused before
    // the caller's list is touched.
    if (interfaceName != nullptr && *interfaceName != '\0') {
        itf = fct_FindMetaObject(interfaceName);
        if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) return E_INVALIDARG;
    }
    for (const auto& child : Children()) {
        if (itf != nullptr) {
            void* answered = nullptr;
            if (FAILED(child->QueryInterface(itf->Iid(), &answered)) || answered == nullptr) continue;
            // Only the answer counts, so the reference that QueryInterface took is given back at
            // once.
            static_cast<VekBaseUnknown*>(answered)->Release();
        }
        out.Append(VekISpecObject_var(child));
    }
    return S_OK;
}

HRESULT VekSheetDescendantsExt::GetAllChildren(const char* interfaceName, VekListValVekISpecObject_var& out) {
    const HRESULT rc = GetDirectChildren(interfaceName, out);
    if (FAILED(rc)) return rc;
    // Goes down into children the filter left out as well, so a match below a non-matching view is
    // still found. Direct matches come first, then those below each child in turn.
    for (const auto& child : Children()) {
        VekIDescendants_var below(child);
        if (below) (void)below->GetAllChildren(interfaceName, out);
    }
    return S_OK;
}
