// Interface of a view's positioning link to a reference view: the reference, the alignment kept on the view's
// make-up, and the position and orientation link modes.
//   SetReferenceView(view, mode)   links with the view the object resolves to, in a mode the view allows, and
//                                  aligns the view's make-up with it
//   AlignedWithReferenceView()     re-applies the alignment (S_FALSE when there is none)
//   UnAlignedWithReferenceView()   drops the alignment only; the reference and the modes stay
//   RemoveViewLink()               drops the reference, the alignment and the modes
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDbiViewPositioningLink = VekIID::Parse("{4E1B7C62-9A35-4F08-B2D4-7C5E1A9F3B21}");

class VekIDbiViewPositioningLink : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDbiViewPositioningLink)
public:
    virtual HRESULT GetReferenceView(VekBaseUnknown_var& view) = 0;
    virtual HRESULT SetReferenceView(VekBaseUnknown* view, int positionLinkMode) = 0;
    virtual HRESULT AlignedWithReferenceView() = 0;
    virtual HRESULT UnAlignedWithReferenceView() = 0;
    virtual HRESULT IsAlignedWithReferenceView(bool& aligned) = 0;
    virtual HRESULT GetViewLink(VekBaseUnknown_var& view) = 0;
    virtual HRESULT GetPositionLinkMode(int& mode) = 0;
    virtual HRESULT ChangePositionLinkMode(int mode) = 0;
    virtual HRESULT RemoveViewLink() = 0;
    virtual HRESULT ChangeOrientLinkMode(int mode) = 0;
    virtual HRESULT GetOrientLinkMode(int& mode) = 0;
    virtual HRESULT LinkWith(VekBaseUnknown* view) = 0;
    virtual HRESULT DoComputeDeAlignment() = 0;
    virtual HRESULT UpdateInfoViewLink() = 0;
};
VEK_DECLARE_HANDLE(VekIDbiViewPositioningLink);
