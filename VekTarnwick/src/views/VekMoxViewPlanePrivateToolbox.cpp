/*
 * Manages the axis manager of a layout view and the entity whose plane it follows.
 * CreateAxisManager makes the feature, hangs it on the view and links it to the entity; a face is
 * first turned into a B-rep feature by FeaturizeEntity and listed on the layout's proxy in the
 * part. Later calls find the axis manager through the view's attribute and the entity through
 * GetAssocEntity, from which the plane is computed or the B-rep feature deleted. Returned features
 * and entities carry a reference for the caller, and returned planes are heap objects the caller
 * must delete.
 */
#include "VekMoxViewPlanePrivateToolbox.h"

#include <memory>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekDftModelToolbox.h"
#include "VekDocument.h"
#include "VekEnvironment.h"
#include "VekError.h"
#include "VekIFeaturize.h"
#include "VekIGeometricalElement.h"
#include "VekIMfBRep.h"
#include "VekIMfPlane.h"
#include "VekIMfRestore.h"
#include "VekIMmiFeaturize.h"
#include "VekIMoxView.h"
#include "VekINuxView.h"
#include "VekIPrtContainer.h"
#include "VekIQuibInverse.h"
#include "VekISketch.h"
#include "VekIZandor.h"
#include "VekKeySetPellwise.h"
#include "VekMfTopoServices.h"
#include "VekMmrContractServices.h"
#include "VekMoxAttrAccessToolbox.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekPlane.h"
#include "VekSharedNames.h"
#include "VekSpecToolbox.h"

namespace {

constexpr const char* FBRepListAttr = "FBRepList";

// Set when the featurization is to use the host's flags instead of its two contracts.
bool ContractStatic() {
    // Read at the first call and kept, so a later change of the variable has no effect in the
    // running process.
    static const bool set = VekGetEnv("VEK_CONTRACT_STATIC");
    return set;
}

// Looked up once and kept, a null answer included; GetAssocEntityKey refuses every object while
// this is null.
const VekMetaClass* AxisManagerType() {
    static const VekMetaClass* meta = fct_FindMetaObject(VekTypeName::AxisManagerMox);
    return meta;
}

}  // namespace

// Works in a fixed order: create the feature in the view's container, store it on the view, link
// the entity, then restore the delegated interfaces. All arguments and the view's key are checked
// before anything is created.
HRESULT VekMoxViewPlanePrivateToolbox::CreateAxisManager(VekBaseUnknown* view, VekBaseUnknown* entity,
                                                         VekISpecObject** axisManager) {
    VekIMoxView_var moxView(view);
    VEK_ENSURE_HANDLE(moxView, E_UNEXPECTED);
    VEK_ENSURE_POINTER(entity, E_UNEXPECTED);
    VEK_ENSURE_POINTER(axisManager, E_UNEXPECTED);
    VekISpecObject_var viewSpec(view);
    VEK_ENSURE_HANDLE(viewSpec, E_UNEXPECTED);
    VekISpecAttrAccess_var viewAccess(view);
    VEK_ENSURE_HANDLE(viewAccess, E_UNEXPECTED);
    static VekISpecAttrKey* const axisKey = VekKeySetPellwise::GetKeyViewMoxAxisManager();
    VEK_ENSURE_HANDLE(axisKey, E_UNEXPECTED);
    *axisManager = nullptr;
    VekIContainer_var container = viewSpec->GetFeatContainer();
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);

    VekOsmSUHandler handler(VekTypeName::AxisManagerMox, "", VekCatalogName::Pellwise);
    VekISpecObject_var made;
    (void)handler.Instanciate(made, container.get(), "");
    VEK_ENSURE_HANDLE(made, E_UNEXPECTED);
    // This reference belongs to the caller and outlives the local handle. The out pointer is
    // filled before the links are made, so a failure further down returns an error with the
    // pointer already set.
    made->AddRef();
    *axisManager = made.get();

    // The view takes the axis manager before the entity is handled, because FeaturizeEntity climbs
    // from the axis manager through its fathers to reach the layout root.
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxAttrAccessToolbox::SetSpecObject(view, axisKey, made.get())), "", E_UNEXPECTED);
    VekISpecAttrAccess_var access(made);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    static VekISpecAttrKey* const entityKey = VekKeySetPellwise::GetKeyAxisManagerMoxAssocEntity();
    VEK_ENSURE_HANDLE(entityKey, E_UNEXPECTED);

    VekILinkableObject_var link(entity);
    // A face is replaced by the B-rep feature made from it, and other entities are linked
    // directly. If featurization fails the link is empty and the check below ends the call.
    if (VekIBRepAccess_var face(entity); face) link = FeaturizeEntity(face, access);
    VEK_ENSURE_HANDLE(link, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxAttrAccessToolbox::SetExternalObject(made.get(), entityKey, link.get())), "",
                    E_UNEXPECTED);

    VekIMfRestore_var restore(made);
    VEK_ENSURE_HANDLE(restore, E_UNEXPECTED);
    (void)restore->RestoreDelegatedInterfaces();
    return S_OK;
}

