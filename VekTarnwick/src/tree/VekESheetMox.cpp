#include "VekESheetMox.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekESheetMox, VekMetaClass::KindStatelessExtension, VekIMoxSheet::MetaObject(), "SheetMox")
