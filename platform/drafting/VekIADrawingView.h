// Automation side of a drafting view.
//   SetReferenceView(reference)   links the view to the reference's view with the first position link mode (0, 1,
//                                 2) the view allows; S_FALSE and no link when it allows none
//   ApplyReferenceView()          re-applies the view's alignment with its reference
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIADrawingView = VekIID::Parse("{4E1B7C62-9A35-4F08-B2D4-7C5E1A9F3B22}");

class VekIADrawingView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIADrawingView)
public:
    virtual HRESULT SetReferenceView(VekIADrawingView* reference) = 0;
    virtual HRESULT ApplyReferenceView() = 0;
};
VEK_DECLARE_HANDLE(VekIADrawingView);
