/*
 * Gives a layout view an auxiliary profile and a profile view, using a small catalog text for the
 * feature type and one data extension on the view type. GiveProfileView registers first, creates
 * the feature and sets it in the view's attribute, and only then looks up the extension, because
 * the precondition of both dictionary rows reads that attribute. The profile value is kept in the
 * extension, while the profile view is read back from the attribute on each call.
 */
#include "VekAuxiliaryProfileStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIMoxAuxiliarySectionProfile.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"

namespace aux_standin {

namespace {

constexpr const char* Catalog = "VekTestProfileViews.feat";
const char* const CatalogText = R"(# The profile view that defines an auxiliary view's plane.
type ProfileViewStandIn
startup ProfileViewStandIn ProfileViewStandIn
)";
constexpr const char* AssocManager = "AssocManager";

inline constexpr VekIID CLSID_AuxiliaryProfile = VekIID::Parse("{2D7F9E14-6A3B-4C85-9E01-B4C8A73F5D62}");

class AuxiliaryProfile : public VekImplements<VekExtension, VekIMoxAuxiliarySectionProfile, VekI3DPlaneDefinition> {
    VEK_DECLARE_CLASS(AuxiliaryProfile)
    VEK_DECLARE_FROM_UNKNOWN(AuxiliaryProfile)
public:
    std::optional<VekMoxSectionProfile> profile;

    // Each call allocates a fresh copy, so a caller that changes the result leaves the kept
    // profile as it was. The extension keeps no pointer to the copy.
    VekMoxSectionProfile* GetSectionProfile() override {
        return profile ? new VekMoxSectionProfile(*profile) : nullptr;
    }
    VekISpecObject_var GetAssocManager() override {
        return VekISpecObject_var(VekSpecAttrByName::GetFeature(GetOwner(), AssocManager));
    }
    HRESULT InvertProfile() override { return E_NOTIMPL; }
    int IsProfileInverted() override { return 0; }
};
VEK_DEFINE_CLASS(AuxiliaryProfile, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekTypeName::ViewMox,
                 "VekTest")
VEK_DEFINE_FROM_UNKNOWN(AuxiliaryProfile, VekImplements, VekIMoxAuxiliarySectionProfile)

// The settled rule: only a view with a profile view has an auxiliary profile.
bool HasProfileView(VekBaseUnknown* view) { return VekSpecAttrByName::GetFeature(view, AssocManager) != nullptr; }

void Add(const VekMetaClass* itf) {
    // The rows stay here after Add returns, and unique_ptr keeps the address of each row stable
    // when the vector grows.
    static std::vector<std::unique_ptr<VekFillDictionary>> rows;
    rows.push_back(std::make_unique<VekFillDictionary>(AuxiliaryProfile::MetaObject(), itf,
                                                       &VekCreateExtension<AuxiliaryProfile>, nullptr, 1,
                                                       VekBinding::Direct, &HasProfileView));
    EXPECT_EQ(rows.back()->Result(), S_OK) << itf->Name();
}

}  // namespace

void Register() {
    // The initializer of a local static runs once, so a second call enters no duplicate rows.
    static const bool done = [] {
        EXPECT_NE(VekSpecCatalog::LoadText(Catalog, CatalogText), nullptr) << VekSpecCatalog::LastError();
        Add(VekIMoxAuxiliarySectionProfile::MetaObject());
        Add(VekI3DPlaneDefinition::MetaObject());
        return true;
    }();
    (void)done;
}

VekISpecObject_var GiveProfileView(VekBaseUnknown* view, std::optional<VekMoxSectionProfile> profile) {
    Register();
    VekISpecObject_var profileView;
    // EXPECT_EQ only reports a failure and goes on; the null test below is what ends the function.
    EXPECT_EQ(VekOsmSUHandler("ProfileViewStandIn", "", Catalog).Instanciate(profileView, view, "Profile"), S_OK);
    if (!profileView) return nullptr;
    EXPECT_EQ(VekSpecAttrByName::SetFeature(view, AssocManager, profileView.get()), S_OK);
    AuxiliaryProfile* standIn = AuxiliaryProfile::FromUnknown(view);
    EXPECT_NE(standIn, nullptr) << "the view answers its profile once it has a profile view";
    if (standIn == nullptr) return nullptr;
    // An empty optional is stored as well, so it clears a profile given earlier and
    // GetSectionProfile then returns null.
    standIn->profile = std::move(profile);
    return profileView;
}

}  // namespace aux_standin
