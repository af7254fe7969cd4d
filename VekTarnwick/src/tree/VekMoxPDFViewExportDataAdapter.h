// Base of the export data of views and details: the view's own step brings the support of the view's sketch up to
// date, so that the copied view stands on its copied support. No support: S_OK, nothing updated. A support whose
// update answers non-zero: E_UNEXPECTED ("support Update FAILED"); one whose update raises an update error: the
// error is caught and logged ("support Update error") and the answer is E_FAIL. A null mediator or an object that
// is no view: E_UNEXPECTED.
#pragma once
#include "VekExport.h"
#include "VekMoxPDFExportDataAdapter.h"

class VEK_EXPORT VekMoxPDFViewExportDataAdapter : public VekMoxPDFExportDataAdapter {
public:
    VekMoxPDFViewExportDataAdapter();

    HRESULT ExportObjectData(VekBaseUnknown_Associations& associations,
                             const VekIMoxPDFMediator_var& mediator) override;

protected:
    ~VekMoxPDFViewExportDataAdapter() override;
};
