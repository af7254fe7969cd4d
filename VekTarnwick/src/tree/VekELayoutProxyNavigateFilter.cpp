/*
 * Answers false for whatever node is passed, null included, without looking at it or at any state.
 */
#include "VekELayoutProxyNavigateFilter.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutProxyNavigateFilter, VekMetaClass::KindStatelessExtension,
                        VekINavigateFilter::MetaObject(), VekTypeName::LayoutProxy)

bool VekELayoutProxyNavigateFilter::Evaluate(VekBaseUnknown*) { return false; }
