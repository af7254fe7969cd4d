/*
 * Turns the owning face into a persistent B-rep feature, from two contracts or from a flag word.
 * Both ways check their input first, pack it into one list of integers and hand it to
 * VekBRepFeatureExt::Make with a mode that tells how to read the list.
 */
#include "VekFaceFeaturizeExt.h"

#include "VekAssert.h"
#include "VekBRepFeatureExt.h"

VEK_DEFINE_CLASS(VekFaceFeaturizeExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Face",
                 "VekMechanical")

HRESULT VekFaceFeaturizeExt::Featurize(VekIMmiBRepFtrContract* classic, VekIMmiContractDynamic* dynamic,
                                       VekIMfBRep_var& brep) {
    // Reset before the checks, so that every refusal leaves a null result.
    brep = nullptr;
    VEK_ENSURE_POINTER(classic && dynamic, E_INVALIDARG);
    VekListOfInt dynamicValues, classicValues;
    (void)dynamic->RecordedValues(dynamicValues);
    (void)classic->RecordedValues(classicValues);
    // The statuses of RecordedValues are ignored, so the counts decide: a list that stayed empty
    // has size 0, not 11, and is refused.
    VEK_ENSURE_INT(dynamicValues.Size() == DynamicOptionCount, dynamicValues.Size(),
                   "The dynamic contract is not set up", E_INVALIDARG);
    VEK_ENSURE_INT(classicValues.Size() == ClassicOptionCount, classicValues.Size(),
                   "The classic contract is not set up", E_INVALIDARG);
    VekListOfInt options = dynamicValues;
    // The order is part of the stored form: eleven dynamic values, then two classic ones, thirteen
    // in all.
    for (int v : classicValues) options.Append(v);
    VekISpecObject_var made = VekBRepFeatureExt::Make(GetOwner(), VekBRepFeatureExt::ByContracts, options);
    if (!made) return E_FAIL;
    brep = made;
    // The handle is tested again because the feature must also answer VekIMfBRep.
    return brep ? S_OK : E_FAIL;
}

HRESULT VekFaceFeaturizeExt::Featurize(int flags, VekIMfBRep_var& brep) {
    brep = nullptr;
    // Only this bit is required; other flags may be set and are stored unchanged.
    VEK_ENSURE_INT((flags & MfPermanentBody) != 0, flags, "A featurized face must be permanent", E_INVALIDARG);
    VekListOfInt options;
    // The whole flag word is one entry, so a list made by flags has size 1.
    options.Append(flags);
    VekISpecObject_var made = VekBRepFeatureExt::Make(GetOwner(), VekBRepFeatureExt::ByFlags, options);
    if (!made) return E_FAIL;
    brep = made;
    return brep ? S_OK : E_FAIL;
}
