#include "VekECompMoxDrwAppUpdateListener.h"

#include "VekAssert.h"
#include "VekIRedrawEvent.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekECompMoxDrwAppUpdateListener, VekMetaClass::KindStatelessExtension,
                        VekIDrwAppUpdateListener::MetaObject(), "ViewMox", "SheetMox", "LayoutMox")

void VekECompMoxDrwAppUpdateListener::OnDrwUpdateEvent(VekBaseUnknown*, unsigned char) {
    VekIRedrawEvent_var redraw(GetOwner());
    VEK_ENSURE_HANDLE(redraw, );
    redraw->Redraw();
}
