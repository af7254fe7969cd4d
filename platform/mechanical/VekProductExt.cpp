#include "VekProductExt.h"

#include "VekAssert.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

VEK_DEFINE_CLASS(VekProductExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ASMPRODUCT, "VekMechanical")

namespace {
constexpr const char* ChildrenAttr = "VekChildren";
}

bool VekPrdIsItARootProduct(VekIProduct* product) {
    if (product == nullptr || product->IsNull()) return false;
    VekIProduct_var father;
    return product->GetFatherProduct(father) == S_FALSE;
}

VekUnicodeString VekProductExt::GetPartNumber() {
    VekISpecObject_var self(GetOwner());
    return self ? self->GetName() : VekUnicodeString();
}

HRESULT VekProductExt::GetFatherProduct(VekIProduct_var& father) {
    VekISpecObject_var self(GetOwner());
    VekISpecObject_var up = self ? self->GetFather() : nullptr;
    father = up ? VekIProduct_var(up) : nullptr;
    return father ? S_OK : S_FALSE;
}

HRESULT VekProductExt::AddProduct(const VekUnicodeString& name, VekIProduct** child) {
    VEK_ENSURE_POINTER(child, E_INVALIDARG);
    *child = nullptr;
    VekOsmSUHandler handler(VekTypeName::ASMPRODUCT, "", VekCatalogName::VekHost);
    VekISpecObject_var made;
    if (FAILED(handler.Instanciate(made, GetOwner(), name)) || !made) return E_FAIL;
    if (FAILED(VekSpecAttrByName::Append(GetOwner(), ChildrenAttr, made.get()))) {
        (void)VekSpecObjServices::Delete(made.get());
        VEK_ASSERT_MSG("Cannot hold the child product");
        return E_FAIL;
    }
    VekIProduct_var product(made);
    if (!product) return E_FAIL;
    *child = product.Detach();
    return S_OK;
}

HRESULT VekProductExt::ListChildren(VekListValVekBaseUnknown_var& children) {
    VekListValVekISpecObject_var all;
    const HRESULT rc = VekSpecAttrByName::GetFeatures(GetOwner(), ChildrenAttr, all);
    if (FAILED(rc)) return rc;
    for (const auto& c : all) {
        VekIProduct_var product(c);
        if (product) children.Append(VekBaseUnknown_var(product.get()));
    }
    return S_OK;
}
