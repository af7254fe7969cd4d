/*
 * Answers questions about linking a view's position from the view's own interfaces, keeping no
 * state between calls. HasSectionProfile and GetCalloutGeometry both rest on GetSectionProfile,
 * and each fetches and frees a profile of its own. The choice of linkable object, the angle and
 * the allowed modes are worked out independently of that profile.
 */
#include "VekExtILinkPositionViewMox.h"

#include <memory>

#include "VekAssert.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIMoxAuxiliarySectionProfile.h"
#include "VekIMoxSection.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekExtILinkPositionViewMox, VekMetaClass::KindStatelessExtension,
                        VekIDbiViewPositioningLink::MetaObject(), VekTypeName::ViewMox)

namespace {
constexpr double Pi = 3.14159265358979323846;
}  // namespace

VekIMoxView_var VekExtILinkPositionViewMox::GetLinkableView(VekBaseUnknown_var object) {
    VEK_ENSURE_HANDLE(object, {});
    VekIMoxSection_var section(object);
    if (!section) return VekIMoxView_var(object);
    VekListValVekBaseUnknown_var subViews;
    (void)section->GetSubViews(subViews);
    // Lists count from 1, so subViews[1] needs at least one entry; a section without sub-views
    // gives an empty handle.
    VEK_ENSURE_TRUE(!subViews.IsEmpty(), "", {});
    return VekIMoxView_var(subViews[1]);
}

// The caller owns the returned profile and must delete it, as the two callers below do through
// unique_ptr. Null without a complaint means a view with no plane definition; an auxiliary view
// lacking the profile interface is reported as an error.
VekMoxSectionProfile* VekExtILinkPositionViewMox::GetSectionProfile() {
    if (!VekI3DPlaneDefinition_var(GetOwner())) return nullptr;
    VekIMoxAuxiliarySectionProfile_var profile(GetOwner());
    VEK_ENSURE(profile, "Error on the section profile of Mox Auxiliary", nullptr);
    return profile->GetSectionProfile();
}

int VekExtILinkPositionViewMox::HasSectionProfile() {
    const std::unique_ptr<VekMoxSectionProfile> profile(GetSectionProfile());
    return profile ? 1 : 0;
}

HRESULT VekExtILinkPositionViewMox::GetCalloutGeometry(VekMathPoint2D& first, VekMathPoint2D& second,
                                                       VekMathPlane& plane) {
    const std::unique_ptr<VekMoxSectionProfile> profile(GetSectionProfile());
    // With no profile the answer is S_OK and the three outputs stay untouched, so
    // HasSectionProfile is what tells whether there is a line to draw. On E_FAIL the first point
    // may already have been written.
    if (!profile) return S_OK;
    if (profile->Get2DProfileCount() >= 2 && SUCCEEDED(profile->Get2DProfilePoint(1, first)) &&
        SUCCEEDED(profile->Get2DProfilePoint(2, second))) {
        profile->Get2DProfilePlane(plane);
        return S_OK;
    }
    return E_FAIL;
}

double VekExtILinkPositionViewMox::GetDirectionAngle(const VekMathVector2D& direction) {
    // The factor Pi / 180 takes degrees to radians: 90 becomes about 1.571.
    return VekMathVector2D(0.0, 1.0).AngleTo(direction) * Pi / 180.0;
}

bool VekExtILinkPositionViewMox::IsPositionLinkModeAllowed(int mode) {
    VekIView_var view(GetOwner());
    VEK_ENSURE_HANDLE(view, false);
    const int type = view->GetViewType();
    // Type 3, for example, accepts just mode 0, type 9 accepts modes 1 and 2, and type 7 falls
    // through to the end and accepts none.
    if ((type >= 1 && type <= 6) || type == 8) return mode == 0;
    if (type == 9 || type == 10) return mode == 1 || mode == 2;
    return false;
}
