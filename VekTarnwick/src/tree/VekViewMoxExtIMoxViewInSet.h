// Gives the view set that holds a layout view; the two fixed views of a sheet belong to none.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxViewInSet.h"

class VEK_TESTED_INTERNAL VekViewMoxExtIMoxViewInSet : public VekImplements<VekExtension, VekIMoxViewInSet> {
    VEK_DECLARE_CLASS(VekViewMoxExtIMoxViewInSet)
public:
    VekViewMoxExtIMoxViewInSet() = default;

    // The set as a feature (with a reference); S_FALSE and null for a fixed view; the sheet's failure otherwise.
    HRESULT GetViewSet(VekISpecObject** viewSet) override;

protected:
    ~VekViewMoxExtIMoxViewInSet() override = default;
};

// 1 for a regular view, 0 for one of the two fixed views of a sheet (types 0 and 13); 1, logged, for an object
// that is not a view.
extern "C" VEK_EXPORT int VekMoxRegularViewMox(VekBaseUnknown* object);
