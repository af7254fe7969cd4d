#include "VekCCPStandIns.h"

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIDibBansenOwnerPriv.h"
#include "VekIMoxSyncProfileView.h"
#include "VekIView.h"
#include "VekOsmSUHandler.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"

namespace {

const char* const CatalogName = "VekCCPStandIns.feat";
const char* const Catalog = R"(# Stand-ins of a view's filter, grid and profile view.
type TstFilterMox
type TstBansenMox
type TstProfileView
  attr AssocView external
startup TstFilterMox TstFilterMox
startup TstBansenMox TstBansenMox
startup TstProfileView TstProfileView
)";

bool Always(VekBaseUnknown*) { return true; }
bool HoldsProfileView(VekBaseUnknown* view) {
    return static_cast<bool>(VekSpecAttrByName::GetFeature(view, VekAttrName::AssocManager));
}

class TstBansenOwner : public VekImplements<VekExtension, VekIDibBansenOwnerPriv> {
    VEK_DECLARE_CLASS(TstBansenOwner)
public:
    VekISpecObject_var GetBansen() override {
        return VekISpecObject_var(VekSpecAttrByName::GetFeature(GetOwner(), VekAttrName::Bansen));
    }
    VekISpecObject_var CreateBansen(VekBaseUnknown_var&) override { return nullptr; }
    HRESULT SetDisplayEditor(VekBaseUnknown*) override { return E_NOTIMPL; }
    HRESULT VisuRequest1() override { return E_NOTIMPL; }
    HRESULT VisuRequest2() override { return E_NOTIMPL; }
    VekBaseUnknown_var GetClippingProvider() override { return nullptr; }
    VekBaseUnknown_var GetViewPositioningProvider() override { return nullptr; }
    VekBaseUnknown_var Get2DBoxAutoObservable() override { return nullptr; }
    VekBaseUnknown_var GetViewPlaneObservable() override { return nullptr; }
    VekBaseUnknown_var GetGridManager() override { return nullptr; }
};
VEK_DEFINE_CLASS(TstBansenOwner, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), VekTypeName::ViewMox,
                 "VekTest")

class TstPlaneDefinition : public VekImplements<VekExtension, VekI3DPlaneDefinition> {
    VEK_DECLARE_CLASS(TstPlaneDefinition)
public:
    VekISpecObject_var GetAssocManager() override {
        return VekISpecObject_var(VekSpecAttrByName::GetFeature(GetOwner(), VekAttrName::AssocManager));
    }
    HRESULT InvertProfile() override { return E_NOTIMPL; }
    int IsProfileInverted() override { return 0; }
};
VEK_DEFINE_CLASS(TstPlaneDefinition, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ViewMox, "VekTest")

class TstSyncProfileView : public VekImplements<VekExtension, VekIMoxSyncProfileView> {
    VEK_DECLARE_CLASS(TstSyncProfileView)
public:
    HRESULT SetAssocView(VekBaseUnknown* view) override {
        return VekSpecAttrByName::SetLink(GetOwner(), VekAttrName::AssocView, view);
    }
    VekIView_var GetAssocView() override {
        return VekIView_var(VekSpecAttrByName::GetLink(GetOwner(), VekAttrName::AssocView));
    }
    HRESULT RemoveAssocView() override {
        return VekSpecAttrByName::SetLink(GetOwner(), VekAttrName::AssocView, nullptr);
    }
};
VEK_DEFINE_CLASS(TstSyncProfileView, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "TstProfileView",
                 "VekTest")

VekISpecObject_var Make(const char* startUp, VekBaseUnknown* where) {
    VekISpecObject_var made;
    (void)VekOsmSUHandler(startUp, "", CatalogName).Instanciate(made, where, "");
    return made;
}

}  // namespace

namespace ccp_standin {

void Register() {
    static const bool done = [] {
        (void)VekSpecCatalog::LoadText(CatalogName, Catalog);
        (void)VekSpecCatalog::Load(VekCatalogName::Pellwise);
        VekDictionary::Instance().AddRows({
            VEK_ROW_IF(TstBansenOwner, VekIDibBansenOwnerPriv, &VekCreateExtension<TstBansenOwner>, VekBinding::Direct,
                       &Always),
            VEK_ROW_IF(TstPlaneDefinition, VekI3DPlaneDefinition, &VekCreateExtension<TstPlaneDefinition>,
                       VekBinding::Direct, &HoldsProfileView),
            VEK_ROW_IF(TstSyncProfileView, VekIMoxSyncProfileView, &VekCreateExtension<TstSyncProfileView>,
                       VekBinding::Direct, &Always),
        });
        return true;
    }();
    (void)done;
}

VekISpecObject_var SetFilter(VekBaseUnknown* view, VekBaseUnknown* where) {
    VekISpecObject_var filter = Make("TstFilterMox", where);
    if (filter && FAILED(VekSpecAttrByName::SetLink(view, VekAttrName::VisuFilter, filter.get()))) return nullptr;
    return filter;
}

VekISpecObject_var AddGrid(VekBaseUnknown* view) {
    VekISpecObject_var grid = Make("TstBansenMox", view);
    if (grid && FAILED(VekSpecAttrByName::SetFeature(view, VekAttrName::Bansen, grid.get()))) return nullptr;
    return grid;
}

VekISpecObject_var AddProfileView(VekBaseUnknown* view, VekBaseUnknown* followed) {
    VekISpecObject_var profile = Make("TstProfileView", view);
    if (!profile || FAILED(VekSpecAttrByName::SetLink(profile.get(), VekAttrName::AssocView, followed)) ||
        FAILED(VekSpecAttrByName::SetFeature(view, VekAttrName::AssocManager, profile.get())))
        return nullptr;
    return profile;
}

}  // namespace ccp_standin
