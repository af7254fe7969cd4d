/*
 * Implements a 3D annotation capture whose hidden objects live in a list attribute of the feature,
 * while its observers live in the extension object. The operations that change or kill a capture
 * are static: they find the extension through Of, then write the attribute through AccessOf or
 * delete the feature, and send a CaptureOperation to the observers. A change is announced after it
 * is written, a death before the feature is deleted. What the observers' calls return does not
 * alter the result of the operation.
 */
#include "VekAnnCaptureExt.h"

#include "VekAssert.h"
#include "VekDbiInvokeOperation.h"
#include "VekFeature.h"
#include "VekIMoxCaptureObserver.h"
#include "VekIMoxDeathObserver.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekOsmSUHandler.h"
#include "VekSpecObjServices.h"
#include "VekSysStaticCast.h"
#include "VekUnknownList.h"

// A data extension, because the two observer lists are state held for each capture.
VEK_DEFINE_CLASS(VekAnnCaptureExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekAnnCaptureType,
                 "VekAnnotation")

namespace {

constexpr const char* HiddenObjects = "HiddenObjects";
// Must stay equal to the name under which the registration loads the catalog text.
constexpr const char* CaptureCatalog = "VekAnnotationCaptures.feat";

// One observer call, chosen by its kind.
class CaptureOperation : public VekDbiInvokeOperation {
public:
    enum Kind { HiddenChanged, Hidden, Death };
    CaptureOperation(Kind kind, VekBaseUnknown* capture, VekIUnknownList* hidden, VekBaseUnknown* object)
        : kind_(kind), capture_(capture), hidden_(hidden), object_(object) {}

    // Asks the listener for the interface that fits the kind; S_FALSE marks a listener without it,
    // which is then left alone.
    HRESULT Run(VekBaseUnknown* listener) override {
        if (kind_ == Death) {
            VekIMoxDeathObserver_var observer(listener);
            if (!observer) return S_FALSE;
            observer->OnDeath(capture_);
            return S_OK;
        }
        VekIMoxCaptureObserver_var observer(listener);
        if (!observer) return S_FALSE;
        if (kind_ == HiddenChanged)
            observer->OnHiddenObjectsChanged(capture_, hidden_);
        else
            observer->OnObjectHidden(capture_, object_);
        return S_OK;
    }

private:
    // The pointers are borrowed, so an operation must not outlive the call that made it. hidden_
    // is set only for HiddenChanged and object_ only for Hidden; otherwise they are null.
    Kind kind_;
    VekBaseUnknown* capture_;
    VekIUnknownList* hidden_;
    VekBaseUnknown* object_;
};

// Hands back an access only when the key was found too, so callers need to test just the returned
// handle.
VekISpecAttrAccess_var AccessOf(VekBaseUnknown* capture, VekISpecAttrKey_var& key) {
    VekISpecAttrAccess_var access(capture);
    key = access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(HiddenObjects)) : nullptr;
    return key ? access : VekISpecAttrAccess_var();
}

}  // namespace

VekAnnCaptureExt* VekAnnCaptureExt::Of(VekBaseUnknown* capture) {
    // The interface query comes before the cast: an object that does not answer it gives null and
    // is not cast.
    VekIBraskCapture_var bound(capture);
    return bound ? VekSysStaticCast<VekAnnCaptureExt>(capture) : nullptr;
}

VekISpecObject_var VekAnnCaptureExt::Create(VekBaseUnknown* where, const char* name) {
    VEK_ENSURE_POINTER(where, {});
    VekBaseUnknown_var container(where);
    // A feature stands for the container it lives in; anything else is taken to be the container
    // itself.
    if (VekISpecObject_var feature(where); feature) container = VekBaseUnknown_var(feature->GetFeatContainer().get());
    VekISpecObject_var capture;
    const HRESULT rc =
        VekOsmSUHandler(VekAnnCaptureType, "", CaptureCatalog).Instanciate(capture, container.get(), name ? name : "");
    VEK_ENSURE(SUCCEEDED(rc) && capture, "capture not created", {});
    return capture;
}

