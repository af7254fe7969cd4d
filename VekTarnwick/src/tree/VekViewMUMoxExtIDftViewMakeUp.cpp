#include "VekViewMUMoxExtIDftViewMakeUp.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMUMoxExtIDftViewMakeUp, VekMetaClass::KindDataExtension,
                        VekViewMUMoxAdapter::MetaObject(), "ViewMakeUpMox")
