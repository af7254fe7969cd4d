#include "VekTuvRelationExt.h"

#include "VekAssert.h"
#include "VekFeature.h"
#include "VekIDrwRelation.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekTuvRelationExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTuvRelationExt::TypeName, "VekKnowledge")

namespace {

constexpr const char* InputAttr = "TuvInput";
constexpr const char* OutputAttr = "TuvOutput";
constexpr const char* ActivityAttr = "TuvActivity";

}  // namespace

HRESULT VekTuvRelationExt::GetInput(VekBaseUnknown_var& input) {
    input = VekSpecAttrByName::GetLink(GetOwner(), InputAttr);
    return input ? S_OK : S_FALSE;
}

HRESULT VekTuvRelationExt::GetOutput(VekBaseUnknown_var& output) {
    output = VekSpecAttrByName::GetLink(GetOwner(), OutputAttr);
    return output ? S_OK : S_FALSE;
}

bool VekTuvRelationExt::IsActive() {
    bool active = false;
    (void)VekSpecAttrByName::GetBool(GetOwner(), ActivityAttr, active);
    return active;
}

HRESULT VekTuvRelationExt::SetActive(bool active) {
    const HRESULT rc = VekSpecAttrByName::SetBool(GetOwner(), ActivityAttr, active);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekTuvRelationExt::Restore() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    VekIDrwRelation_var controlled(f && f->GetFather() ? static_cast<VekBaseObject*>(f->GetFather()) : nullptr);
    VEK_ENSURE(controlled, "The knowledge relation controls no relation", E_FAIL);
    VekBaseUnknown_var positioned, reference;
    VEK_ENSURE(controlled->GetViews(positioned, reference) == S_OK, "The controlled relation ties no views", E_FAIL);
    HRESULT rc = VekSpecAttrByName::SetLink(GetOwner(), InputAttr, reference.get());
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetLink(GetOwner(), OutputAttr, positioned.get());
    if (SUCCEEDED(rc)) rc = SetActive(true);
    return FAILED(rc) ? rc : S_OK;
}
