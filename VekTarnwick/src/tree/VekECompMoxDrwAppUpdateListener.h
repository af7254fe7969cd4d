// The redraw listener of the layout, its sheets and its views: a status change of the object's drawing-update
// node becomes a redraw request to the host.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDrwAppUpdateListener.h"

class VEK_TESTED_INTERNAL VekECompMoxDrwAppUpdateListener
    : public VekImplements<VekExtension, VekIDrwAppUpdateListener> {
    VEK_DECLARE_CLASS(VekECompMoxDrwAppUpdateListener)
public:
    VekECompMoxDrwAppUpdateListener() = default;

    // The event's source and status are not used: the object is redrawn whatever its new status.
    void OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) override;

protected:
    ~VekECompMoxDrwAppUpdateListener() override = default;
};
