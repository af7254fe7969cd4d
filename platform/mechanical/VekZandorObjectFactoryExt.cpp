#include "VekZandorObjectFactoryExt.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekFeature.h"
#include "VekIDescendants.h"
#include "VekIPrtContainer.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

VEK_DEFINE_CLASS(VekZandorObjectFactoryExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekPrtCont",
                 "VekMechanical")
VEK_DEFINE_FROM_UNKNOWN(VekZandorObjectFactoryExt, VekImplements, VekIZandorObjectFactory)

namespace {

constexpr const char* LayoutCatalog = VekCatalogName::Pellwise;

// Makes a feature of a start-up of the layout catalog next to where, points it at the subset and appends it to
// father's children; whatever fails takes the new feature back.
HRESULT MakeOn(const char* startUp, VekBaseUnknown* where, const char* subsetAttribute, VekBaseUnknown* subset,
               VekISpecObject* father, VekISpecObject_var& made) {
    made = nullptr;
    VekOsmSUHandler handler(startUp, "", LayoutCatalog);
    VekISpecObject_var feature;
    HRESULT rc = handler.Instanciate(feature, where, "");
    if (FAILED(rc) || !feature) {
        VEK_ASSERT_MSG("The layout object could not be made");
        return FAILED(rc) ? rc : E_FAIL;
    }
    rc = VekSpecAttrByName::SetLink(feature.get(), subsetAttribute, subset);
    VekIDescendants_var children(father);
    if (SUCCEEDED(rc)) rc = children ? children->Append(feature.get()) : E_FAIL;
    if (FAILED(rc)) {
        (void)VekSpecObjServices::Delete(feature.get());
        VEK_ASSERT_MSG("The layout object could not be placed");
        return rc;
    }
    made = feature;
    return S_OK;
}

}  // namespace

HRESULT VekZandorObjectFactoryExt::SetRefusing(VekBaseUnknown* partContainer, bool refusing) {
    // Only this class keeps the switch.
    VekZandorObjectFactoryExt* factory = FromUnknown(partContainer);
    VEK_ENSURE(factory, "No layout object factory", E_INVALIDARG);
    factory->refusing_ = refusing;
    return S_OK;
}

HRESULT VekZandorObjectFactoryExt::CheckSubset(VekBaseUnknown* subset, VekBaseUnknown** out,
                                               VekISpecObject_var& subsetFeature) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VEK_ENSURE(!refusing_, "The layout object factory refused", E_FAIL);
    subsetFeature = subset;
    VEK_ENSURE(subsetFeature && !subsetFeature->IsNull() && subsetFeature->IsAKindOfType(VekTypeName::SubsetMox),
               "Not a subset", E_INVALIDARG);
    VekFeature* feature = VekFeature::FromUnknown(subset);
    VekContainer* part = VekContainer::FromUnknown(GetOwner());
    VEK_ENSURE(feature && part && feature->GetDocument() == part->GetDocument(), "The subset is not of this part",
               E_INVALIDARG);
    return S_OK;
}

HRESULT VekZandorObjectFactoryExt::CreateProfile(VekBaseUnknown* subset, VekBaseUnknown* support,
                                                 VekBaseUnknown** profile) {
    VekISpecObject_var subsetFeature;
    const HRESULT checked = CheckSubset(subset, profile, subsetFeature);
    if (FAILED(checked)) return checked;
    VekISpecObject_var view = subsetFeature->GetFather();
    VEK_ENSURE(view, "The subset lies in no view", E_FAIL);
    VekISpecObject_var made;
    HRESULT rc = MakeOn(VekTypeName::ProfileMox, subset, "ProfileSubset", subset, view.get(), made);
    if (FAILED(rc)) return rc;
    if (support != nullptr) {
        rc = VekSpecAttrByName::SetLink(made.get(), "ProfilePlane", support);
        if (FAILED(rc)) {
            (void)VekSpecObjServices::Delete(made.get());
            VEK_ASSERT_MSG("The profile plane could not be set");
            return rc;
        }
    }
    *profile = VekBaseUnknown_var(made->GetImpl()).Detach();
    return S_OK;
}

HRESULT VekZandorObjectFactoryExt::CreateReferenceObject(const char* startUp, const char* subsetAttribute,
                                                         VekBaseUnknown* subset, VekBaseUnknown** out) {
    VekISpecObject_var subsetFeature;
    const HRESULT checked = CheckSubset(subset, out, subsetFeature);
    if (FAILED(checked)) return checked;
    VekIPrtContainer_var container(GetOwner());
    VekISpecObject_var reference;
    VEK_ENSURE(container && SUCCEEDED(container->GetPart(reference)) && reference, "The part has no 3D reference",
               E_FAIL);
    VekISpecObject_var made;
    const HRESULT rc = MakeOn(startUp, reference.get(), subsetAttribute, subset, reference.get(), made);
    if (FAILED(rc)) return rc;
    *out = VekBaseUnknown_var(made->GetImpl()).Detach();
    return S_OK;
}

HRESULT VekZandorObjectFactoryExt::CreatePlane(VekBaseUnknown* subset, VekBaseUnknown** plane) {
    return CreateReferenceObject("PlaneMox", "PlaneSubset", subset, plane);
}

HRESULT VekZandorObjectFactoryExt::CreateAxis(VekBaseUnknown* subset, VekBaseUnknown** axis) {
    return CreateReferenceObject("AxisMox", "AxisSubset", subset, axis);
}
