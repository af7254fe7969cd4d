#include "VekMoxModelToolbox.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekSheetAdapter.h"

HRESULT VekMoxModelToolbox::GetViewSet(VekIView* view, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_POINTER(out, E_UNEXPECTED);
    const int viewType = view->GetViewType();
    if (viewType == VekSheetAdapter::MainViewType || viewType == VekSheetAdapter::BackgroundViewType) {
        *out = nullptr;
        return S_FALSE;
    }
    VekISheet_var sheet = view->GetSheet();
    VekIViewSetManager_var manager(sheet);
    if (!manager) return E_FAIL;
    return manager->GetViewSetOfView(view, iid, out);
}

VekBaseUnknown* VekMoxModelToolbox::FindViewSetOfView(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, nullptr);
    VekBaseUnknown* target = object->GetImpl();
    VekIDrawing_var drawing;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::FindDrawing(target, IID_VekIDrawing, VekOut(drawing))), "", nullptr);
    VEK_ENSURE_HANDLE(drawing, nullptr);
    for (const VekBaseUnknown_var& sheet : drawing->GetSheetList()) {
        VekIViewSetManager_var manager(sheet);
        VekListValVekISpecObject_var sets;
        if (!manager || FAILED(manager->GetViewSets(sets))) {
            VEK_ASSERT_MSG("Internal error");
            continue;
        }
        for (const VekISpecObject_var& set : sets) {
            VekIViewSet_var viewSet(set);
            VekListValVekISpecObject_var views;
            if (!viewSet || FAILED(viewSet->GetViewsInSet(views))) {
                VEK_ASSERT_MSG("Internal error");
                continue;
            }
            for (const VekISpecObject_var& listed : views) {
                if (!listed) {
                    VEK_ASSERT_MSG("Internal error");
                    continue;
                }
                if (VekIsEqual(listed.get(), target)) return viewSet->GetImpl();
            }
        }
    }
    return nullptr;
}
