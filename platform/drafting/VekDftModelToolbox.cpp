#include "VekDftModelToolbox.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekContainerDrawings.h"
#include "VekFeature.h"
#include "VekIDrawing.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekSpecPointing.h"

namespace {

HRESULT Hand(VekBaseUnknown* object, const VekIID& iid, void** out) {
    const HRESULT rc = object->QueryInterface(iid, out);
    return SUCCEEDED(rc) && *out != nullptr ? S_OK : E_FAIL;
}

}  // namespace

HRESULT VekDftModelToolbox::FindDrawing(VekBaseUnknown* object, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(object && out, E_INVALIDARG);
    *out = nullptr;
    if (VekContainer* container = VekContainer::FromUnknown(object)) {
        // The container's drawing, as the drafting layer noted it: a walk of the members would cost the container.
        VekBaseUnknown_var drawing = VekContainerDrawings::Find(container);
        return drawing ? Hand(drawing.get(), iid, out) : E_FAIL;
    }
    VekFeature* f = VekFeature::FromUnknown(object);
    if (f == nullptr) return E_FAIL;
    while (f->GetFather() != nullptr) f = f->GetFather();
    VekIDrawing_var drawing(static_cast<VekBaseObject*>(f));
    if (!drawing) return E_FAIL;
    return Hand(drawing.get(), iid, out);
}

HRESULT VekDftModelToolbox::FindMakeup(VekBaseUnknown* view, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(view && out, E_INVALIDARG);
    *out = nullptr;
    VekListValVekISpecObject_var pointing;
    if (FAILED(VekSpecPointing::GetAccess(view, pointing))) return E_FAIL;
    for (const auto& p : pointing) {
        VekBaseUnknown_var placed = VekSpecAttrByName::GetFeature(p.get(), "ViewMakeUpView");
        if (placed && VekIsEqual(placed.get(), view)) return Hand(p.get(), iid, out);
    }
    return E_FAIL;
}

HRESULT VekDftModelToolbox::DeleteSpec(VekBaseUnknown* feature) {
    VEK_ENSURE_POINTER(feature, E_INVALIDARG);
    VEK_ENSURE(VekFeature::FromUnknown(feature) != nullptr, "Only features are deleted", E_INVALIDARG);
    return VekSpecObjServices::Delete(feature);
}

HRESULT VekDftModelToolbox::ListContent(VekBaseUnknown* container, const char* interfaceName,
                                        VekListValVekBaseUnknown_var& out) {
    VekIContainer_var handle(container);
    VEK_ENSURE_HANDLE(handle, E_INVALIDARG);
    return handle->ListMembers(interfaceName, out);
}
