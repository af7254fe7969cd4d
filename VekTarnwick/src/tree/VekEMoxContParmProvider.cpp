#include "VekEMoxContParmProvider.h"

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekDftModelToolbox.h"
#include "VekIProduct.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxContParmProvider, VekMetaClass::KindDataExtension, VekIParmProvider::MetaObject(),
                        "VekMoxCont")

HRESULT VekEMoxContParmProvider::AppendProvidedObjects(const char* interfaceName, VekListValVekBaseUnknown_var* list,
                                                       VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    VEK_ENSURE_POINTER(list, E_UNEXPECTED);
    auto* impl = dynamic_cast<VekBaseObject*>(object->GetImpl());
    const VekMetaClass* type = impl ? impl->GetLookupType() : nullptr;
    const VekMetaClass* partType = VekFindLateType("MechanicalPart");
    const VekMetaClass* productType = VekFindLateType("ASMPRODUCT");
    VEK_ENSURE(type != nullptr && (type == partType || type == productType), "iObj is not available", E_FAIL);
    if (type == productType) {
        VekIProduct_var product(object);
        VEK_ENSURE_HANDLE(product, E_UNEXPECTED);
        if (!VekPrdIsItARootProduct(product.get())) return E_FAIL;
    }
    VekBaseUnknown_var root = root_.Get();
    if (!root) {
        void* found = nullptr;
        if (SUCCEEDED(VekDftModelToolbox::FindDrawing(GetOwner(), IID_VekBaseUnknown, &found)) && found != nullptr)
            root = VekBaseUnknown_var::Adopt(static_cast<VekBaseUnknown*>(found));
        root_ = root.get();
    }
    VEK_ENSURE_HANDLE(root, E_UNEXPECTED);
    const VekMetaClass* itf = interfaceName ? fct_FindMetaObject(interfaceName) : nullptr;
    if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) return E_FAIL;
    void* answer = nullptr;
    if (FAILED(root->QueryInterface(itf->Iid(), &answer)) || answer == nullptr) return E_FAIL;
    list->Append(VekBaseUnknown_var::Adopt(static_cast<VekBaseUnknown*>(answer)));
    return S_OK;
}
