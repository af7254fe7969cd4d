// Interface of a drafting drawing: its ordered sheets, its current sheet and its texts.
//   Sheet lists hold the sheet features in drawing order (positions 1..n).
//   AppendSheet(sheet, type, param)   adds a sheet; param 0 makes it current, 1 keeps the current sheet current
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekString.h"
#include "VekVar.h"

// Declares the abstract contract through which callers reach a drawing's sheets, technological
// features, formats and annotation settings. Sheets go in as VekISheet pointers but come back in
// lists of VekBaseUnknown_var, so a caller needing sheet methods must ask each element for that
// interface.
inline constexpr VekIID IID_VekIDrawing = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F01}");

// A forward declaration is enough because sheets appear below only as pointers and as a VekVar
// return type; code that calls sheet methods needs the full definition.
class VekISheet;

class VekIDrawing : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrawing)
public:
    enum DfsSheetType { DfsStandardSheet = 0, DfsDetailSheet = 1 };
    // Kept as a separate type from DfsSheetType, so swapping AppendSheet's last two arguments
    // fails to compile although both enums use 0 and 1.
    enum DfsSheetParam { DfsMakeCurrent = 0, DfsKeepCurrent = 1 };

    virtual VekUnicodeString GetComment() = 0;
    virtual VekUnicodeString GetResponsible() = 0;
    virtual bool GetDimAssociativity() = 0;
    virtual int GetDimUnicity() = 0;
    virtual HRESULT SetComment(const VekUnicodeString& comment) = 0;
    virtual HRESULT SetResponsible(const VekUnicodeString& responsible) = 0;
    virtual HRESULT SetDimAssociativity(bool associative) = 0;
    virtual HRESULT SetDimUnicity(int unicity) = 0;
    virtual HRESULT AddSheet(VekISheet* sheet) = 0;
    virtual HRESULT RemoveSheet(VekISheet* sheet) = 0;
    virtual HRESULT ValidateSheetOrder(const VekListValVekBaseUnknown_var& sheets) = 0;
    virtual HRESULT ReorderSheets(const VekListValVekBaseUnknown_var& sheets) = 0;
    virtual VekListValVekBaseUnknown_var GetFormatList() = 0;
    virtual VekVar<VekISheet> GetCurrentSheet() = 0;
    virtual HRESULT SetCurrentSheet(VekISheet* sheet) = 0;
    // Returned by value with no HRESULT, so an empty list cannot by itself tell a failure from a
    // drawing without sheets.
    virtual VekListValVekBaseUnknown_var GetSheetList() = 0;
    virtual HRESULT AddTechnoFeature(VekBaseUnknown* feature) = 0;
    virtual HRESULT RemoveTechnoFeature(VekBaseUnknown* feature) = 0;
    virtual HRESULT GetTechnoFeatures(VekListValVekBaseUnknown_var& features) = 0;
    virtual HRESULT GetFirstFreeViewIdent(VekUnicodeString& ident) = 0;
    virtual HRESULT ExistingViewName(VekBaseUnknown* view, const VekUnicodeString& name) = 0;
    virtual VekListValVekBaseUnknown_var GetAvalaibleFormatList(const VekUnicodeString& name) = 0;
    virtual HRESULT AppendSheet(VekISheet* sheet, DfsSheetType type, DfsSheetParam param) = 0;
};
VEK_DECLARE_HANDLE(VekIDrawing);
