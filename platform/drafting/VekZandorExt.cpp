#include "VekZandorExt.h"

VEK_DEFINE_CLASS(VekZandorExt, 4, VekExtension::MetaObject(), "LayoutMox", "VekDrafting")