// The out pointer is cleared before the view is examined, so it is null after a failed check on
// the view.
HRESULT VekMoxViewPlanePrivateToolbox::GetAxisManager(VekBaseUnknown* view, VekISpecObject** axisManager) {
    VEK_ENSURE_POINTER(axisManager, E_UNEXPECTED);
    *axisManager = nullptr;
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekIMoxView_var moxView(view);
    VekISpecAttrAccess_var access(view);
    VEK_ENSURE_HANDLE(moxView, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    static VekISpecAttrKey* const key = VekKeySetPellwise::GetKeyViewMoxAxisManager();
    return VekMoxAttrAccessToolbox::GetSpecObject(view, key, axisManager);
}

// An axis manager without a readable entity answers S_OK with a null entity, so callers must test
// the pointer as well as the result.
HRESULT VekMoxViewPlanePrivateToolbox::GetAxisManagerAssocEntity(VekBaseUnknown* axisManager, VekBaseUnknown** entity) {
    VEK_ENSURE_POINTER(axisManager && entity, E_UNEXPECTED);
    *entity = nullptr;
    VekILinkableObject_var linked = GetAssocEntity(VekISpecObject_var(axisManager));
    if (!linked) return S_OK;
    VekBaseUnknown* impl = linked->GetImpl();
    VEK_ENSURE_POINTER(impl, E_UNEXPECTED);
    impl->AddRef();
    *entity = impl;
    return S_OK;
}

// S_FALSE means there is no entity or it yields no plane. A plane or annotation view gives its
// plane unchanged; a B-rep feature's plane is recomputed below from its origin feature where
// possible and then normalised.
HRESULT VekMoxViewPlanePrivateToolbox::GetAxisManagerAssocPlaneValue(VekBaseUnknown* axisManager,
                                                                     VekMathPlane** plane) {
    VEK_ENSURE_POINTER(axisManager && plane, E_UNEXPECTED);
    *plane = nullptr;
    VekILinkableObject_var linked = GetAssocEntity(VekISpecObject_var(axisManager));
    if (!linked) return S_FALSE;
    VekBaseUnknown_var entity(linked);
    VekMathPlane* found = nullptr;
    const HRESULT rc = GetEntityPlane(entity, &found);
    // Taken over before the result is tested, so the early returns below free the plane.
    std::unique_ptr<VekMathPlane> owned(found);
    if (rc != S_OK) return rc;
    VekIMfBRep_var brep(entity);
    if (!brep) {
        *plane = owned.release();
        return S_OK;
    }
    // A face made on a plane feature: its plane comes from that feature, reversed for an inverted one.
    VekISpecObject_var origin;
    if (SUCCEEDED(brep->GetOriginFeature(origin)) && VekIMfPlane_var(origin)) {
        // Being a lambda, a failed check inside leaves only this block: the plane already found by
        // GetEntityPlane stays in use and is still normalised below.
        [&] {
            VekIGeometricalElement_var element(origin);
            bool inverted = false;
            if (VekIQuibInverse_var inverse(origin); inverse) {
                VekISpecObject_var inversed;
                (void)inverse->GetInversedElement(inversed);
                // An inverting feature is replaced by the element it inverts; its orientation of
                // -1 is remembered so that the reversal can be applied to that element's plane.
                element = inversed;
                inverted = inverse->GetOrientation() == -1;
            }
            VEK_ENSURE_HANDLE(element, );
            VekBaseUnknown_var body;
            (void)element->GetBodyResult(body);
            VEK_ENSURE_HANDLE(body, );
            VEK_ENSURE_TRUE(SUCCEEDED(VekMfTopoServices::GetMathPlane(body.get(), *owned)), "", );
            if (inverted) {
                // Negating one direction of the pair reverses the normal: (1,0,0) and (0,1,0) give
                // (0,0,1), while (-1,0,0) and (0,1,0) give (0,0,-1).
                VekMathVector d1, d2;
                owned->GetDirections(d1, d2);
                *owned = VekMathPlane(owned->GetOrigin(), d1 * -1.0, d2);
            }
        }();
    }
    // The plane through the foot of the perpendicular from the model origin, directions from the normal alone.
    const VekMathVector normal = owned->GetNormal();
    double x = 0.0, y = 0.0, z = 0.0;
    owned->GetOrigin().GetCoord(x, y, z);
    // Signed distance of the plane from the model origin along a unit normal. With normal (0,0,1)
    // and plane origin (5,3,10) the offset is 10 and the new origin (0,0,10), so the result no
    // longer depends on where the old origin lay in the plane.
    const double offset = normal.Dot(VekMathVector(x, y, z));
    *owned = VekMathPlane(VekMathPoint(0.0, 0.0, 0.0) + normal * offset, normal);
    *plane = owned.release();
    return S_OK;
}

// On success the caller receives the handle's reference through Detach; on failure the out pointer
// is not written.
HRESULT VekMoxViewPlanePrivateToolbox::GetSketchSupport(VekBaseUnknown* sketch, VekISpecObject** support) {
    VEK_ENSURE_POINTER(sketch && support, E_UNEXPECTED);
    VekISketch_var asSketch(sketch);
    VEK_ENSURE_HANDLE(asSketch, E_UNEXPECTED);
    VekBaseUnknown_var found;
    (void)asSketch->GetSupport(found);
    VekISpecObject_var spec(found);
    // A sketch without support is no refusal of an argument: it answers without a failed check.
    if (!spec) return E_UNEXPECTED;
    *support = spec.Detach();
    return S_OK;
}

// Same contract as GetSketchSupport, but asks the sketch for its planar support, which comes back
// as a feature without conversion.
HRESULT VekMoxViewPlanePrivateToolbox::GetSketchPlanarSupport(VekBaseUnknown* sketch, VekISpecObject** support) {
    VEK_ENSURE_POINTER(sketch && support, E_UNEXPECTED);
    VekISketch_var asSketch(sketch);
    VEK_ENSURE_HANDLE(asSketch, E_UNEXPECTED);
    VekISpecObject_var planar;
    (void)asSketch->GetPlanarSupport(planar);
    if (!planar) return E_UNEXPECTED;
    *support = planar.Detach();
    return S_OK;
}

// S_FALSE says that nothing was deleted, either for lack of an entity or because the entity is not
// a B-rep feature; S_OK says the feature is gone.
HRESULT VekMoxViewPlanePrivateToolbox::RemoveAssocEntityLink(VekBaseUnknown* axisManager) {
    VEK_ENSURE_POINTER(axisManager, E_UNEXPECTED);
    VekILinkableObject_var linked = GetAssocEntity(VekISpecObject_var(axisManager));
    // Planes, annotation views and sketch supports are the part's own: only a featurized face is ours to delete.
    if (!linked || !VekIMfBRep_var(linked)) return S_FALSE;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::DeleteSpec(linked.get())), "", E_UNEXPECTED);
    return S_OK;
}

