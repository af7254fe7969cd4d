#include "VekEMoxLayoutProxyType.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxLayoutProxyType, VekMetaClass::KindStatelessExtension, VekIZandorProxyType::MetaObject(),
                        "LayoutProxy")
