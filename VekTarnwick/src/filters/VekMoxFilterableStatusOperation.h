// The operation the "MOX_FILTER" observable runs on each listener when a filterable object's status changes.
#pragma once
#include "VekClass.h"
#include "VekDbiInvokeOperation.h"
#include "VekExport.h"
#include "VekIMoxVisuFilterable.h"

class VEK_TESTED_INTERNAL VekMoxFilterableStatusOperation : public VekDbiInvokeOperation {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }

    VekMoxFilterableStatusOperation(VekIMoxVisuFilterable* object, unsigned int oldStatus, unsigned int newStatus)
        : object_(object), oldStatus_(oldStatus), newStatus_(newStatus) {}

    // E_UNEXPECTED (logged) without object or listener, or for a listener of another kind; else S_OK.
    HRESULT Run(VekBaseUnknown* listener) override;

private:
    VekIMoxVisuFilterable* object_;
    unsigned int oldStatus_;
    unsigned int newStatus_;
};
