/*
 * Passes a feature's removal to VekSpecModeler::Delete and asserts on failure; S_FALSE, given for
 * a deletion already under way, is no failure.
 */
#include "VekSpecLifeCycleObjectExt.h"

#include "VekAssert.h"
#include "VekClass.h"
#include "VekFeature.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekSpecLifeCycleObjectExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(),
                 "VekSpecFeature", "VekSpecs")

void VekSpecLifeCycleObjectExt::remove(int context) {
    if (FAILED(VekSpecModeler::Delete(VekFeature::FromUnknown(GetOwner()), context))) VEK_ASSERT_BOOL("");
}
