/*
 * Registers the VekIMoxView marker on ViewMox, with no further behaviour.
 */
#include "VekEViewMox.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMox, VekMetaClass::KindStatelessExtension, VekIMoxView::MetaObject(),
                        VekTypeName::ViewMox)
