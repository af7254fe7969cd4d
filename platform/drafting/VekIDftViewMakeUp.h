// Interface of a view make-up: the feature that places a view on its sheet (its axis origin in sheet coordinates,
// scale, angle in radians, frame visibility) and links it with another view.
//   SetScale refuses a scale outside drafting tolerances 6..7, Set* refuse non-finite values (E_INVALIDARG).
//   GetPosition / SetPosition are the axis origin, as GetAxisData / SetAxisData.
//   LinkWith(view) links the make-up's view with another view of the same document; GetViewLink answers it.
//   GetView(out) the view the make-up places ("ViewMakeUpView"); S_FALSE and null when none.
//   GetPositioning(out link, out mode, out relation) while the make-up is linked with a view: a link object
//   (VekIDrwViewLink) naming that view, the position link mode and the positioning relation (VekIDrwRelation);
//   each out is null (mode -1) when the make-up has none of it.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftViewMakeUp = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C0C}");

class VekIDftViewMakeUp : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftViewMakeUp)
public:
    virtual HRESULT GetSheet(VekBaseUnknown_var& sheet) = 0;
    virtual HRESULT GetScale(double& scale) = 0;
    virtual HRESULT GetAngle(double& angle) = 0;
    virtual HRESULT GetPosition(double& x, double& y) = 0;
    virtual HRESULT SetScale(double scale) = 0;
    virtual HRESULT SetAngle(double angle) = 0;
    virtual HRESULT SetPosition(double x, double y) = 0;
    virtual HRESULT IsFrameVisible(bool& visible) = 0;
    virtual HRESULT SetFrameVisibility(bool visible) = 0;
    virtual HRESULT IsAxisVisible(bool& visible) = 0;
    virtual HRESULT SetAxisVisibility(bool visible) = 0;
    virtual HRESULT LinkWith(VekBaseUnknown* view) = 0;
    virtual HRESULT RemoveViewLink() = 0;
    virtual HRESULT GetViewLink(VekBaseUnknown_var& view) = 0;
    virtual HRESULT GetView(VekBaseUnknown_var& view) = 0;
    virtual HRESULT GetScaleFactor(double& factor) = 0;
    virtual HRESULT GetAxisData(double& x, double& y) = 0;
    virtual HRESULT SetAxisData(double x, double y) = 0;
    virtual HRESULT GetPositioning(VekBaseUnknown_var& link, int& mode, VekBaseUnknown_var& relation) = 0;
};
VEK_DECLARE_HANDLE(VekIDftViewMakeUp);
