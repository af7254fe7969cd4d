#include "VekTuvFeature.h"

#include <vector>

#include "VekFeature.h"

VEK_DEFINE_CLASS(VekTuvFeature, VekMetaClass::KindFreeStanding, VekBaseUnknown::MetaObject(), "VekNull", "VekKnowledge")

VekUnicodeString VekTuvFeature::TypeOfFeature() {
    VekFeature* feature = VekFeature::FromUnknown(GetOwner());
    return feature ? VekUnicodeString(feature->GetLookupType()->Name()) : VekUnicodeString();
}

VekUnicodeString VekTuvFeature::GetVariableName() {
    VekFeature* feature = VekFeature::FromUnknown(GetOwner());
    return feature ? feature->GetName() : VekUnicodeString();
}

VekUnicodeString VekTuvFeature::GetPathName() {
    std::vector<const VekFeature*> chain;
    for (const VekFeature* f = VekFeature::FromUnknown(GetOwner()); f != nullptr; f = f->GetFather())
        chain.push_back(f);
    VekUnicodeString path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path.Append("/");
        path.Append((*it)->GetName().str());
    }
    return path;
}
