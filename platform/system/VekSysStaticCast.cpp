#include "VekSysStaticCast.h"

VekExtension* VekSysStaticCastExtension(VekBaseUnknown* object, const VekMetaClass* classMeta) {
    if (object == nullptr || classMeta == nullptr) return nullptr;
    VekBaseObject* impl = VekBaseObject::FromUnknown(object);
    return impl != nullptr ? impl->FindExtensionOfKind(classMeta) : nullptr;
}
