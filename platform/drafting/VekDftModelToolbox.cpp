#include "VekDftModelToolbox.h"

#include <algorithm>
#include <unordered_map>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekContainerDrawings.h"
#include "VekFeature.h"
#include "VekIDrawing.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekSpecPointing.h"
#include "VekWeakRef.h"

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
    // A view that many others are positioned on is pointed at by all their make-ups: the last answer is kept and
    // checked again on use (a live make-up that still places this view), so that it costs no walk of them.
    static std::unordered_map<VekBaseUnknown*, VekBaseUnknown_WR> found;
    VekBaseUnknown* key = view->GetImpl();
    if (auto it = found.find(key); it != found.end()) {
        VekBaseUnknown_var kept = it->second.Get();
        VekFeature* f = kept ? VekFeature::FromUnknown(kept.get()) : nullptr;
        if (f != nullptr && !f->IsDeleted()) {
            VekBaseUnknown_var placed = VekSpecAttrByName::GetFeature(kept.get(), "ViewMakeUpView");
            if (placed && VekIsEqual(placed.get(), view)) return Hand(kept.get(), iid, out);
        }
        found.erase(it);
    }
    VekListValVekISpecObject_var pointing;
    if (FAILED(VekSpecPointing::GetAccess(view, pointing))) return E_FAIL;
    for (const auto& p : pointing) {
        VekBaseUnknown_var placed = VekSpecAttrByName::GetFeature(p.get(), "ViewMakeUpView");
        if (placed && VekIsEqual(placed.get(), view)) {
            // Answers whose make-up is gone are dropped now and then, so that the table follows the live views.
            static std::size_t sweepAt = 1024;
            if (found.size() >= sweepAt) {
                std::erase_if(found, [](const auto& entry) { return !entry.second.IsAlive(); });
                sweepAt = std::max<std::size_t>(1024, 2 * found.size());
            }
            found[key] = VekBaseUnknown_WR(p->GetImpl());
            return Hand(p.get(), iid, out);
        }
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
