/*
 * Hands one interface of the layout root to a caller that names it by string. The asking object is
 * vetted first, then the root is taken from the weak cache or searched again, and last the name is
 * resolved and queried on the root. The list grows by one entry on S_OK and stays as it was on
 * failure.
 */
#include "VekEMoxContParmProvider.h"

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekDftModelToolbox.h"
#include "VekIProduct.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxContParmProvider, VekMetaClass::KindDataExtension, VekIParmProvider::MetaObject(),
                        VekTypeName::VekMoxCont)

HRESULT VekEMoxContParmProvider::AppendProvidedObjects(const char* interfaceName, VekListValVekBaseUnknown_var* list,
                                                       VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    VEK_ENSURE_POINTER(list, E_UNEXPECTED);
    VekBaseObject* impl = VekBaseObject::FromUnknown(object);
    const VekMetaClass* type = impl ? impl->GetLookupType() : nullptr;
    const VekMetaClass* partType = VekFindLateType(VekTypeName::MechanicalPart);
    const VekMetaClass* productType = VekFindLateType(VekTypeName::ASMPRODUCT);
    // The null test matters: if a late type were not found, a null type would compare equal to it
    // and pass.
    VEK_ENSURE(type != nullptr && (type == partType || type == productType), "iObj is not available", E_FAIL);
    if (type == productType) {
        VekIProduct_var product(object);
        VEK_ENSURE_HANDLE(product, E_UNEXPECTED);
        if (!VekPrdIsItARootProduct(product.get())) return E_FAIL;
    }
    VekBaseUnknown_var root = root_.Get();
    // A root deleted in a transaction lives on in its undo record, but it is no layout any more.
    if (!root || root->IsNull()) {
        root = nullptr;
        if (FAILED(VekDftModelToolbox::FindDrawing(GetOwner(), IID_VekBaseUnknown, VekOut(root)))) root = nullptr;
        // Stored even when the search failed: root_ is then null and the next call searches again.
        root_ = root.get();
    }
    VEK_ENSURE_HANDLE(root, E_UNEXPECTED);
    const VekMetaClass* itf = interfaceName ? fct_FindMetaObject(interfaceName) : nullptr;
    // A null name, an unknown one and the name of a class that is no interface all end here.
    if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) return E_FAIL;
    VekBaseUnknown_var answer;
    const HRESULT rc = root->QueryInterface(itf->Iid(), VekOut(answer));
    if (FAILED(rc) || !answer) return E_FAIL;
    list->Append(answer);
    return S_OK;
}
