// The notification a sheet sends to its views listeners about one of its objects (kind 0: a section of the sheet is
// about to be removed), run by the sheet's observer list on each listener.
#pragma once
#include "VekBaseUnknown.h"
#include "VekDbiInvokeOperation.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekMoxSectionModelOperation : public VekDbiInvokeOperation {
public:
    // Holds a reference on each non-null object for its own life.
    VekMoxSectionModelOperation(VekBaseUnknown* sender, VekBaseUnknown* object, int kind);
    ~VekMoxSectionModelOperation() override;
    VekMoxSectionModelOperation(const VekMoxSectionModelOperation&) = delete;
    VekMoxSectionModelOperation& operator=(const VekMoxSectionModelOperation&) = delete;

    // Calls the listener's VekISheetViewsObserver::OnSheetViewsEvent(sender, object, kind); 0 whatever the
    // listener answers, 0x8000FFFF (logged) when an object is missing or the listener is no such observer.
    HRESULT Run(VekBaseUnknown* listener) override;

private:
    VekBaseUnknown* sender_;
    VekBaseUnknown* object_;
    int kind_;
};