// A view without an axis manager is a success, and so is a failed lookup, since only the pointer
// is tested. With clearLink set the entity attribute is emptied before the deletion, so from then
// on GetAssocEntity no longer finds the entity from this axis manager.
HRESULT VekMoxViewPlanePrivateToolbox::RemoveAxisManager(VekBaseUnknown* view, unsigned char clearLink) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekISpecObject_var axisManager;
    (void)GetAxisManager(view, VekOut<VekISpecObject>(axisManager));
    if (!axisManager) return S_OK;
    if (clearLink) {
        VekISpecAttrKey_var key = GetAssocEntityKey(axisManager);
        // A missing key is logged but does not stop the deletion.
        if (!key)
            VEK_ASSERT_NULL_HANDLER();
        else
            (void)VekMoxAttrAccessToolbox::UnsetAttribute(axisManager.get(), key.get());
    }
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::DeleteSpec(axisManager.get())), "", E_UNEXPECTED);
    return S_OK;
}

// Empty both when the attribute holds nothing and when it cannot be read; a linked object that is
// not linkable also gives an empty handle.
VekILinkableObject_var VekMoxViewPlanePrivateToolbox::GetAssocEntity(const VekISpecObject_var& axisManager) {
    VEK_ENSURE_HANDLE(axisManager, {});
    VekISpecAttrKey_var key = GetAssocEntityKey(axisManager);
    VEK_ENSURE_HANDLE(key, {});
    VekBaseUnknown_var entity;
    (void)VekMoxAttrAccessToolbox::GetExternalObject(axisManager.get(), key.get(), VekOut<VekBaseUnknown>(entity));
    return VekILinkableObject_var(entity);
}

