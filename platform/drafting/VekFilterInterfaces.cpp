// Identities of the host's visualization-filter interfaces and of the drawing objects' undo and redo callback.
#include "VekClass.h"
#include "VekIDrwUndoRedo.h"
#include "VekIMoxCaptureObserver.h"
#include "VekIMoxDeathObserver.h"
#include "VekIMoxVisuFilterAccess.h"
#include "VekIMoxVisuFilterAccessListener.h"
#include "VekIMoxVisuFilterable.h"
#include "VekIMoxVisuFilterableListener.h"

VEK_DEFINE_INTERFACE(VekIMoxVisuFilterable, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxVisuFilterableListener, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxVisuFilterAccess, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxVisuFilterAccessListener, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxCaptureObserver, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxDeathObserver, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIDrwUndoRedo, "VekDrafting")

namespace {
// Interfaces are found by name (listing members by interface name), so they are known from load on.
const bool known =
    (VekIMoxVisuFilterable::MetaObject(), VekIMoxVisuFilterableListener::MetaObject(),
     VekIMoxVisuFilterAccess::MetaObject(), VekIMoxVisuFilterAccessListener::MetaObject(),
     VekIMoxCaptureObserver::MetaObject(), VekIMoxDeathObserver::MetaObject(), VekIDrwUndoRedo::MetaObject(), true);
}  // namespace
