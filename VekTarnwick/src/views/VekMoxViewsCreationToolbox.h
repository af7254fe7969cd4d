// The host's commands create the views of a layout sheet through this toolbox: it picks or makes the view set, has
// it create the view, then places the view's make-up, gives it the sheet's scale and subscribes the view.
// Every out object holds, on success, the new view asked for the caller's interface; the caller releases it. When
// only the subscription fails, the view stays placed, the answer is E_UNEXPECTED and the out object still holds
// the view (the caller releases it too). A set made for a view that could not be created is deleted again.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekIDbiViewBox.h"
#include "VekIMoxSheet.h"
#include "VekIMoxView.h"
#include "VekIView.h"
#include "VekMoxBasicCallout.h"

class VekIMoxSectionAssocParameter;

class VEK_EXPORT VekMoxViewsCreationToolbox {
public:
    // 0: a section view (callout type 1); 1: a section cut (callout type 2).
    enum VekMoxSectionType : int { SectionTypeSection = 0, SectionTypeSectionCut = 1 };

    static HRESULT CreatePrimaryViewMox(VekIMoxSheet* sheet, VekIDbiViewBox* viewBox, const double* position,
                                        const VekIID& iid, VekBaseUnknown** view);
    static HRESULT CreatePrimaryViewMox(VekIMoxSheet* sheet, const double* position, const VekIID& iid,
                                        VekBaseUnknown** view);
    static HRESULT CreateViewFrom3DPlane(VekIMoxSheet* sheet, const double* origin, const double* firstDirection,
                                         const double* secondDirection, int viewType, const double* position,
                                         VekIID iid, VekBaseUnknown** view);
    // S_FALSE: the set has nothing to create on that side.
    static HRESULT CreateRelatedViewMox(VekIMoxView* reference, const double* position, int side, const VekIID& iid,
                                        VekBaseUnknown** view);
    static HRESULT CreateViewMoxFromViewMox(VekIMoxView* reference, VekIMoxSheet* sheet, const double* position,
                                            const VekIID& iid, VekBaseUnknown** view);
    // With a parameter: the view gets a profile view and is synchronised with the parameter; it is not placed.
    static HRESULT CreateAuxiliaryViewMox(VekIMoxView* reference, VekMoxBasicCallout callout,
                                          VekIMoxSectionAssocParameter* parameter, VekIView** view);
    static HRESULT CreateAuxiliaryViewMox(VekIMoxView* reference, VekMoxBasicCallout callout, const double* position,
                                          const VekIID& iid, VekBaseUnknown** view);
    static HRESULT CreateSectionViewMox(VekIMoxView* reference, VekMoxBasicCallout callout, VekMoxSectionType type,
                                        const double* position, const VekIID& iid, VekBaseUnknown** view);
    // A new profile view held in the view's "AssocManager"; null on any failure, leaving nothing behind.
    static VekISpecObject_var InstantiateProfileViewComponent(VekISpecObject* view);

private:
    static HRESULT CreateCalloutViewMox(VekIMoxView* reference, VekMoxBasicCallout callout, const double* position,
                                        const VekIID& iid, VekBaseUnknown** view,
                                        VekIMoxSectionAssocParameter* parameter, int withProfile);
    static HRESULT SynchronizeAuxiliarySection(VekISpecObject* view, VekIMoxSectionAssocParameter* parameter);
    static HRESULT CopyAxisDataToProfileView(VekISpecObject_var profileView, VekIView* reference);
    static HRESULT FinishView(VekBaseUnknown* view, const double* position, bool subscribe);
    static HRESULT SetMakeUpPosition(VekBaseUnknown* view, const double* position);
    static HRESULT AdjustViewScale(VekBaseUnknown* view);
    static HRESULT SubscribeNewView(VekBaseUnknown* view);
    static void ComputeRelatedViewPosition(VekIMoxView* reference, const double* position, int side, double* aligned);
    static void DiscardSet(VekBaseUnknown* set);
};
