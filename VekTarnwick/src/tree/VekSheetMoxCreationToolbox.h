// Adds a sheet to a layout: a "SheetMox" feature in the layout's container, on one of the drawing's formats, with
// its two fixed views (type 13, made current, then type 0), appended to the drawing without becoming current.
#pragma once
#include "VekExport.h"
#include "VekIContainer.h"
#include "VekISheet.h"
#include "VekISpecObject.h"
#include "VekString.h"

class VEK_EXPORT VekSheetMoxCreationToolbox {
public:
    // A new sheet of the drawing on the format named (compared exactly), handed out queried for iid: that query's
    // status is the answer, the sheet being made and appended whatever it gives. 0x8000FFFF for a null drawing,
    // a drawing that is not one or a format it does not offer (nothing made); 0x80004005 when a step fails, in
    // which case the new sheet and the views already made for it are deleted again.
    static HRESULT CreateSheetMox(VekBaseUnknown* drawing, const VekUnicodeString& formatName, const VekIID& iid,
                                  VekBaseUnknown** out);
    // The same, the sheet being marked as a detail sheet ("Detail" true) before it is appended.
    static HRESULT CreateDetailSheetMox(VekBaseUnknown* drawing, const VekUnicodeString& formatName, const VekIID& iid,
                                        VekBaseUnknown** out);

private:
    static HRESULT Create(VekBaseUnknown* drawing, const VekUnicodeString& formatName, const VekIID& iid,
                          VekBaseUnknown** out, bool detail);
    // 0 when the drawing offers a format of that name, else 0x8000FFFF.
    static HRESULT DoCheckFormat(VekBaseUnknown* drawing, const VekUnicodeString& formatName);
    // The sheet feature with its format and fixed views; *out carries a reference.
    static HRESULT DoCompleteSheet(VekBaseUnknown* drawing, const VekUnicodeString& formatName, VekISheet** out);
    // The two fixed views; the status of the last creation.
    static HRESULT DoCreateViewsForSheet(VekIContainer* container, VekISpecObject* sheet);
    static HRESULT DoSetAsDetail(VekISheet* sheet);
    // Deletes a sheet that could not be completed, with whatever views it already has.
    static void DiscardSheet(VekBaseUnknown* sheet);
};
