// Makes the raw features of a layout view: the view feature (a sketch of the container's sketch factory), its
// make-up, the section sub-view and its make-up, and writes a view's type while the view is on no sheet.
// Every operation answers a status; where it ends with an identifier and an out pointer, the new feature is
// handed out queried for that identifier (the out pointer carries a reference) and the query is the answer.
#pragma once
#include "VekExport.h"
#include "VekIContainer.h"
#include "VekIDftViewMakeUp.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekStatus.h"

class VEK_TESTED_INTERNAL VekViewMoxBasicCreationToolbox {
public:
    // Type every view feature has between its creation and its typing.
    static constexpr int CreationViewType = 12;

    // A view of the given type, its make-up on the sheet at (x, y) with scale 1.0. The sheet keeps the current
    // view it had.
    static HRESULT CreateViewInSheet(VekISpecObject* sheet, int viewType, double x, double y, const VekIID& iid,
                                     void** out);
    // A new "SectionSubViewMox" feature of view type 12.
    static HRESULT CreateSectionSubView(VekIContainer* container, const VekIID& iid, void** out);
    // A new "SectionSubMakeupMox" make-up.
    static HRESULT CreateSectionSubMakeUp(VekIContainer* container, const VekIID& iid, void** out);
    // A new "ViewMox" feature of view type 12, in no sheet and no set.
    static HRESULT CreateView(VekIContainer* container, const VekIID& iid, void** out);
    // A new "ViewMakeUpMox" make-up, linked to nothing.
    static HRESULT CreateViewMakeUp(VekIContainer* container, const VekIID& iid, void** out);
    // Writes "ViewType" unless the view already belongs to a sheet (E_FAIL, logged).
    static HRESULT SetViewType(VekIView* view, const int& viewType);

    // Instantiation steps. Out pointers carry a reference and stay untouched on failure.
    // A view and its make-up in the sheet's container, the make-up naming the view. When the make-up cannot be
    // made the view feature is deleted again, so nothing half-built stays.
    static HRESULT InstantiateViewWithMakeUp(VekISpecObject* sheet, VekIView** view, VekIDftViewMakeUp** makeUp);
    static HRESULT InstantiateSectionSubMakeUp(VekIContainer* container, VekIDftViewMakeUp** makeUp);
    // typeCode: SketchTypeView (2) or SketchTypeSectionSubView (3).
    static HRESULT InstantiateViewFeature(VekIContainer* container, int typeCode, VekIView** view);
    static HRESULT InstantiateViewMakeUp(VekIContainer* container, VekIDftViewMakeUp** makeUp);
};
