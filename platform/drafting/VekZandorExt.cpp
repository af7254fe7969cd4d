#include "VekZandorExt.h"

VEK_DEFINE_CLASS(VekZandorExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "LayoutMox",
                 "VekDrafting")
