#include "VekDrwDressUpExt.h"

VEK_DEFINE_CLASS(VekDrwDressUpExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwDressUp",
                 "VekDrafting")
