/*
 * Makes view set features for the sheet this extension is attached to and gives them their first
 * values. Both InstantiateViewSet and InitializeViewSet take a fresh set from NewViewSet, write
 * its view box, and query the caller's pointer only as the last step. Once a set exists, a step
 * that fails the call first removes it through DiscardViewSet, so an error does not leave a
 * half-initialized set behind. The naming strategy is read from the standard found through the
 * sheet's container and written through SetNamingStrategy and SetIntAttribute.
 */
#include "VekSheetMoxExtIViewSetManager.h"

#include "VekAssert.h"
#include "VekDbiViewBox.h"
#include "VekIDftStandardManager.h"
#include "VekISpecAttrAccess.h"
#include "VekIViewSetMox.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekSheetMoxExtIViewSetManager, VekMetaClass::KindTiedExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::SheetMox)

namespace {

// The cast to unsigned tests both bounds at once: 0 and 1 pass, 2 fails, and -1 wraps to the
// largest unsigned value and fails too.
bool IsNamingStrategy(int value) { return static_cast<unsigned>(value) <= 1u; }

}  // namespace

VekIViewSet_var VekSheetMoxExtIViewSetManager::NewViewSet() {
    // Success is judged by this handle and not by the answer of InstantiateViewSetFeature, which
    // leaves it null when it fails.
    VekIViewSet_var made;
    (void)InstantiateViewSetFeature(VekOut<VekIViewSet>(made));
    VEK_ENSURE_HANDLE(made, nullptr);
    // Callers write the view box through VekIViewSetMox without testing for it again, so a feature
    // that does not answer it must be deleted here and never reach them.
    if (!VekIViewSetMox_var(made)) {
        VEK_ASSERT_NULL_HANDLER();
        DiscardViewSet(made.get());
        return nullptr;
    }
    return made;
}

