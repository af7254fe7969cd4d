// The host's drawing behaviour over a drawing feature (late type "DrwDrawing" and its derived types): keeps the
// sheet list ("SheetList", aggregating: a sheet's father is the drawing), the current sheet ("CurrentSheet"), the
// comment and responsible texts, answers the drawing's alias and descendants, and calls its hooks at fixed points.
// Library extensions derive from it and override the hooks.
//   AppendSheet(sheet, type, param)   CheckSheetHandle, IsFormatObject, CheckSheetToAdd (1: nothing done), then
//                                     OnAddSheet, whose answer is the answer
//   default OnAddSheet                AddSheetInDrawingSheetList; param 0: SetAsCurrentSheetForDrawing,
//                                     OnSheetAdded, OnSheetMadeCurrent; else OnSheetAdded
//   SetCurrentSheet(sheet)            CheckSheetHandle, the sheet must be listed; a sheet without format asks
//                                     CheckCurrentSheetFormat; then SetAsCurrentSheetForDrawing, OnSheetMadeCurrent
//   OnRemoveSheet(sheet)              the removal hook, before a sheet leaves the list (see the source)
//   RemoveSheet(sheet)                CheckSheetHandle; a listed sheet is deleted through the modeler (undoable),
//                                     whose removal hook runs OnRemoveSheet while it is still listed
//   ValidateSheetOrder(sheets)        S_OK when the list holds each sheet of the drawing once, in any order
//   ReorderSheets(sheets)             ValidateSheetOrder, then the sheet list in that order (one recorded write)
//   GetFirstFreeViewIdent(ident)      the first of A, B, ..., Z, AA, AB, ... that no view name of the drawing
//                                     holds as a word
//   ExistingViewName(view, name)      S_OK when a view of the drawing other than view bears the name, else S_FALSE
//   VekIDescendants writes            a child is a sheet: Append/Prepend/AddChild go through AppendSheet (keeping
//                                     the current sheet) and then move it; RemoveChild runs OnRemoveSheet and takes
//                                     the sheet out of the list without deleting it; ChangePosition moves it
// Operations the host offers but nothing here calls answer E_NOTIMPL (or a neutral value) and log "Not Implemented".
#pragma once
#include "VekClass.h"
#include "VekFromUnknown.h"
#include "VekIAlias.h"
#include "VekIDescendants.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekSpecObjectExt.h"

inline constexpr VekIID CLSID_VekDrawingAdapter = VekIID::Parse("{7CBA8622-1CC1-4446-BDCD-21EC90F643F7}");

class VekDrawingAdapter : public VekImplements<VekSpecObjectExt, VekIDrawing, VekIAlias, VekIDescendants> {
    VEK_DECLARE_CLASS(VekDrawingAdapter)
    VEK_DECLARE_FROM_UNKNOWN(VekDrawingAdapter)
public:
    VekDrawingAdapter() = default;

    // VekIDrawing
    VekUnicodeString GetComment() override;
    VekUnicodeString GetResponsible() override;
    bool GetDimAssociativity() override;
    int GetDimUnicity() override;
    HRESULT SetComment(const VekUnicodeString& comment) override;
    HRESULT SetResponsible(const VekUnicodeString& responsible) override;
    HRESULT SetDimAssociativity(bool associative) override;
    HRESULT SetDimUnicity(int unicity) override;
    HRESULT AddSheet(VekISheet* sheet) override;
    HRESULT RemoveSheet(VekISheet* sheet) override;
    HRESULT ValidateSheetOrder(const VekListValVekBaseUnknown_var& sheets) override;
    HRESULT ReorderSheets(const VekListValVekBaseUnknown_var& sheets) override;
    VekListValVekBaseUnknown_var GetFormatList() override;
    VekISheet_var GetCurrentSheet() override;
    HRESULT SetCurrentSheet(VekISheet* sheet) override;
    VekListValVekBaseUnknown_var GetSheetList() override;
    HRESULT AddTechnoFeature(VekBaseUnknown* feature) override;
    HRESULT RemoveTechnoFeature(VekBaseUnknown* feature) override;
    HRESULT GetTechnoFeatures(VekListValVekBaseUnknown_var& features) override;
    HRESULT GetFirstFreeViewIdent(VekUnicodeString& ident) override;
    HRESULT ExistingViewName(VekBaseUnknown* view, const VekUnicodeString& name) override;
    VekListValVekBaseUnknown_var GetAvalaibleFormatList(const VekUnicodeString& name) override;
    HRESULT AppendSheet(VekISheet* sheet, DfsSheetType type, DfsSheetParam param) override;

    // VekIAlias: the drawing's name
    void SetAlias(const VekUnicodeString& name) override;
    VekUnicodeString GetAlias() override;

    // VekIDescendants: the sheets, in list order (read only here)
    HRESULT Append(VekISpecObject* child) override;
    HRESULT Prepend(VekISpecObject* child) override;
    HRESULT AddChild(VekISpecObject* child, int pos) override;
    HRESULT RemoveChild(VekISpecObject* child) override;
    int GetPosition(VekISpecObject* child) override;
    HRESULT ChangePosition(VekISpecObject* child, int pos) override;
    HRESULT GetChildAtPosition(int pos, VekISpecObject** child) override;
    int GetNumberOfChildren() override;
    HRESULT GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) override;
    HRESULT GetAllChildren(const char* interfaceName, VekListValVekISpecObject_var& out) override;

    // Hooks, in slot order.
    virtual HRESULT OnAddSheet(VekISheet* sheet, DfsSheetType type, DfsSheetParam param);
    virtual HRESULT CheckSheetToAdd(VekISheet* sheet, DfsSheetType type, DfsSheetParam param);
    virtual HRESULT CheckCurrentSheetFormat();
    virtual HRESULT DefaultSuccessHook();
    virtual HRESULT IsFormatObject(VekBaseUnknown* object);
    virtual HRESULT OnSheetMadeCurrent(VekISheet* sheet);
    virtual HRESULT OnSheetAdded(VekISheet* sheet);
    virtual int CheckSheetHandle(const VekISheet_var& sheet);
    virtual HRESULT NotifySheetPage(VekISheet* sheet, int change);
    virtual bool DefaultFalseHook();
    virtual VekUnicodeString GetDrawingName();
    virtual void SetDrawingName(const VekUnicodeString& name);
    virtual int IsDrawingBeingRemoved();

    // Called by the modeler's removal hook of the drawing, before the sheet leaves the list.
    HRESULT OnRemoveSheet(VekISpecObject* sheet, int context);

    // Change passed to NotifySheetPage when a sheet leaves the drawing.
    static constexpr int SheetRemovedChange = 1;

protected:
    // The container notes its drawing, so that finding it walks no members.
    void OnBound() override;
    ~VekDrawingAdapter() override = default;
    // Services of the adapter for its extensions.
    HRESULT AddSheetInDrawingSheetList(VekISheet* sheet);
    HRESULT SetAsCurrentSheetForDrawing(VekISheet* sheet);

private:
    // The views of every sheet of the drawing, in sheet order.
    VekListValVekBaseUnknown_var AllViews();
};
