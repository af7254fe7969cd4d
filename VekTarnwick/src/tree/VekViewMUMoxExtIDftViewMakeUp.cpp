#include "VekViewMUMoxExtIDftViewMakeUp.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMUMoxExtIDftViewMakeUp, 2, VekViewMUMoxAdapter::MetaObject(), "ViewMakeUpMox")
