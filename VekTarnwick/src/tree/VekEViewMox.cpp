#include "VekEViewMox.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMox, VekMetaClass::KindStatelessExtension, VekIMoxView::MetaObject(), "ViewMox")
