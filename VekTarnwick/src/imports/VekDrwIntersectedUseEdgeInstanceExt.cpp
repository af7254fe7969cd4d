#include "VekDrwIntersectedUseEdgeInstanceExt.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwIntersectedUseEdgeInstanceExt, VekMetaClass::KindDataExtension,
                        VekBaseUnknown::MetaObject(), VekTypeName::IntersectedGeometryMox,
                        VekTypeName::R21IntersectedGeometryMox)

namespace {

const VekUnicodeString PackageName = "SkmUseEdgePackage";
const VekUnicodeString TypeName = "R7IntersectedGeometrySet";

}  // namespace

VekUnicodeString VekDrwIntersectedUseEdgeInstanceExt::GetTypeName() { return TypeName; }
VekUnicodeString VekDrwIntersectedUseEdgeInstanceExt::GetPackageName() { return PackageName; }
