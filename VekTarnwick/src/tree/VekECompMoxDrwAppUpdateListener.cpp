/*
 * Turns a status event of an update node into a Redraw call on the extension's owner, with one
 * stateless class registered for views, sheets and layouts alike.
 */
#include "VekECompMoxDrwAppUpdateListener.h"

#include "VekAssert.h"
#include "VekIRedrawEvent.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekECompMoxDrwAppUpdateListener, VekMetaClass::KindStatelessExtension,
                        VekIDrwAppUpdateListener::MetaObject(), VekTypeName::ViewMox, VekTypeName::SheetMox,
                        VekTypeName::LayoutMox)

void VekECompMoxDrwAppUpdateListener::OnDrwUpdateEvent(VekBaseUnknown*, unsigned char) {
    VekIRedrawEvent_var redraw(GetOwner());
    // An owner without VekIRedrawEvent ends the call here, with nothing redrawn.
    VEK_ENSURE_HANDLE(redraw, );
    redraw->Redraw();
}
