/*
 * Gives a silhouette use-edge a fixed type name and package name, the same for both layout types
 * the class is registered on.
 */
#include "VekDrwSilhouetteUseEdgeInstanceExt.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwSilhouetteUseEdgeInstanceExt, VekMetaClass::KindDataExtension,
                        VekBaseUnknown::MetaObject(), VekTypeName::SilhouetteGeometryMox,
                        VekTypeName::R21SilhouetteGeometryMox)

namespace {

// The getters return by value, so callers never hold a reference into these constants.
const VekUnicodeString PackageName = "SkmUseEdgePackage";
const VekUnicodeString TypeName = "R6SilhouetteGeometrySet";

}  // namespace

VekUnicodeString VekDrwSilhouetteUseEdgeInstanceExt::GetTypeName() { return TypeName; }
VekUnicodeString VekDrwSilhouetteUseEdgeInstanceExt::GetPackageName() { return PackageName; }
