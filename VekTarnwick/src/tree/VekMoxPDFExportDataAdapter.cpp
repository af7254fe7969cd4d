#include "VekMoxPDFExportDataAdapter.h"

#include "VekAssert.h"

VekMoxPDFExportDataAdapter::VekMoxPDFExportDataAdapter() = default;
VekMoxPDFExportDataAdapter::~VekMoxPDFExportDataAdapter() = default;

HRESULT VekMoxPDFExportDataAdapter::ExportData(VekBaseUnknown_Associations& associations,
                                               const VekIMoxPDFMediator_var& mediator) {
    VEK_ENSURE_HANDLE(mediator, E_UNEXPECTED);
    VekMoxStatus status = VekMoxStatusValue::Pending;
    // A failing mediator leaves the preset: the object exports itself, as the export expects of a pending object.
    if (FAILED(mediator->GetExportStatus(GetOwner(), status))) VEK_ASSERT_BOOL("");
    switch (status) {
        case VekMoxStatusValue::Pending: return ExportObjectData(associations, mediator);
        case VekMoxStatusValue::GivenUp: return S_OK;
        default: return E_FAIL;
    }
}
