/*
 * Builds a sheet step by step and deletes it again if a step fails before the drawing has taken
 * it. Both public methods go through Create, which checks its input, lets DoCompleteSheet make the
 * feature, set its format and add the views, marks a detail sheet and then appends the result.
 * DoCompleteSheet discards its own half-made sheet, so Create discards only for failures after it.
 * The order matters: the format is checked before anything is created, and appending comes last,
 * so the drawing is not handed an unfinished sheet.
 */
#include "VekSheetMoxCreationToolbox.h"

#include "VekAssert.h"
#include "VekDfsViewActivationToolbox.h"
#include "VekDftModelToolbox.h"
#include "VekIDftDrawingFormats.h"
#include "VekIDftFormat.h"
#include "VekIDftSheetFormat.h"
#include "VekIDrawing.h"
#include "VekISpecAttrAccess.h"
#include "VekIView.h"
#include "VekKeySetPellwise.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSheetAdapter.h"
#include "VekViewMoxBasicCreationToolbox.h"

HRESULT VekSheetMoxCreationToolbox::CreateSheetMox(VekBaseUnknown* drawing, const VekUnicodeString& formatName,
                                                   const VekIID& iid, VekBaseUnknown** out) {
    return Create(drawing, formatName, iid, out, false);
}

HRESULT VekSheetMoxCreationToolbox::CreateDetailSheetMox(VekBaseUnknown* drawing, const VekUnicodeString& formatName,
                                                         const VekIID& iid, VekBaseUnknown** out) {
    return Create(drawing, formatName, iid, out, true);
}

HRESULT VekSheetMoxCreationToolbox::Create(VekBaseUnknown* drawing, const VekUnicodeString& formatName,
                                           const VekIID& iid, VekBaseUnknown** out, bool detail) {
    // Checked before anything is made: the sheet could not be handed out.
    VEK_ENSURE_POINTER(drawing, E_UNEXPECTED);
    VEK_ENSURE_POINTER(out, E_UNEXPECTED);
    VekIDrawing_var layout(drawing);
    VEK_ENSURE_HANDLE(layout, E_UNEXPECTED);
    if (FAILED(DoCheckFormat(drawing, formatName))) return E_UNEXPECTED;

    VekISheet* raw = nullptr;
    const HRESULT rc = DoCompleteSheet(drawing, formatName, &raw);
    // Adopt takes over the reference that DoCompleteSheet handed out instead of adding one, so it
    // is given back when the handle goes, on the failing returns too.
    VekISheet_var sheet = VekISheet_var::Adopt(raw);
    VEK_ENSURE(SUCCEEDED(rc) && sheet,
               detail ? "Pb a la creation de la detail sheetMox" : "Pb a la creation de la sheetMox", E_FAIL);
    if (detail && FAILED(DoSetAsDetail(sheet.get()))) {
        VEK_ASSERT_MSG("Pb au SetAsDetail pour la nouvelle sheetMox");
        DiscardSheet(sheet.get());
        return E_FAIL;
    }
    // Keeping the current sheet current needs one: a drawing that lists sheets but has none current (its sheets
    // were all deleted and one added since) refuses to keep it, and so would refuse every later sheet.
    const bool noCurrent = !layout->GetSheetList().IsEmpty() && !layout->GetCurrentSheet();
    // Two sheets and no current one give noCurrent true, and the new sheet is made current. An
    // empty drawing gives false, as does one with a current sheet, and the current state is kept.
    const VekIDrawing::DfsSheetParam param = noCurrent ? VekIDrawing::DfsMakeCurrent : VekIDrawing::DfsKeepCurrent;
    if (FAILED(layout->AppendSheet(sheet.get(), VekIDrawing::DfsStandardSheet, param))) {
        VEK_ASSERT_MSG("Pb au AppendSheet en Mox");
        DiscardSheet(sheet.get());
        return E_FAIL;
    }
    // The query adds the caller's own reference; the one held by the handle ends with this method.
    return sheet->QueryInterface(iid, reinterpret_cast<void**>(out));
}

