/*
 * Lets a sheet take a format only under a name that its drawing's formats hold, and stores just
 * that name on the sheet. SetFormat finds the drawing, lists its formats and compares names before
 * it writes. GetFormat returns the stored name without looking the formats up again.
 */
#include "VekDftSheetFormatExt.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDftModelToolbox.h"
#include "VekFeature.h"
#include "VekIDftDrawingFormats.h"
#include "VekIDftFormat.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDftSheetFormatExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwSheet",
                 "VekDrafting")

HRESULT VekDftSheetFormatExt::SetFormat(const VekUnicodeString& name) {
    VekFeature* sheet = VekFeature::FromUnknown(GetOwner());
    if (sheet == nullptr) return E_FAIL;
    // The drawing: the father once appended, else the drawing of the sheet's container.
    VekIDftDrawingFormats_var formats;
    if (sheet->GetFather() != nullptr) {
        formats = static_cast<VekBaseObject*>(sheet->GetFather());
    } else {
        // A drawing not found leaves formats empty, which the check below refuses.
        (void)VekDftModelToolbox::FindDrawing(static_cast<VekIContainer*>(sheet->GetContainer()),
                                              IID_VekIDftDrawingFormats, VekOut(formats));
    }
    VekListValVekBaseUnknown_var list;
    VEK_ENSURE(formats && SUCCEEDED(formats->GetFormats(list)), "The sheet has no drawing with formats", E_FAIL);
    for (const auto& entry : list) {
        VekIDftFormat_var format(entry);
        VekUnicodeString formatName;
        // An entry that is no format, or whose name cannot be read, is passed over rather than
        // ending the search. The first equal name is written and its write status is the answer.
        if (format && SUCCEEDED(format->GetName(formatName)) && formatName == name)
            return VekSpecAttrByName::SetString(GetOwner(), "SheetFormat", name);
    }
    // Reached also when the drawing's list is empty, so such a drawing refuses each name.
    VEK_ASSERT_MSG("Unknown format");
    return E_INVALIDARG;
}

HRESULT VekDftSheetFormatExt::GetFormat(VekUnicodeString& name) {
    VekUnicodeString read;
    const HRESULT rc = VekSpecAttrByName::GetString(GetOwner(), "SheetFormat", read);
    // Only a failure stops here and leaves name as it was; any other success code is answered as
    // S_OK.
    if (FAILED(rc)) return rc;
    name = read;
    return S_OK;
}
