/*
 * Registers a stateless version extension for the layout view type, relying on the inherited
 * version handling.
 */
#include "VekMoxViewMoxExtIDftVersion.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekMoxViewMoxExtIDftVersion, VekMetaClass::KindStatelessExtension,
                        VekDbiVersionAdapter::MetaObject(), VekTypeName::ViewMox)
