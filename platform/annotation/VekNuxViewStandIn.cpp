/*
 * Makes an annotation view in a part container and stores its plane, if one is given, as nine
 * doubles.
 */
#include "VekNuxViewStandIn.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

HRESULT VekNuxViewStandIn::AddNuxView(VekBaseUnknown* part, const VekMathPlane* plane, VekISpecObject_var& out) {
    // Cleared first, so that every failure below leaves the caller with a null handle.
    out = nullptr;
    VekISpecObject_var partSpec(part);
    VekIContainer_var container = partSpec ? partSpec->GetFeatContainer() : nullptr;
    VekContainer* impl = VekContainer::FromUnknown(container.get());
    VEK_ENSURE(impl != nullptr && impl->GetContainerType() == VekDocument::PartContainerType,
               "Not an object of a part container", E_INVALIDARG);
    VekListOfDouble values;
    if (plane != nullptr) {
        // Setting a scratch plane tests the directions before any feature exists, so a degenerate
        // plane leaves nothing to undo.
        VekMathPlane checked;
        VekMathVector d1, d2;
        plane->GetDirections(d1, d2);
        VEK_ENSURE_SUCCESS(checked.Set(plane->GetOrigin(), d1, d2), "Degenerate plane", E_INVALIDARG);
        double c[9];
        plane->GetOrigin().GetCoord(c[0], c[1], c[2]);
        d1.GetCoord(c[3], c[4], c[5]);
        d2.GetCoord(c[6], c[7], c[8]);
        // The order is origin, first direction, second direction, as the view's GetPlane reads it
        // back.
        for (double v : c) values.Append(v);
    }
    VekOsmSUHandler handler("VekNuxView", "", CatalogName);
    VekISpecObject_var made;
    VEK_ENSURE(SUCCEEDED(handler.Instanciate(made, container.get(), "")) && made, "Cannot make the view", E_FAIL);
    // Without a plane the attribute stays unset and GetPlane gives null. If the write fails, the
    // new feature is deleted again.
    if (plane != nullptr && FAILED(VekSpecAttrByName::SetDoubles(made.get(), "NuxPlane", values))) {
        (void)VekSpecObjServices::Delete(made.get());
        VEK_ASSERT_MSG("Cannot make the view");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}
