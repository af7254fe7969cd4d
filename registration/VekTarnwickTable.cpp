// Dictionary entries of the infrastructure module, entered at load: one row per (class, interface).
//
// To register a class: give it VEK_DECLARE_CLASS in its body and VEK_DEFINE_LAYOUT_CLASS(Cls, kind, baseMeta,
// "LateType", "FurtherLateType"...) in its source, include its header here and add one row per interface it
// answers: VEK_ROW_DIRECT (the class derives from the interface), VEK_ROW_LINKED (tie kind 7), VEK_ROW_UNLINKED
// (tie kind 6, with its VekTie forwarder), VEK_ROW_SELF, VEK_ROW_NOTHING or VEK_ROW_IF (with a precondition).
// Objects created by name get a VekCreateByNameRow in the second list. Then add the row to the expected list of
// tests/registration/VekRegistrationTableTest.cpp.
#include "VekDrwUpdateModification.h"
#include "VekECompMoxDrwAppUpdateListener.h"
#include "VekIDrwAppUpdateListener.h"
// Sheets.
#include "VekSheetMoxExt.h"
#include "VekRegistrationRun.h"

namespace {

const VekRegistrationRun tarnwickRows(
    {
        // (class, interface) rows
        VEK_ROW_UNLINKED(VekDrwUpdateModification, VekISpecModification, VekDrwUpdateModificationTie),
        VEK_ROW_DIRECT(VekECompMoxDrwAppUpdateListener, VekIDrwAppUpdateListener),
        // Sheets.
        VEK_ROW_LINKED(VekSheetMoxExt, VekISheet),
        VEK_ROW_LINKED(VekSheetMoxExt, VekISheetViewsObservable),
        VEK_ROW_LINKED(VekSheetMoxExt, VekISpecObject),
        VEK_ROW_LINKED(VekSheetMoxExt, LifeCycleObject),
    },
    {
        // create-by-name rows; "VekGormLayoutComponentsToolboxObject" joins with its class
    });

}  // namespace
