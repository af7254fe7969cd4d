// The host's positioning link of a view (VekIDbiViewPositioningLink). It keeps the reference view ("MakeUpViewLink"),
// the alignment direction ("MakeUpAlignDirection": empty when not aligned) and the two link modes
// ("MakeUpPositionLinkMode", "MakeUpOrientLinkMode", -1 when unlinked) on the view's make-up, so that every change
// is undoable, and asks the hooks which object to link with, which modes the view allows and whether it carries a
// section profile. Library extensions derive from it and fill the hooks.
//   SetReferenceView(object, mode)   the reference is GetLinkableView(object) (empty: E_FAIL); a mode the hook refuses
//                                    is E_INVALIDARG (logged) and nothing changes; the alignment direction is the
//                                    normal of the callout line (GetCalloutGeometry, GetDirectionAngle) for a view
//                                    with a section profile, else from the reference's origin to the view's (set
//                                    again with the same reference, an aligned view keeps its direction); then
//                                    the make-up is moved onto the line through the reference's origin
//   AlignedWithReferenceView()       projects the make-up on the line through the reference's current origin
//   UnAlignedWithReferenceView()     drops the alignment; a view whose reference is gone loses its positioning
//                                    relation too
//   GetReferenceView, IsAligned...   a view without make-up (not placed yet) has no reference (S_FALSE) and is not
//                                    aligned
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDftViewMakeUp.h"
#include "VekIMoxView.h"
#include "VekMathPlane.h"
#include "VekMathPoint2D.h"
#include "VekMoxSectionProfile.h"

inline constexpr VekIID CLSID_VekExtILinkPositionAdapter = VekIID::Parse("{4E1B7C62-9A35-4F08-B2D4-7C5E1A9F3B24}");

class VekExtILinkPositionAdapter : public VekImplements<VekExtension, VekIDbiViewPositioningLink> {
    VEK_DECLARE_CLASS(VekExtILinkPositionAdapter)
    VEK_DECLARE_FROM_UNKNOWN(VekExtILinkPositionAdapter)
public:
    HRESULT GetReferenceView(VekBaseUnknown_var& view) override;
    HRESULT SetReferenceView(VekBaseUnknown* view, int positionLinkMode) override;
    HRESULT AlignedWithReferenceView() override;
    HRESULT UnAlignedWithReferenceView() override;
    HRESULT IsAlignedWithReferenceView(bool& aligned) override;
    HRESULT GetViewLink(VekBaseUnknown_var& view) override;
    HRESULT GetPositionLinkMode(int& mode) override;
    HRESULT ChangePositionLinkMode(int mode) override;
    HRESULT RemoveViewLink() override;
    HRESULT ChangeOrientLinkMode(int mode) override;
    HRESULT GetOrientLinkMode(int& mode) override;
    HRESULT LinkWith(VekBaseUnknown* view) override;
    HRESULT DoComputeDeAlignment() override;
    HRESULT UpdateInfoViewLink() override;

    // The hooks, in this order; the defaults take any view, allow no mode and see no profile.
    virtual VekIMoxView_var GetLinkableView(VekBaseUnknown_var object);
    virtual int HasSectionProfile();
    virtual HRESULT GetCalloutGeometry(VekMathPoint2D& first, VekMathPoint2D& second, VekMathPlane& plane);
    virtual double GetDirectionAngle(const VekMathVector2D& direction);
    virtual bool IsPositionLinkModeAllowed(int mode);
    virtual VekMoxSectionProfile* GetSectionProfile();

protected:
    ~VekExtILinkPositionAdapter() override = default;

private:
    VekIDftViewMakeUp_var MakeUp();
};
