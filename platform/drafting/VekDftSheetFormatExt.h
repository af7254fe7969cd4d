// The format of a sheet, by name (attribute "SheetFormat"), among the formats of the sheet's drawing: the sheet's
// father, or the drawing of the sheet's container while the sheet is not yet appended.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftSheetFormat.h"

class VekDftSheetFormatExt : public VekImplements<VekExtension, VekIDftSheetFormat> {
    VEK_DECLARE_CLASS(VekDftSheetFormatExt)
public:
    VekDftSheetFormatExt() = default;
    HRESULT SetFormat(const VekUnicodeString& name) override;
    HRESULT GetFormat(VekUnicodeString& name) override;

protected:
    ~VekDftSheetFormatExt() override = default;
};