HRESULT VekSheetMoxCreationToolbox::DoCheckFormat(VekBaseUnknown* drawing, const VekUnicodeString& formatName) {
    VekIDftDrawingFormats_var formats(drawing);
    VEK_ENSURE_HANDLE(formats, E_UNEXPECTED);
    VekListValVekBaseUnknown_var list;
    if (FAILED(formats->GetFormats(list))) return E_UNEXPECTED;
    // The first match ends the search, so its direction does not affect the answer; an entry that
    // is no format or whose name cannot be read is passed over.
    for (int i = list.Size(); i >= 1; --i) {
        VekIDftFormat_var format(list[i]);
        VekUnicodeString name;
        if (format && SUCCEEDED(format->GetName(name)) && name == formatName) return S_OK;
    }
    return E_UNEXPECTED;
}

HRESULT VekSheetMoxCreationToolbox::DoCompleteSheet(VekBaseUnknown* drawing, const VekUnicodeString& formatName,
                                                    VekISheet** out) {
    VEK_ENSURE_POINTER(out, E_UNEXPECTED);
    VekISpecObject_var root(drawing);
    VekIContainer_var container = root ? root->GetFeatContainer() : nullptr;
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    VekOsmSUHandler handler(VekTypeName::SheetMox, "", VekCatalogName::Pellwise);
    VekISpecObject_var sheet;
    // No feature: nothing to complete; the caller reports the failed creation.
    if (FAILED(handler.Instanciate(sheet, container.get(), "")) || !sheet) return E_FAIL;

    VekIDftSheetFormat_var format(sheet);
    // A sheet left without its format is as much a failure as one without the interface.
    if (!format || FAILED(format->SetFormat(formatName))) {
        VEK_ASSERT_MSG(" Probleme au set du format de la sheetMox ");
        DiscardSheet(sheet.get());
        return E_FAIL;
    }
    if (FAILED(DoCreateViewsForSheet(container.get(), sheet.get()))) {
        VEK_ASSERT_MSG(" Probleme a la creation des vues pour la sheetMox ");
        DiscardSheet(sheet.get());
        return E_FAIL;
    }
    // The reference this adds is the one Create adopts; the local handle gives back its own on
    // return.
    const HRESULT rc = sheet->QueryInterface(IID_VekISheet, reinterpret_cast<void**>(out));
    if (FAILED(rc)) {
        DiscardSheet(sheet.get());
        return rc;
    }
    // The caller's reference is already in place here, so a failure is only logged and the
    // finished sheet is still handed out.
    if (FAILED(VekDfsViewActivationToolbox::SetPickMode(sheet.get(), 1))) {
        VEK_ASSERT_BOOL("Failed to set pick mode on views!");
    }
    return S_OK;
}

HRESULT VekSheetMoxCreationToolbox::DoCreateViewsForSheet(VekIContainer*, VekISpecObject* sheet) {
    VekISheet_var target(sheet);
    VEK_ENSURE_HANDLE(target, E_UNEXPECTED);
    VekIView_var background;
    HRESULT rc = VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet, VekSheetAdapter::BackgroundViewType, 0.0, 0.0,
                                                                   IID_VekIView, VekOut(background));
    if (FAILED(rc) || !background) return rc;
    (void)target->SetCurrentView(background.get());
    // Drops this method's reference before the main view is made; the view itself lives on in the
    // sheet, which aggregates it.
    background = nullptr;

    VekIView_var main;
    rc = VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet, VekSheetAdapter::MainViewType, 0.0, 0.0, IID_VekIView,
                                                           VekOut(main));
    return rc;
}

HRESULT VekSheetMoxCreationToolbox::DoSetAsDetail(VekISheet* sheet) {
    VEK_ENSURE_POINTER(sheet, E_UNEXPECTED);
    VekISpecAttrAccess_var attrs(sheet);
    if (!attrs) return E_FAIL;
    (void)attrs->SetBoolean(VekKeySetPellwise::GetKeySheetMoxDetail(), true);
    return S_OK;
}

// A failed deletion is only logged, so the caller goes on to report the error that led here. A
// null sheet is ignored.
void VekSheetMoxCreationToolbox::DiscardSheet(VekBaseUnknown* sheet) {
    // The sheet aggregates its views and make-ups: they go with it.
    if (sheet != nullptr && FAILED(VekDftModelToolbox::DeleteSpec(sheet))) VEK_ASSERT_MSG("Sheet not deleted");
}
