// The layout view feature "ViewMox": the drafting view, sketch and feature of the host through the layout's view
// base, plus the observable of the view's positioning links, through which the views linked to this one learn
// that it moved or changed. Link-view observers live in memory only.
#pragma once
#include "VekDbiObservable.h"
#include "VekExport.h"
#include "VekFromUnknown.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIMechanicalFeature.h"
#include "VekIMoxViewLinkModification.h"
#include "VekViewMoxAdapter.h"

inline constexpr VekIID CLSID_VekViewMoxExt = VekIID::Parse("{051D81B2-FFC0-44C2-AD96-B4636B11FA92}");

class VEK_TESTED_INTERNAL VekViewMoxExt : public VekImplements<VekViewMoxAdapter, VekIMoxViewLinkModification,
                                                               VekIDbiLinkViewObservable, VekIMechanicalFeature> {
    VEK_DECLARE_CLASS(VekViewMoxExt)
    VEK_DECLARE_FROM_UNKNOWN(VekViewMoxExt)
public:
    VekViewMoxExt() = default;

    // The refusal of VekIView::GetPart answers VekIMechanicalFeature::GetPart as well.
    VekIContainer_var GetPart() override { return VekViewMoxAdapter::GetPart(); }

    // The view's part of an update: the base's content update, then the positioning link is applied again and
    // the views linked to this one are told, whatever that update answered (its own checks are in the log). S_OK.
    HRESULT UpdateViewContent(VekISpecObject_var context) override;
    // Up to date when both the feature's own flag and the view's drawing-update node say so. The caller's handle
    // is passed on to the flag, as the other up-to-date overrides do.
    bool IsUpToDate(VekISpecObject_var context = nullptr) override;

    // VekIDbiLinkViewObservable: the observer must answer VekIDbiLinkViewObserver (else E_UNEXPECTED, logged); a
    // failure of the observable is passed on.
    HRESULT AddLinkViewObserver(VekBaseUnknown* observer) override;
    HRESULT RemoveLinkViewObserver(VekBaseUnknown* observer) override;

    // VekIMoxViewLinkModification: tells every listener present now; E_UNEXPECTED (logged) when one failed.
    HRESULT NotifyLinkViewObservers() override;

    // The listeners as they stand, for those that check who follows the view.
    const VekDbiObservable& LinkViewObservers() const { return linkViewObservers_; }

protected:
    ~VekViewMoxExt() override = default;

private:
    VekDbiObservable linkViewObservers_;
};
