// Base of the export data of copied layout objects: ExportData asks the export's mediator how the object must be
// handled and runs the object's own step (ExportObjectData, the derived class's) only when the object exports
// itself. Answers: 2 (pending) the step's answer, 1 (given up) S_OK, any other status E_FAIL; a null mediator
// E_UNEXPECTED. The status is preset to 2, so a mediator that fails the query leaves the object to export itself;
// the failed query is logged so that it shows. Not registered itself: the derived extensions are.
#pragma once
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxPDFExportData.h"

class VEK_EXPORT VekMoxPDFExportDataAdapter : public VekImplements<VekExtension, VekIMoxPDFExportData> {
public:
    VekMoxPDFExportDataAdapter();
    VekMoxPDFExportDataAdapter(const VekMoxPDFExportDataAdapter&) = delete;
    VekMoxPDFExportDataAdapter& operator=(const VekMoxPDFExportDataAdapter&) = delete;

    HRESULT ExportData(VekBaseUnknown_Associations& associations, const VekIMoxPDFMediator_var& mediator) override;
    virtual HRESULT ExportObjectData(VekBaseUnknown_Associations& associations,
                                     const VekIMoxPDFMediator_var& mediator) = 0;

protected:
    ~VekMoxPDFExportDataAdapter() override;
};
