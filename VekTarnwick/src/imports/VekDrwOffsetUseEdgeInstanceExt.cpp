#include "VekDrwOffsetUseEdgeInstanceExt.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwOffsetUseEdgeInstanceExt, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::OffsetGeometryMox)

namespace {

const VekUnicodeString PackageName = "SkmUseEdgePackage";
const VekUnicodeString TypeName = "OffsetGeometrySet";

}  // namespace

VekUnicodeString VekDrwOffsetUseEdgeInstanceExt::GetTypeName() { return TypeName; }
VekUnicodeString VekDrwOffsetUseEdgeInstanceExt::GetPackageName() { return PackageName; }
