#include "VekELayoutProxyNavigateFilter.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutProxyNavigateFilter, 4, VekINavigateFilter::MetaObject(), "LayoutProxy")

bool VekELayoutProxyNavigateFilter::Evaluate(VekBaseUnknown*) {
    return false;
}
