#include "VekESheetMox.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekESheetMox, 4, VekIMoxSheet::MetaObject(), "SheetMox")
