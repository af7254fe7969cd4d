#include "VekSpecObjectExt.h"

#include <algorithm>

#include "VekAssert.h"
#include "VekClass.h"
#include "VekContainer.h"
#include "VekFeature.h"
#include "VekIAlias.h"
#include "VekIBuild.h"
#include "VekMfErrUpdate.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekSpecObjectExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekSpecs")

VekFeature* VekSpecObjectExt::Feature() const { return VekFeature::FromUnknown(GetOwner()); }

namespace {

// Clears the re-entry flag however the update ends.
class UpdateScope {
public:
    explicit UpdateScope(VekFeature* f) : f_(f) {}
    ~UpdateScope() { VekSpecModeler::EndUpdate(f_); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    VekFeature* f_;
};

}  // namespace

HRESULT VekSpecObjectExt::Update(VekISpecObject_var) {
    VekFeature* f = Feature();
    if (f == nullptr || f->IsDeleted()) return S_FALSE;
    VekBaseUnknown_var keep(static_cast<VekBaseObject*>(f));
    if (!VekSpecModeler::BeginUpdate(f)) {
        VekMfErrUpdate error("Update cycle through " + std::string(f->GetLookupType()->Name()));
        error.SetAssociatedFeature(static_cast<VekBaseObject*>(f));
        VekSpecModeler::SetUpdateError(f, &error);
        throw error;
    }
    UpdateScope scope(f);
    if (f->IsUpToDateFlag()) return S_OK;
    try {
        VekSpecModeler::UpdateInputs(f);
        const HRESULT built = Build();
        if (FAILED(built)) return built;
    } catch (const VekMfErrUpdate& error) {
        // The failing feature keeps the error; so does every feature the error passes through on its way out.
        if (f->GetUpdateError() == nullptr) VekSpecModeler::SetUpdateError(f, &error);
        throw;
    }
    VekSpecModeler::FinishUpdate(f);
    return S_OK;
}

HRESULT VekSpecObjectExt::Build() {
    VekIBuild_var build(GetOwner());
    return build ? build->Build() : S_OK;
}

bool VekSpecObjectExt::IsUpToDate(VekISpecObject_var) {
    VekFeature* f = Feature();
    return f != nullptr && f->IsUpToDateFlag();
}

void VekSpecObjectExt::SetUpToDate(bool upToDate) { VekSpecModeler::SetUpToDateFlag(Feature(), upToDate); }

void VekSpecObjectExt::remove(int context) {
    if (FAILED(VekSpecModeler::Delete(Feature(), context))) VEK_ASSERT_BOOL("");
}

VekISpecObject_var VekSpecObjectExt::GetFather() {
    VekFeature* f = Feature();
    if (f == nullptr || f->GetFather() == nullptr) return nullptr;
    return VekISpecObject_var(static_cast<VekBaseObject*>(f->GetFather()));
}

VekIContainer_var VekSpecObjectExt::GetFeatContainer() {
    VekFeature* f = Feature();
    if (f == nullptr || f->GetContainer() == nullptr) return nullptr;
    return VekIContainer_var(static_cast<VekIContainer*>(f->GetContainer()));
}

VekString VekSpecObjectExt::GetType() {
    VekFeature* f = Feature();
    return f ? VekString(f->GetLookupType()->Name()) : VekString();
}

bool VekSpecObjectExt::IsAKindOfType(const char* lateType) {
    VekFeature* f = Feature();
    if (f == nullptr || lateType == nullptr) return false;
    for (const VekMetaClass* t = f->GetLookupType(); t != nullptr; t = t->SuperType())
        if (t->Name() == lateType) return true;
    return false;
}

VekUnicodeString VekSpecObjectExt::GetName() {
    VekFeature* f = Feature();
    return f ? f->GetName() : VekUnicodeString();
}

HRESULT VekSpecObjectExt::SetName(const VekUnicodeString& name) { return VekSpecModeler::Rename(Feature(), name); }

VekUnicodeString VekSpecObjectExt::GetDisplayName() {
    VekIAlias_var alias(GetOwner());
    if (alias) return alias->GetAlias();
    VekFeature* f = Feature();
    if (f == nullptr) return VekUnicodeString();
    return f->GetName().IsEmpty() ? VekUnicodeString(f->GetLookupType()->Name()) : f->GetName();
}

int VekSpecObjectExt::GetTimeStamp() {
    VekFeature* f = Feature();
    return f ? f->GetTimeStamp() : 0;
}

HRESULT VekSpecObjectExt::ListPointing(const char* interfaceName, VekListValVekISpecObject_var& out) {
    VekFeature* f = Feature();
    if (f == nullptr) return E_UNEXPECTED;
    const VekMetaClass* itf = nullptr;
    if (interfaceName != nullptr && *interfaceName != '\0') {
        itf = fct_FindMetaObject(interfaceName);
        if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) return E_INVALIDARG;
    }
    for (VekFeature* p : f->PointingFeatures()) {
        if (p->IsDeleted()) continue;
        if (itf != nullptr) {
            void* any = nullptr;
            if (FAILED(p->QueryInterface(itf->Iid(), &any)) || any == nullptr) continue;
            static_cast<VekBaseUnknown*>(any)->Release();
        }
        out.Append(VekISpecObject_var(static_cast<VekBaseObject*>(p)));
    }
    return S_OK;
}
