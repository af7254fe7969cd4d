#include "VekDrwProjectedUseEdgeInstanceExt.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwProjectedUseEdgeInstanceExt, VekMetaClass::KindDataExtension,
                        VekBaseUnknown::MetaObject(), VekTypeName::ProjectedGeometryMox,
                        VekTypeName::R21ProjectedGeometryMox)

namespace {

const VekUnicodeString PackageName = "SkmUseEdgePackage";
const VekUnicodeString TypeName = "R7ProjectedGeometrySet";

}  // namespace

VekUnicodeString VekDrwProjectedUseEdgeInstanceExt::GetTypeName() { return TypeName; }
VekUnicodeString VekDrwProjectedUseEdgeInstanceExt::GetPackageName() { return PackageName; }