HRESULT VekSheetMoxExtIViewSetManager::InstantiateViewSet(VekIViewSet** viewSet) {
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    *viewSet = nullptr;
    VekIViewSet_var made = NewViewSet();
    if (!made) return E_UNEXPECTED;
    VekIViewSetMox_var box(made);
    if (FAILED(box->SetViewBox(VekDbiViewBox()))) {
        DiscardViewSet(made.get());
        VEK_ASSERT_MSG("Unable to initialize the ViewBox on the feature.");
        return E_FAIL;
    }
    // The two failures weigh differently: a strategy that cannot be read is logged and the set is
    // kept, while a legal strategy that cannot be written costs the set and fails the call.
    int strategy = 0;
    if (FAILED(GetNamingStrategyFromStandard(strategy))) {
        VEK_ASSERT_MSG("Unable to retrieve the naming strategy from the standard.");
    } else if (FAILED(SetNamingStrategy(made.get(), strategy))) {
        DiscardViewSet(made.get());
        VEK_ASSERT_MSG("Unable to initialize the naming strategy on the feature.");
        return E_FAIL;
    }
    // The handle made ends with this method, so the caller gets a pointer from a query of its own.
    if (FAILED(made->QueryInterface(VekIViewSet::ClassId(), reinterpret_cast<void**>(viewSet)))) {
        *viewSet = nullptr;
        DiscardViewSet(made.get());
        VEK_ASSERT_MSG("Unable to retrieve the requested itf.");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT VekSheetMoxExtIViewSetManager::InitializeViewSet(VekIViewSet* reference, VekIViewSet** viewSet) {
    VEK_ENSURE_POINTER(reference, E_UNEXPECTED);
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    *viewSet = nullptr;
    // The reference is tested before anything is created, so an unsuitable one leaves no feature
    // to delete.
    VekIViewSetMox_var referenceBox(reference);
    VEK_ENSURE_HANDLE(referenceBox, E_UNEXPECTED);
    VekIViewSet_var made = NewViewSet();
    if (!made) return E_UNEXPECTED;
    // The new set already exists when the reference's box is read, so a failed read has to discard
    // it as well.
    VekDbiViewBox box;
    if (FAILED(referenceBox->GetViewBox(box))) {
        DiscardViewSet(made.get());
        VEK_ASSERT_MSG("Unable to retrieve the viewbox from the standard.");
        VEK_ASSERT_MSG("Unable to initialize the ViewBox on the feature.");
        return E_FAIL;
    }
    if (FAILED(VekIViewSetMox_var(made)->SetViewBox(box))) {
        DiscardViewSet(made.get());
        VEK_ASSERT_MSG("Unable to initialize the ViewBox on the feature.");
        return E_FAIL;
    }
    if (FAILED(made->QueryInterface(VekIViewSet::ClassId(), reinterpret_cast<void**>(viewSet)))) {
        *viewSet = nullptr;
        DiscardViewSet(made.get());
        VEK_ASSERT_MSG("Unable to retrieve the requested itf.");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT VekSheetMoxExtIViewSetManager::InstantiateViewSetFeature(VekIViewSet** viewSet) {
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    *viewSet = nullptr;
    VekISpecObject_var sheet(GetOwner());
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    VekIContainer_var container = sheet->GetFeatContainer();
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    // The answer of Instanciate is dropped; an empty handle is what tells that no feature was
    // made.
    VekISpecObject_var feature;
    (void)VekOsmSUHandler(DfViewSetMox, "", VekCatalogName::Pellwise).Instanciate(feature, container.get(), "");
    VEK_ENSURE_HANDLE(feature, E_UNEXPECTED);
    if (FAILED(feature->QueryInterface(VekIViewSet::ClassId(), reinterpret_cast<void**>(viewSet)))) {
        *viewSet = nullptr;
        DiscardViewSet(feature.get());
        VEK_ASSERT_MSG("Unable to retrieve itf VekIViewSet.");
        return E_FAIL;
    }
    return S_OK;
}

// When the container, the standard or its parameter cannot be had, strategy keeps the caller's
// value; InstantiateViewSet therefore starts it at 0.
HRESULT VekSheetMoxExtIViewSetManager::GetNamingStrategyFromStandard(int& strategy) {
    VekISpecObject_var sheet(GetOwner());
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    VekIContainer_var container = sheet->GetFeatContainer();
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    VekIDftStandardManager_var standards(container);
    VEK_ENSURE(standards, "Unable to retrieve itf VekIDftStandardManager.", E_FAIL);
    VekIDftStandard_var standard;
    const HRESULT found = standards->GetDefaultStandardPtr(VekOut<VekIDftStandard>(standard));
    VEK_ENSURE(SUCCEEDED(found) && standard, "Unable to retrieve the default standard.", E_FAIL);
    int value = 0;
    VEK_ENSURE_SUCCESS(standard->GetIntegerParameter(NamingStrategyParameter, value),
                       "Unable to retrieve the naming strategy from the standard.", E_FAIL);
    // A standard that gives 2, for example, puts 2 in strategy, fails the range test, and leaves
    // the method as 0 with E_FAIL.
    strategy = value;
    if (!IsNamingStrategy(value)) {
        strategy = 0;
        VEK_ASSERT_MSG("Postcondition on legal return value failed.");
        return E_FAIL;
    }
    return S_OK;
}

// An illegal value is refused before the feature is touched. A missing key gives E_FAIL, and a
// failure of SetIntAttribute is passed on unchanged, on which InstantiateViewSet deletes the set.
HRESULT VekSheetMoxExtIViewSetManager::SetNamingStrategy(VekIViewSet* viewSet, int strategy) {
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    VEK_ENSURE(IsNamingStrategy(strategy), "Precondition on legal input value failed.", E_FAIL);
    VekISpecAttrAccess_var access(viewSet);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeyViewSetMoxNamingStrategy();
    const HRESULT rc = key ? SetIntAttribute(viewSet, key, strategy) : E_FAIL;
    VEK_ENSURE_SUCCESS(rc, "Error while valuating the ViewSetMox attributes.", rc);
    return S_OK;
}

HRESULT VekSheetMoxExtIViewSetManager::SetIntAttribute(VekBaseUnknown* feature, VekISpecAttrKey* key, int value) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    // The attribute must already exist on the feature: this method fills a declared attribute and
    // does not add one.
    VEK_ENSURE(access->HasAttribute(key), "This feature doesnt have the requested attribute", E_FAIL);
    (void)access->SetInteger(key, value);
    return S_OK;
}
