// Identities of the drawing-update and redraw interfaces of the drafting host.
#include "VekClass.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIRedrawEvent.h"

VEK_DEFINE_INTERFACE(VekIDrwUpdateObservable, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDrwUpdateListener, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDrwAppUpdateListener, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIRedrawEvent, "VekDrafting")
