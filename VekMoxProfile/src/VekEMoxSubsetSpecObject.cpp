/*
 * Passes an update first to one of two managers attached to the subset's sketch, then to the base
 * class. Statuses from the sketch lookup and the managers are dropped, so the caller sees the base
 * update's result alone.
 */
#include "VekEMoxSubsetSpecObject.h"

#include "VekEnvironment.h"
#include "VekISMSolveUnits.h"
#include "VekISketchElement.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetYELT.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetSpecObject, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::SubsetMox)

namespace {

// Read once per process: the answer holds for the rest of it.
bool SolveThroughTheSolveManager() {
    static const bool set = VekGetEnv("VEK_UPCY_SUT");
    return set;
}

// Null both when the attribute holds nothing and when reading it gives no feature, so callers need
// one test.
VekISpecObject_var FeatureOf(VekISpecAttrAccess* access, VekISpecAttrKey* key) {
    if (!access->TestAttributeValue(key)) return nullptr;
    VekISpecObject_var feature;
    (void)access->GetSpecObject(key, VekOut<VekISpecObject>(feature));
    return feature;
}

}  // namespace

HRESULT VekEMoxSubsetSpecObject::Update(VekISpecObject_var context) {
    const bool solve = SolveThroughTheSolveManager();
    VekISketchElement_var element(GetOwner());
    VekISpecAttrAccess_var sketch;
    if (element) (void)element->GetSketch(IID_VekISpecAttrAccess, VekOut(sketch));
    // The flag alone picks the branch: with it set and no solve manager on the sketch, the output
    // manager is not tried instead, and the base update still runs.
    if (sketch && solve) {
        VekISMSolveUnits_var solver(FeatureOf(sketch.get(), VekKeySetYELT::GetKeySketchSolveManager()));
        if (solver) {
            VekListValVekBaseUnknown_var units;
            units.Append(VekBaseUnknown_var(GetOwner()));
            (void)solver->UpdateSolveUnits(units);
        }
    } else if (sketch) {
        VekISpecObject_var manager = FeatureOf(sketch.get(), VekKeySetYELT::GetKeySketchOutputManager());
        if (manager) (void)manager->Update(context);
    }
    return VekSpecObjectExt::Update(context);
}
