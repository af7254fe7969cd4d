#include "VekViewMUMoxExtIDftViewMakeUp.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMUMoxExtIDftViewMakeUp, VekMetaClass::KindDataExtension,
                        VekViewMUMoxAdapter::MetaObject(), VekTypeName::ViewMakeUpMox)
