/*
 * Lists the profiles, planes and axes of a layout view by going through its direct subsets and
 * sorting the objects that point at each one. Register enters the extension for the view type,
 * once per process. FailListing sets a flag shared by all views, so every listing fails until a
 * test switches it off again.
 */
#include "VekProfileOwnerStandIn.h"

#include "VekAssert.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekIDescendants.h"
#include "VekIMoxAxisAccess.h"
#include "VekIMoxPlaneAccess.h"
#include "VekIMoxProfileAccess.h"
#include "VekIMoxProfileOwner.h"
#include "VekISpecObject.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"

namespace {

bool failingListing = false;

class TstProfileOwner : public VekImplements<VekExtension, VekIMoxProfileOwner> {
    VEK_DECLARE_CLASS(TstProfileOwner)
public:
    HRESULT ListProfiles(VekListValVekBaseUnknown_var& profiles, VekListValVekBaseUnknown_var& planes,
                         VekListValVekBaseUnknown_var& axes) override {
        // Emptied before the first return, so a failed call does not leave the results of an
        // earlier one in the lists.
        profiles.RemoveAll();
        planes.RemoveAll();
        axes.RemoveAll();
        if (failingListing) return E_FAIL;
        VekIDescendants_var children(GetOwner());
        VEK_ENSURE_HANDLE(children, E_UNEXPECTED);
        VekListValVekISpecObject_var subsets;
        VEK_ENSURE_SUCCESS(children->GetDirectChildren("VekIZandorSubsetDataManager", subsets), "", E_FAIL);
        for (const VekISpecObject_var& subset : subsets) {
            VekListValVekISpecObject_var pointing;
            // An empty subset, or one whose pointing objects cannot be listed, is passed over and
            // the remaining subsets still count.
            if (!subset || FAILED(subset->ListPointing(nullptr, pointing))) continue;
            // Reset for each subset, which gives at most one profile. A later object with profile
            // access is tried as a plane and then as an axis, and left out if it is neither. With
            // A a profile, B both profile and plane, and C an axis, the lists get A, B and C in
            // turn.
            bool profiled = false;
            for (const VekISpecObject_var& object : pointing) {
                const VekBaseUnknown_var item(object.get());
                if (!profiled && VekIMoxProfileAccess_var(object)) {
                    profiles.Append(item);
                    profiled = true;
                } else if (VekIMoxPlaneAccess_var(object)) {
                    planes.Append(item);
                } else if (VekIMoxAxisAccess_var(object)) {
                    axes.Append(item);
                }
            }
        }
        return S_OK;
    }

protected:
    ~TstProfileOwner() override = default;
};

VEK_DEFINE_CLASS(TstProfileOwner, VekMetaClass::KindStatelessExtension, VekIMoxProfileOwner::MetaObject(),
                 VekTypeName::ViewMox, "VekTest")

// Every layout view, as long as no entry of the library answers first.
bool AnyView(VekBaseUnknown*) { return true; }

}  // namespace

namespace profile_owner_standin {

void Register() {
    static const bool done = [] {
        VekDictionary::Instance().AddRows({
            VEK_ROW_IF(TstProfileOwner, VekIMoxProfileOwner, &VekCreateExtension<TstProfileOwner>, VekBinding::Direct,
                       &AnyView),
        });
        return true;
    }();
    (void)done;
}

void FailListing(bool fail) { failingListing = fail; }

}  // namespace profile_owner_standin
