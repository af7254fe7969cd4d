#include "VekEMoxLayoutProxyType.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxLayoutProxyType, 4, VekIZandorProxyType::MetaObject(), "LayoutProxy")