VekISpecAttrKey_var VekMoxViewPlanePrivateToolbox::GetAssocEntityKey(const VekISpecObject_var& axisManager) {
    if (!axisManager) return {};
    VekISpecAttrAccess_var access(axisManager);
    VEK_ENSURE_HANDLE(access, {});
    const VekBaseObject* impl = VekBaseObject::FromUnknown(axisManager.get());
    // The key is valid only for features of the axis manager type itself, so the lookup type must
    // be that very metaclass; any other feature is refused rather than read with a foreign key.
    VEK_ENSURE_TRUE(impl != nullptr && AxisManagerType() != nullptr && impl->GetLookupType() == AxisManagerType(), "",
                    {});
    static VekISpecAttrKey* const key = VekKeySetPellwise::GetKeyAxisManagerMoxAssocEntity();
    return VekISpecAttrKey_var(key);
}

// Tries a geometric plane, then an annotation view, then a B-rep feature; the first interface the
// entity offers decides, without falling through to the next. S_FALSE stands for an entity without
// a usable plane, E_UNEXPECTED for a null argument.
HRESULT VekMoxViewPlanePrivateToolbox::GetEntityPlane(const VekBaseUnknown_var& entity, VekMathPlane** plane) {
    VEK_ENSURE_HANDLE(entity, E_UNEXPECTED);
    VEK_ENSURE_POINTER(plane, E_UNEXPECTED);
    *plane = nullptr;
    if (VekPlane_var geometric(entity); geometric) {
        auto made = std::make_unique<VekMathPlane>();
        if (FAILED(geometric->GetMathPlane(*made))) return S_FALSE;
        *plane = made.release();
        return S_OK;
    }
    if (VekINuxView_var annotation(entity); annotation) {
        (void)annotation->GetPlane(plane);
        // Judged by the pointer, as the call's own result is dropped.
        return *plane ? S_OK : S_FALSE;
    }
    if (VekIMfBRep_var brep(entity); brep) {
        // Listing the geometries may throw a VekError, which is turned into the same S_FALSE as an
        // entity without a plane.
        try {
            VekListValVekBaseUnknown_var geometries;
            if (FAILED(brep->ListGeometries(nullptr, geometries)) || geometries.Size() == 0) return S_FALSE;
            // The list starts at 1. Only the first geometry is looked at, so a feature whose first
            // geometry is not planar has no plane here.
            VekPlane_var first(geometries[1]);
            if (!first) return S_FALSE;
            auto made = std::make_unique<VekMathPlane>();
            if (FAILED(first->GetMathPlane(*made))) return S_FALSE;
            *plane = made.release();
            return S_OK;
        } catch (const VekError&) {
            return S_FALSE;
        }
    }
    return S_FALSE;
}

VekISpecObject_var VekMoxViewPlanePrivateToolbox::GetLayoutRoot(const VekISpecObject_var& feature) {
    VekISpecObject_var current = feature;
    VEK_ENSURE_HANDLE(current, {});
    // Climbs until a feature has no father; a feature that is already at the top is its own root.
    // The top must offer VekIZandor, otherwise the handle returned is empty.
    for (VekISpecObject_var father = current->GetFather(); father; father = current->GetFather()) current = father;
    VekIZandor_var layout(current);
    VEK_ENSURE_HANDLE(layout, {});
    return current;
}

VekISpecObject_var VekMoxViewPlanePrivateToolbox::GetOrCreateLayoutProxy(VekBaseUnknown* object, bool create) {
    VEK_ENSURE_HANDLE(object, {});
    VekILinkableObject_var linkable(object);
    VekISpecObject_var proxy;
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxDataToolbox::GetLayoutProxy(linkable.get(), VekOut<VekISpecObject>(proxy))), "",
                    {});
    // With create false an empty handle is a normal answer, not a failed check.
    if (proxy || !create) return proxy;
    VekISpecObject_var root = GetLayoutRoot(VekISpecObject_var(object));
    VEK_ENSURE_HANDLE(root, {});
    // The part is searched in the document of the object itself, so an object that is not linkable
    // cannot get a new proxy.
    VekDocument* document = linkable ? linkable->GetDocument() : nullptr;
    VEK_ENSURE_HANDLE(document, {});
    VekIContainer_var partContainer;
    VEK_ENSURE_TRUE(SUCCEEDED(VekGetApplicativeContainer(document, VekDocument::PartContainerType, IID_VekIContainer,
                                                         VekOut(partContainer))),
                    "", {});
    VekIPrtContainer_var prt(partContainer);
    VEK_ENSURE_HANDLE(prt, {});
    VekISpecObject_var part;
    (void)prt->GetPart(part);
    VEK_ENSURE_HANDLE(part, {});
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxDataToolbox::CreateLayoutProxy(root.get(), part.get())), "", {});
    // Creation does not hand the proxy back, so it is read again the same way as at the start;
    // still finding none is a failed check.
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxDataToolbox::GetLayoutProxy(linkable.get(), VekOut<VekISpecObject>(proxy))), "",
                    {});
    VEK_ENSURE_HANDLE(proxy, {});
    return proxy;
}

