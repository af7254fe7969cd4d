/*
 * Makes a layout root depend on its sheets; the base class does the wiring and status work.
 */
#include "VekELayoutMoxDrwUpdate.h"

#include "VekAssert.h"
#include "VekIDrawing.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutMoxDrwUpdate, VekMetaClass::KindDataExtension, VekECompDrwUpdateAdapter::MetaObject(),
                        VekTypeName::LayoutMox)

void VekELayoutMoxDrwUpdate::GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) {
    VekIDrawing_var drawing(GetOwner());
    // Without a drawing the list stays empty, and the node is wired with no dependencies.
    VEK_ENSURE_HANDLE(drawing, );
    const VekListValVekBaseUnknown_var sheets = drawing->GetSheetList();
    // Read once, at wiring: a sheet added later must be declared through AddUpdateDependencies.
    for (const VekBaseUnknown_var& sheet : sheets) dependencies.Append(VekISpecObject_var(sheet));
}
