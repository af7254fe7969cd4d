/*
 * Holds the observers of a view's sketch and passes each batch of created elements on to them.
 * Adding and removing compare with VekIsEqual rather than by pointer value, so adding the same
 * observer again changes nothing and still answers S_OK.
 */
#include "VekEViewSketchAppPlugAdapter.h"

#include "VekAssert.h"
#include "VekIDftSktEltsObserver.h"

VEK_DEFINE_CLASS(VekEViewSketchAppPlugAdapter, VekMetaClass::KindDataExtension, VekSketchApplPlugAdapter::MetaObject(),
                 "View", "VekDrafting")

HRESULT VekEViewSketchAppPlugAdapter::AfterCreation(VekBaseUnknown*, const VekListValVekBaseUnknown_var& elements) {
    if (elements.Size() == 0) return S_OK;
    // A snapshot: observers added or removed while being told count from the next notice.
    const std::vector<VekBaseUnknown_var> snapshot = observers_;
    HRESULT first = S_OK;
    for (const VekBaseUnknown_var& o : snapshot) {
        VekIDftSktEltsObserver_var observer(o);
        if (!observer) {
            VEK_ASSERT_NULL_HANDLER();
            if (SUCCEEDED(first)) first = E_UNEXPECTED;
            continue;
        }
        const HRESULT rc = observer->OnElementsAdded(elements);
        // Later failures do not replace the first: answers of S_OK, E_FAIL and E_UNEXPECTED give
        // E_FAIL, with all three observers told.
        if (FAILED(rc) && SUCCEEDED(first)) first = rc;
    }
    return first;
}

HRESULT VekEViewSketchAppPlugAdapter::AddSktEltsObserver(VekBaseUnknown* observer) {
    // Checked before the observer is dereferenced below, so null and objects without the interface
    // stop here.
    VekIDftSktEltsObserver_var check(observer);
    VEK_ENSURE_HANDLE(check, E_UNEXPECTED);
    for (const VekBaseUnknown_var& o : observers_)
        if (VekIsEqual(o.get(), observer)) return S_OK;
    observers_.push_back(VekBaseUnknown_var(observer->GetImpl()));
    return S_OK;
}

HRESULT VekEViewSketchAppPlugAdapter::RemoveSktEltsObserver(VekBaseUnknown* observer) {
    VEK_ENSURE_POINTER(observer, E_INVALIDARG);
    for (auto it = observers_.begin(); it != observers_.end(); ++it)
        if (VekIsEqual(it->get(), observer)) {
            // The erase invalidates the iterator, so the loop must end here; one match is enough
            // because adding refuses duplicates.
            observers_.erase(it);
            return S_OK;
        }
    return S_FALSE;
}
