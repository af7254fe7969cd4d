/*
 * Gives a layout view a filter feature and a grid feature whose types come from a small catalog
 * text. SetFilter and AddGrid create their feature through Make and then attach it to the view.
 * TstBansenOwner reads the grid back from the attribute that AddGrid fills. The helpers do not
 * call Register themselves, so the catalog and the dictionary row depend on a test calling it
 * first.
 */
#include "VekCCPStandIns.h"

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekIDibBansenOwnerPriv.h"
#include "VekOsmSUHandler.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"

namespace {

const char* const CatalogName = "VekCCPStandIns.feat";
const char* const Catalog = R"(# Stand-ins of a view's filter and grid.
type TstFilterMox
type TstBansenMox
startup TstFilterMox TstFilterMox
startup TstBansenMox TstBansenMox
)";

bool Always(VekBaseUnknown*) { return true; }

// Keeps no fields, in line with its stateless kind: the grid is looked up on the owner at each
// call. The other methods answer null or E_NOTIMPL.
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

VekISpecObject_var Make(const char* startUp, VekBaseUnknown* where) {
    // The status of the creation is dropped, so callers judge success by whether this handle was
    // filled.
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
        });
        return true;
    }();
    (void)done;
}

// The filter is created in one object and linked from another, so the two arguments may differ.
// Null means that creation or linking failed.
VekISpecObject_var SetFilter(VekBaseUnknown* view, VekBaseUnknown* where) {
    VekISpecObject_var filter = Make("TstFilterMox", where);
    if (filter && FAILED(VekSpecAttrByName::SetLink(view, VekAttrName::VisuFilter, filter.get()))) return nullptr;
    return filter;
}

VekISpecObject_var AddGrid(VekBaseUnknown* view) {
    VekISpecObject_var grid = Make("TstBansenMox", view);
    // The grid was created in the view itself and is set as its feature, not linked as the filter
    // is.
    if (grid && FAILED(VekSpecAttrByName::SetFeature(view, VekAttrName::Bansen, grid.get()))) return nullptr;
    return grid;
}

}  // namespace ccp_standin
