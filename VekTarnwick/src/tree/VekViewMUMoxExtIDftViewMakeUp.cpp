/*
 * Registers the extension on the layout's make-up type and ties it to VekIDftViewMakeUp, with its
 * behaviour inherited.
 */
#include "VekViewMUMoxExtIDftViewMakeUp.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMUMoxExtIDftViewMakeUp, VekMetaClass::KindDataExtension,
                        VekViewMUMoxAdapter::MetaObject(), VekTypeName::ViewMakeUpMox)
VEK_DEFINE_FROM_UNKNOWN(VekViewMUMoxExtIDftViewMakeUp, VekViewMUMoxAdapter, VekIDftViewMakeUp)
