/*
 * Lists a sheet's views, in view-list order, as the nodes its update status depends on.
 */
#include "VekESheetMoxDrwUpdate.h"

#include "VekAssert.h"
#include "VekISheet.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESheetMoxDrwUpdate, VekMetaClass::KindDataExtension, VekECompDrwUpdateAdapter::MetaObject(),
                        VekTypeName::SheetMox)

void VekESheetMoxDrwUpdate::GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) {
    VekISheet_var sheet(GetOwner());
    // An owner that does not answer VekISheet adds no dependency; the list stays as it came.
    VEK_ENSURE_HANDLE(sheet, );
    const VekListValVekBaseUnknown_var views = sheet->GetViewList();
    for (const VekBaseUnknown_var& view : views) dependencies.Append(VekISpecObject_var(view));
}