// Returns the B-rep feature made from the face, or an empty handle when a step fails. The feature
// is kept only once the layout's proxy lists it.
VekILinkableObject_var VekMoxViewPlanePrivateToolbox::FeaturizeEntity(const VekIBRepAccess_var& face,
                                                                      const VekISpecAttrAccess_var& axisManager) {
    VEK_ENSURE_HANDLE(face, {});
    VEK_ENSURE_HANDLE(axisManager, {});
    // The dynamic contract is built and checked on both paths, although the static one does not
    // pass it on.
    VekIMmiContractDynamic_var dynamic;
    (void)VekMmrContractFactoryServices::CreateDynamicContract(1, dynamic);
    VEK_ENSURE_HANDLE(dynamic, {});
    bool followContext = false;
    // The initialiser runs all the setters in the order written; their results are tested only
    // afterwards, and a single failure ends the call before anything is featurized.
    const HRESULT setUp[] = {
        dynamic->SetSupportLevel(0),
        dynamic->SetContextLevel(0),
        dynamic->SetFollowContext(followContext),
        dynamic->SetPersistency(1),
        dynamic->SetSharing(0),
        dynamic->SetUpdateMode(1),
        dynamic->SetLinkMode(1),
        dynamic->SetKeepOrientation(true),
        dynamic->SetSameDocumentOnly(true),
        dynamic->SetAllowRelimitation(false),
        dynamic->SetRequireTopology(true),
    };
    for (const HRESULT rc : setUp) VEK_ENSURE_TRUE(SUCCEEDED(rc), "", {});

    VekIMfBRep_var brep;
    if (ContractStatic()) {
        VekIFeaturize_var featurize(face);
        VEK_ENSURE_HANDLE(featurize, {});
        (void)featurize->Featurize(MfPermanentBody | MfMonoFond, brep);
        VEK_ENSURE_HANDLE(brep, {});
    } else {
        VekIMmiFeaturize_var featurize(face);
        VEK_ENSURE_HANDLE(featurize, {});
        VekIMmiBRepFtrContract_var classic;
        VEK_ENSURE_TRUE(SUCCEEDED(VekMmrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic)), "", {});
        VEK_ENSURE_HANDLE(classic, {});
        (void)classic->SetMultiDomain(0);
        (void)classic->SetPermanent(1);
        // Anything but S_OK is refused here, S_FALSE included, whereas the static path looks only
        // at the feature returned.
        const HRESULT rc = featurize->Featurize(classic.get(), dynamic.get(), brep);
        VEK_ENSURE_TRUE(rc == S_OK, "", {});
        VEK_ENSURE_HANDLE(brep, {});
    }

    VekISpecObject_var brepSpec(brep);
    VEK_ENSURE_HANDLE(brepSpec, {});
    // Starts from the axis manager, creating the layout's proxy in the part if there is none yet.
    VekISpecAttrAccess_var proxy(GetOrCreateLayoutProxy(axisManager.get(), true));
    VekISpecAttrKey_var listKey = proxy ? VekISpecAttrKey_var::Adopt(proxy->GetAttrKey(FBRepListAttr)) : nullptr;
    // Short-circuiting keeps the proxy and key from being used when null; the branches below only
    // choose which failure is logged before the common deletion.
    if (!proxy || !listKey || FAILED(proxy->SetSpecObject(listKey.get(), brepSpec.get(), 0))) {
        if (!proxy || !listKey) {
            VEK_ASSERT_NULL_HANDLER();
        } else {
            VEK_ASSERT_BOOL("");
            VEK_ASSERT_BOOL("");
        }
        // A B-rep feature nobody lists has no father and would stay in the part for nothing.
        (void)VekDftModelToolbox::DeleteSpec(brepSpec.get());
        return {};
    }
    VekILinkableObject_var linkable(brep);
    VEK_ENSURE_HANDLE(linkable, {});
    return linkable;
}
