/*
 * Registers the VekIMoxSheet marker on SheetMox, with no behaviour of its own.
 */
#include "VekESheetMox.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESheetMox, VekMetaClass::KindStatelessExtension, VekIMoxSheet::MetaObject(),
                        VekTypeName::SheetMox)
