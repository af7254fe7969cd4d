#include "VekELayoutProxyNavigateFilter.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutProxyNavigateFilter, VekMetaClass::KindStatelessExtension,
                        VekINavigateFilter::MetaObject(), "LayoutProxy")

bool VekELayoutProxyNavigateFilter::Evaluate(VekBaseUnknown*) {
    return false;
}
