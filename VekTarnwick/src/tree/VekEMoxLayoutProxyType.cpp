/*
 * Registers a marker extension on LayoutProxy; it adds no behaviour of its own.
 */
#include "VekEMoxLayoutProxyType.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxLayoutProxyType, VekMetaClass::KindStatelessExtension, VekIZandorProxyType::MetaObject(),
                        VekTypeName::LayoutProxy)
