/*
 * Updates the feature that supports a view's sketch during export, and turns both ways the update
 * can fail, a status or an update exception, into an error status. The owner is queried as a view
 * only to check its kind.
 */
#include "VekMoxPDFViewExportDataAdapter.h"

#include "VekAssert.h"
#include "VekError.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekMoxViewPlanePrivateToolbox.h"

VekMoxPDFViewExportDataAdapter::VekMoxPDFViewExportDataAdapter() = default;
VekMoxPDFViewExportDataAdapter::~VekMoxPDFViewExportDataAdapter() = default;

HRESULT VekMoxPDFViewExportDataAdapter::ExportObjectData(VekBaseUnknown_Associations&,
                                                         const VekIMoxPDFMediator_var& mediator) {
    VEK_ENSURE_HANDLE(mediator, E_UNEXPECTED);
    VekIView_var view(GetOwner());
    VEK_ENSURE_HANDLE(view, E_UNEXPECTED);
    VekISpecObject_var support;
    // A failed lookup counts as having no support, not as an export error.
    if (FAILED(VekMoxViewPlanePrivateToolbox::GetSketchSupport(GetOwner(), VekOut<VekISpecObject>(support))))
        return S_OK;
    if (!support) return S_OK;
    try {
        VEK_ENSURE_TRUE(support->Update() == S_OK, "support Update FAILED", E_UNEXPECTED);
    } catch (const VekUpdateErrorBase&) {
        // The failure stays recorded on the support; the export goes on with the next object.
        VEK_ASSERT_MSG("support Update error");
        return E_FAIL;
    }
    return S_OK;
}
