#include "VekEViewMox.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMox, 4, VekIMoxView::MetaObject(), "ViewMox")
