/*
 * Takes the mixed order of views and sections computed by the base class and flattens it into
 * views only, in one pass that keeps the order. For example, view V1, section S1 holding V2 and
 * V3, then view V4 give V1, V2, V3, V4.
 */
#include "VekEDftReorderMoxViews.h"

#include "VekAssert.h"
#include "VekIMoxSection.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEDftReorderMoxViews, VekMetaClass::KindStatelessExtension,
                        VekDftReorderViewsAdapter::MetaObject(), VekTypeName::SheetMox)

HRESULT VekEDftReorderMoxViews::GetReorderedViews(const VekListValVekISpecObject_var& objects,
                                                  const VekBaseUnknown_var& target, unsigned char flag,
                                                  VekListValVekISpecObject_var& views) {
    // The mixed order goes into a separate list, so sections do not reach the caller's list, and a
    // failure below leaves that list untouched.
    VekListValVekISpecObject_var work;
    VEK_ENSURE_TRUE(SUCCEEDED(ReorderViewsAndSections(objects, target, flag, work)), "", E_UNEXPECTED);
    for (const VekISpecObject_var& entry : work) {
        // Tested before VekIView, so an object that answers both interfaces is expanded as a
        // section. A section without sub-views adds nothing.
        if (VekIMoxSection_var section(entry); section) {
            VekListValVekBaseUnknown_var subViews;
            if (FAILED(section->GetSubViews(subViews))) {
                VEK_ASSERT_BOOL("");
                continue;
            }
            for (const VekBaseUnknown_var& subView : subViews) {
                VekISpecObject_var feature(subView);
                if (!feature) {
                    VEK_ASSERT_NULL_HANDLER();
                    continue;
                }
                views.Append(feature);
            }
        } else if (VekIView_var(entry)) {
            views.Append(entry);
        } else {
            VEK_ASSERT_MSG("The list contains objects that are not views or sections !");
        }
    }
    return S_OK;
}
