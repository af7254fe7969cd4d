#include "VekDrwDressUpExt.h"

VEK_DEFINE_CLASS(VekDrwDressUpExt, 4, VekExtension::MetaObject(), "DrwDressUp", "VekDrafting")
