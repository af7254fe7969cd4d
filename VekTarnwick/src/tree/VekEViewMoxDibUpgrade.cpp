/*
 * Upgrades a view in two stages: the common upgrade, then a pass that marks the features it owns
 * out of date. Those features are first gathered from the profile owner and the use-edge owner
 * into one list.
 */
#include "VekEViewMoxDibUpgrade.h"

#include "VekAssert.h"
#include "VekIMoxProfileOwner.h"
#include "VekISpecObject.h"
#include "VekIUseEdgeOwner.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMoxDibUpgrade, VekMetaClass::KindDataExtension, VekEViewUpgradeAdapter::MetaObject(),
                        VekTypeName::ViewMox)

HRESULT VekEViewMoxDibUpgrade::Upgrade(int level) {
    // Compared with S_OK rather than tested by SUCCEEDED, so another success code such as S_FALSE
    // also ends the upgrade here.
    const HRESULT common = UpgradeViewCommon(level);
    if (common != S_OK) return common;
    VekIMoxProfileOwner_var profileOwner(GetOwner());
    VEK_ENSURE_HANDLE(profileOwner, E_UNEXPECTED);
    VekListValVekBaseUnknown_var profiles;
    VekListValVekBaseUnknown_var planes;
    VekListValVekBaseUnknown_var axes;
    VEK_ENSURE_TRUE(SUCCEEDED(profileOwner->ListProfiles(profiles, planes, axes)), "", E_UNEXPECTED);
    VekIUseEdgeOwner_var useEdgeOwner(GetOwner());
    VEK_ENSURE_HANDLE(useEdgeOwner, E_UNEXPECTED);
    VekListValVekBaseUnknown_var useEdges;
    // Unlike a failed profile listing this does not abort; the profiles, planes and axes are still
    // marked.
    if (FAILED(useEdgeOwner->ListAggregated(useEdges))) VEK_ASSERT_BOOL("");
    VekListValVekBaseUnknown_var owned;
    owned.Append(profiles);
    owned.Append(planes);
    owned.Append(useEdges);
    owned.Append(axes);
    // The early returns all lie above this loop, so a failed upgrade has marked nothing.
    for (const VekBaseUnknown_var& entry : owned) {
        VekISpecObject_var feature(entry);
        if (!feature) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        feature->SetUpToDate(false);
    }
    return S_OK;
}
