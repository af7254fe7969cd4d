#include "VekMoxModelToolbox.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekFeature.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekMetaClass.h"
#include "VekSharedNames.h"
#include "VekSheetAdapter.h"
#include "VekSpecAttrByName.h"
#include "VekViewSetListFacts.h"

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

namespace {

// The search below when it would log nothing, without reading every set: every sheet is a layout sheet whose list
// holds only view sets it can read, and only the sets among the object's pointing features can list it. known is
// false when that cannot be told so (a sheet or an entry the search would log, several sets of one sheet pointing
// at the object), and the search must run.
VekBaseUnknown* FindQuietly(const VekListValVekBaseUnknown_var& sheets, VekBaseUnknown* target, bool& known) {
    known = false;
    static const VekMetaClass* const sheetType = fct_FindMetaObject(VekTypeName::SheetMox);
    const VekFeature* object = VekFeature::FromUnknown(target);
    if (object == nullptr) return nullptr;
    const std::vector<VekFeature*> pointing = object->PointingFeatures();
    for (const VekBaseUnknown_var& sheet : sheets) {
        const VekFeature* feature = VekFeature::FromUnknown(sheet.get());
        if (feature == nullptr || feature->GetLookupType() != sheetType || !VekIViewSetManager_var(sheet))
            return nullptr;
        VekViewSetListFacts* facts = VekViewSetListFacts::Of(feature);
        if (facts == nullptr || facts->Unreadable() != 0) return nullptr;
        const VekFeature* listed = nullptr;
        int candidates = 0;
        for (const VekFeature* p : pointing)
            if (facts->Lists(p)) ++candidates, listed = p;
        if (candidates > 1) return nullptr;
        if (candidates != 1) continue;
        VekBaseUnknown* entry =
            static_cast<VekBaseUnknown*>(const_cast<VekBaseObject*>(static_cast<const VekBaseObject*>(listed)));
        // A set that links only through its views lists the object it points at: no need to read its list.
        if (VekViewSetListFacts::PointsOnlyThroughViews(listed) ||
            VekSpecAttrByName::Holds(entry, VekAttrName::ViewsInSet, target)) {
            known = true;
            VekIViewSet_var set(entry);
            return set ? set->GetImpl() : nullptr;
        }
    }
    known = true;
    return nullptr;
}

}  // namespace

VekBaseUnknown* VekMoxModelToolbox::FindViewSetOfView(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, nullptr);
    VekBaseUnknown* target = object->GetImpl();
    VekIDrawing_var drawing;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::FindDrawing(target, IID_VekIDrawing, VekOut(drawing))), "", nullptr);
    VEK_ENSURE_HANDLE(drawing, nullptr);
    const VekListValVekBaseUnknown_var sheets = drawing->GetSheetList();
    bool known = false;
    VekBaseUnknown* found = FindQuietly(sheets, target, known);
    if (known) return found;
    for (const VekBaseUnknown_var& sheet : sheets) {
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