HRESULT VekAnnCaptureExt::GetHiddenObjects(VekIUnknownList** hidden) {
    VEK_ENSURE_POINTER(hidden, E_INVALIDARG);
    *hidden = nullptr;
    VekISpecAttrKey_var key;
    VekISpecAttrAccess_var access = AccessOf(GetOwner(), key);
    VEK_ENSURE_HANDLE(access, E_FAIL);
    int size = 0;
    (void)access->GetListSize(key.get(), size);
    VekIUnknownList_var list = VekUnknownList::Create();
    unsigned int count = 0;
    // Attribute positions start at 1, list indexes at 0. The count moves on only for a live
    // object, so links A, gone, C come out as A at 0 and C at 1.
    for (int pos = 1; pos <= size; ++pos) {
        VekBaseUnknown_var object;
        const HRESULT read = access->GetExternalObject(key.get(), VekOut<VekBaseUnknown>(object), pos);
        // A hidden object that has gone is hidden no more.
        if (read == S_OK && object) (void)list->Add(count++, object.get());
    }
    *hidden = list.Detach();
    return S_OK;
}

HRESULT VekAnnCaptureExt::SetHiddenObjects(VekBaseUnknown* capture, VekIUnknownList* hidden) {
    VEK_ENSURE_POINTER(capture && hidden, E_INVALIDARG);
    VekAnnCaptureExt* self = Of(capture);
    VEK_ENSURE(self != nullptr, "not a capture", E_INVALIDARG);
    VekISpecAttrKey_var key;
    VekISpecAttrAccess_var access = AccessOf(capture, key);
    VEK_ENSURE_HANDLE(access, E_FAIL);
    unsigned int count = 0;
    VEK_ENSURE_SUCCESS(hidden->Count(&count), "unreadable list", E_INVALIDARG);
    // All items are read before the attribute is touched: a null or unreadable item refuses the
    // call while the old list still stands.
    std::vector<VekBaseUnknown_var> items;
    for (unsigned int i = 0; i < count; ++i) {
        VekBaseUnknown_var item;
        const HRESULT read = hidden->Item(i, VekOut<VekBaseUnknown>(item));
        VEK_ENSURE(SUCCEEDED(read) && item, "unreadable list", E_INVALIDARG);
        items.push_back(item);
    }
    // Position 0 in the writes below adds to the emptied list, which keeps the order of the items;
    // after a failed write no further one is tried and no observer is told.
    HRESULT rc = access->RemoveAll(key.get());
    for (const VekBaseUnknown_var& item : items)
        if (SUCCEEDED(rc)) rc = access->SetExternalObject(key.get(), item.get(), 0);
    VEK_ENSURE_SUCCESS(rc, "hidden objects not written", rc);
    // An observer may drop other references to the capture; this one keeps it, and with it self,
    // alive until the observers have been called.
    VekBaseUnknown_var keep(capture);
    CaptureOperation told(CaptureOperation::HiddenChanged, self->GetOwner(), hidden, nullptr);
    (void)self->captureObservers_.InvokeClients(&told, 0);
    return S_OK;
}

HRESULT VekAnnCaptureExt::HideObject(VekBaseUnknown* capture, VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(capture && object, E_INVALIDARG);
    VekAnnCaptureExt* self = Of(capture);
    VEK_ENSURE(self != nullptr, "not a capture", E_INVALIDARG);
    VekISpecAttrKey_var key;
    VekISpecAttrAccess_var access = AccessOf(capture, key);
    VEK_ENSURE_HANDLE(access, E_FAIL);
    int size = 0;
    (void)access->GetListSize(key.get(), size);
    // The held objects are compared through VekIsEqual, not by pointer; a match returns before
    // anything is written or told.
    for (int pos = 1; pos <= size; ++pos) {
        VekBaseUnknown_var held;
        const HRESULT read = access->GetExternalObject(key.get(), VekOut<VekBaseUnknown>(held), pos);
        if (read == S_OK && held && VekIsEqual(held.get(), object)) return S_FALSE;
    }
    const HRESULT rc = access->SetExternalObject(key.get(), object, 0);
    VEK_ENSURE_SUCCESS(rc, "hidden object not written", rc);
    VekBaseUnknown_var keep(capture);
    CaptureOperation told(CaptureOperation::Hidden, self->GetOwner(), nullptr, object);
    (void)self->captureObservers_.InvokeClients(&told, 0);
    return S_OK;
}

HRESULT VekAnnCaptureExt::Kill(VekBaseUnknown* capture) {
    VEK_ENSURE_POINTER(capture, E_INVALIDARG);
    VekAnnCaptureExt* self = Of(capture);
    VEK_ENSURE(self != nullptr, "not a capture", E_INVALIDARG);
    // Holds the capture through the observers' calls and on to the deletion, which still needs it.
    VekBaseUnknown_var keep(capture);
    CaptureOperation told(CaptureOperation::Death, self->GetOwner(), nullptr, nullptr);
    (void)self->deathObservers_.InvokeClients(&told, 0);
    return VekSpecObjServices::Delete(capture);
}
