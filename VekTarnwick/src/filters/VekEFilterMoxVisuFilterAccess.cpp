/*
 * Keeps, for one filter feature, the objects it filters with a row of integer flags for each, and
 * tells listeners when these change. The entries are features in the ObjectFilterList attribute;
 * index_ maps an object to its entry, is built at the first lookup and is dropped on undo or redo.
 * Storing a value creates the entry when there is none, then notifies; deleting one clears the
 * index before the feature goes. Subscribe and Unsubscribe connect the filter to its objects and
 * its capture, whose presence also blocks SetValue and ResetValues.
 */
#include "VekEFilterMoxVisuFilterAccess.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekILinkableObject.h"
#include "VekIMoxCaptureObservable.h"
#include "VekIMoxDeathObservable.h"
#include "VekIMoxVisuFilterAccessListener.h"
#include "VekIMoxVisuFilterable.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekIsContainerBeingClosed.h"
#include "VekLayoutClass.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEFilterMoxVisuFilterAccess, VekMetaClass::KindDataExtension,
                        VekEventSubscriber::MetaObject(), VekTypeName::FilterMox)

namespace {

// A null access gives a null key, so callers that test the key need no test of the access before
// using it.
VekISpecAttrKey_var KeyOf(const VekISpecAttrAccess_var& access, const char* name) {
    return access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(name)) : VekISpecAttrKey_var();
}

bool IsValueType(int valueType) { return valueType >= 0 && valueType < VekEFilterMoxVisuFilterAccess::ValueTypeCount; }

}  // namespace

// ---- Initialization and context

void VekEFilterMoxVisuFilterAccess::Init() {
    VEK_ENSURE_TRUE(!initialized_, "already initialized", );
    // Raised before the attribute is looked at, so Init counts as done even when the access or the
    // key is missing, and fromCapture_ then keeps the value it had.
    initialized_ = true;
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, );
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::AssocCapture);
    VEK_ENSURE(key, "GetAttrKey AssocCapture FAILED", );
    // Filling a filter from its capture comes with capture following; until then the flag is all it takes.
    if (access->TestAttributeValue(key.get())) fromCapture_ = true;
}

HRESULT VekEFilterMoxVisuFilterAccess::GetContext(VekBaseUnknown_var& layout, VekBaseUnknown_var& reference3D) {
    // The layout is the filter's father and the 3D reference is derived from it. Both are looked
    // up again together as soon as one of them is no longer alive.
    if (!layout_.IsAlive() || !reference3D_.IsAlive()) {
        VekISpecObject_var self(GetOwner());
        VekISpecObject_var father = self ? self->GetFather() : nullptr;
        VEK_ENSURE_HANDLE(father, E_UNEXPECTED);
        VekISpecObject_var reference;
        const HRESULT rc =
            VekMoxDataToolbox::Get3DReferenceFeature(father.get(), VekOut<VekISpecObject>(reference), nullptr);
        if (FAILED(rc) || !reference) {
            VEK_ASSERT_MSG("Get3DReferenceFeature FAILED");
        } else {
            layout_ = father->GetImpl();
            reference3D_ = reference->GetImpl();
        }
    }
    layout = layout_.Get();
    reference3D = reference3D_.Get();
    // Catches a failed lookup as well: that branch only logs, so a reference that is dead or was
    // not set comes back null and ends here.
    VEK_ENSURE_HANDLE(layout && reference3D, E_UNEXPECTED);
    return S_OK;
}

// Passes on the answer of IsFilterable as it is, and callers read it differently: GetValue and
// GetObject accept any success code and return it, while StoreValue goes on with S_OK alone.
HRESULT VekEFilterMoxVisuFilterAccess::GetObjectStatus(VekBaseUnknown* object) {
    VekBaseUnknown_var layout, reference3D;
    VEK_ENSURE_SUCCESS(GetContext(layout, reference3D), "GetContext FAILED", E_FAIL);
    VekIMoxVisuFilterable_var filterable(object);
    VEK_ENSURE_HANDLE(filterable, E_UNEXPECTED);
    return filterable->IsFilterable(layout->GetImpl(), reference3D->GetImpl());
}

// ---- Entries and the object index

HRESULT VekEFilterMoxVisuFilterAccess::EntryCount(int& count) {
    count = 0;
    VekISpecAttrAccess_var access(GetOwner());
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::ObjectFilterList);
    VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
    // The size is read into a local, so that a failing read leaves the caller's count at 0.
    int size = 0;
    const HRESULT rc = access->GetListSize(key.get(), size);
    if (FAILED(rc)) return rc;
    count = size;
    return S_OK;
}

// Positions count from 1, as in the loops from 1 to count. A failed read gives null even if an
// entry was written.
VekISpecObject_var VekEFilterMoxVisuFilterAccess::GetObjectFilterAt(int position) {
    VekISpecAttrAccess_var access(GetOwner());
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::ObjectFilterList);
    VEK_ENSURE_HANDLE(key, {});
    VekISpecObject_var entry;
    const HRESULT rc = access->GetSpecObject(key.get(), VekOut<VekISpecObject>(entry), position);
    return SUCCEEDED(rc) ? entry : VekISpecObject_var();
}

VekBaseUnknown_var VekEFilterMoxVisuFilterAccess::GetFilteredObject(VekBaseUnknown* entry) {
    VekISpecAttrAccess_var access(entry);
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::FilteredObject);
    if (!key) return {};
    VekBaseUnknown_var object;
    const HRESULT rc = access->GetExternalObject(key.get(), VekOut<VekBaseUnknown>(object), 0);
    // A success code other than S_OK counts as no object: GetCapture shows that the same call is
    // expected to answer S_FALSE when nothing is linked.
    return rc == S_OK ? object : VekBaseUnknown_var();
}

VekBaseUnknown_var VekEFilterMoxVisuFilterAccess::GetFilteredObjectAt(int position) {
    const VekISpecObject_var entry = GetObjectFilterAt(position);
    return entry ? GetFilteredObject(entry.get()) : VekBaseUnknown_var();
}

void VekEFilterMoxVisuFilterAccess::BuildObjectIndex() {
    VEK_ENSURE(!index_, "Already initialized", );
    // Has to be in place before the loop: PutObjectFilter builds the index when there is none, so
    // filling it without this line would come back into this method.
    index_ = std::make_unique<VekHashObject>(IndexBuckets);
    int count = 0;
    VEK_ENSURE_SUCCESS(EntryCount(count), "GetObjectCount FAILED", );
    // The list read once: the positions 1 to count, in order.
    VekISpecAttrAccess_var access(GetOwner());
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::ObjectFilterList);
    VekListValVekISpecObject_var entries;
    if (key) (void)access->GetListOfSpecObjects(key.get(), entries);
    for (int pos = 1; pos <= count; ++pos) {
        // The list can be shorter than count, for example when the key is missing or the read
        // failed and left it empty. Such positions are logged and skipped, and not read past the
        // end.
        const VekISpecObject_var entry = pos <= entries.Size() ? entries[pos] : VekISpecObject_var();
        if (!entry) {
            VEK_ASSERT_MSG("Filter model KO 2");
            continue;
        }
        const VekBaseUnknown_var object = GetFilteredObject(entry.get());
        // An entry whose object cannot be reached stays out of the index.
        if (!object) {
            VEK_ASSERT_MSG("Filter model KO 1");
            continue;
        }
        PutObjectFilter(object.get(), entry.get());
    }
}

VekISpecObject_var VekEFilterMoxVisuFilterAccess::FindObjectFilter(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, {});
    if (!index_) BuildObjectIndex();
    VEK_ENSURE_POINTER(index_, {});
    // Lookup and storage both use GetImpl as the key, so an object is found whichever of its
    // interfaces the caller holds.
    return VekISpecObject_var(index_->Get(object->GetImpl()));
}

// A null entry is how DeleteObjectFilter takes an object's entry out of the index. Callers may
// come here before any lookup, since the index is built on demand.
void VekEFilterMoxVisuFilterAccess::PutObjectFilter(VekBaseUnknown* object, VekBaseUnknown* entry) {
    VEK_ENSURE_POINTER(object, );
    if (!index_) BuildObjectIndex();
    VEK_ENSURE_POINTER(index_, );
    if (!index_->Put(object->GetImpl(), entry != nullptr ? entry->GetImpl() : nullptr))
        VEK_ASSERT_MSG("SetSpecForExternalInHT FAILED");
}

// Makes a new entry feature in the filter's own container, adds it to ObjectFilterList, links it
// to the object and fills its values with 1. It neither touches the index nor notifies; StoreValue
// does both afterwards.
VekISpecObject_var VekEFilterMoxVisuFilterAccess::CreateObjectFilter(VekBaseUnknown* object) {
    VekISpecObject_var self(GetOwner());
    VekIContainer_var container = self ? self->GetFeatContainer() : nullptr;
    VEK_ENSURE_HANDLE(container, {});
    VekISpecObject_var instance;
    (void)VekOsmSUHandler(VekTypeName::ObjectFilterMox, "", VekCatalogName::Pellwise)
        .Instanciate(instance, container.get(), "");
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE(access, "not a VekISpecAttrAccess", {});
    const VekISpecAttrKey_var listKey = KeyOf(access, VekAttrName::ObjectFilterList);
    VEK_ENSURE(listKey, "GetAttrKey FAILED", {});
    VEK_ENSURE(instance, "instance not a VekISpecObject", {});
    // An entry that cannot be finished is taken back: a filter holds only whole entries.
    auto dropped = [&instance]() -> VekISpecObject_var {
        (void)VekDftModelToolbox::DeleteSpec(instance.get());
        return {};
    };
    // The entry joins the list before it is filled, so from here on each failure has to leave
    // through dropped, which deletes the feature again.
    if (FAILED(access->SetSpecObject(listKey.get(), instance.get(), 0))) return dropped();
    VekISpecAttrAccess_var entryAccess(instance);
    if (!entryAccess) {
        VEK_ASSERT_MSG("hInternalObjectSA not a VekISpecAttrAccess");
        return dropped();
    }
    const VekISpecAttrKey_var objectKey = KeyOf(entryAccess, VekAttrName::FilteredObject);
    const VekISpecAttrKey_var valuesKey = KeyOf(entryAccess, VekAttrName::FilterValueList);
    if (!objectKey || !valuesKey) {
        VEK_ASSERT_MSG("pKeyFO is NULL");
        return dropped();
    }
    VekILinkableObject_var linkable(object);
    if (!linkable || FAILED(entryAccess->SetExternalObject(objectKey.get(), linkable.get(), 0))) return dropped();
    // Position 0 appends, so these passes create positions 1 to ValueTypeCount. StoreValue and
    // GetValue rely on that length when they address valueType + 1.
    for (int t = 0; t < ValueTypeCount; ++t)
        if (FAILED(entryAccess->SetInteger(valuesKey.get(), 1, 0))) return dropped();
    return instance;
}

// An object without an entry answers E_UNEXPECTED with nothing changed. ResetObjects and
// OnFilterableStatusChanged use that failure to skip the removal notice.
HRESULT VekEFilterMoxVisuFilterAccess::DeleteObjectFilter(VekBaseUnknown* object) {
    const VekISpecObject_var entry = FindObjectFilter(object);
    VEK_ENSURE_POINTER(entry, E_UNEXPECTED);
    VekIMoxVisuFilterable_var filterable(object);
    if (!filterable)
        VEK_ASSERT_MSG("Object not filterable");
    else
        (void)filterable->RemoveListener(FilterableListener());
    // The index lets go of the entry before the feature is deleted, so a later lookup cannot
    // return a deleted feature. The local entry variable still holds it for the deletion.
    PutObjectFilter(object, nullptr);
    (void)VekDftModelToolbox::DeleteSpec(entry.get());
    return S_OK;
}

// ---- Values

HRESULT VekEFilterMoxVisuFilterAccess::GetValue(VekBaseUnknown* object, int valueType, bool& value) {
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    InitIfNeeded();
    if (object->GetImpl() == nullptr || object->GetImpl()->IsNull()) return E_FAIL;
    const HRESULT status = GetObjectStatus(object);
    if (FAILED(status)) return E_FAIL;
    const VekISpecObject_var entry = FindObjectFilter(object);
    if (!entry) return E_FAIL;
    VEK_ENSURE(IsValueType(valueType), "Unknown type", E_INVALIDARG);
    // The entry must still reach its object: a flag whose link is broken is not handed out.
    if (!GetFilteredObject(entry.get())) return E_FAIL;
    VekISpecAttrAccess_var access(entry);
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::FilterValueList);
    VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
    int stored = 1;
    const HRESULT rc = access->GetInteger(key.get(), stored, valueType + 1);
    // The value is handed out only once it was read: a failing read leaves the caller's value as it was.
    VEK_ENSURE_SUCCESS(rc, "FilterValueList unreadable", E_UNEXPECTED);
    value = stored != 0;
    return status;
}

HRESULT VekEFilterMoxVisuFilterAccess::SetValue(VekBaseUnknown* object, int valueType, bool value) {
    InitIfNeeded();
    // The capture check sits here and in ResetValues. StoreValue and ResetObjects do not make it,
    // so code that calls those two directly writes to a filter that follows a capture.
    VEK_ENSURE_TRUE(!fromCapture_, "", E_UNEXPECTED);
    return StoreValue(object, valueType, value);
}

// Writes one flag, creating the object's entry on first use. The checks on the object, its status
// and the type come first, because creating an entry changes the model.
HRESULT VekEFilterMoxVisuFilterAccess::StoreValue(VekBaseUnknown* object, int valueType, bool value) {
    VEK_ENSURE_POINTER(object && object->GetImpl(), E_UNEXPECTED);
    VekIMoxVisuFilterable_var filterable(object);
    VEK_ENSURE_HANDLE(filterable, E_UNEXPECTED);
    VekIMoxVisuFilterable_var absorbing;
    VEK_ENSURE_TRUE(SUCCEEDED(filterable->GetAbsorbingObject(absorbing)), "", E_UNEXPECTED);
    // The absorbing object only has to exist; the value is stored and announced for the object
    // itself.
    VEK_ENSURE_HANDLE(absorbing, E_UNEXPECTED);
    const HRESULT status = GetObjectStatus(object);
    VEK_ENSURE(SUCCEEDED(status), "Object KO", E_FAIL);
    if (status != S_OK) return E_FAIL;
    // Checked before an entry is made, so that a refused type leaves the filter as it was.
    VEK_ENSURE(IsValueType(valueType), "Unknown type", E_INVALIDARG);
    VekISpecObject_var entry = FindObjectFilter(object);
    bool isNew = false;
    if (!entry) {
        int count = 0;
        // A list that cannot be read stops the call here, before an entry is created.
        VEK_ENSURE_SUCCESS(EntryCount(count), "GetObjectCount FAILED", E_FAIL);
        entry = CreateObjectFilter(object);
        if (entry) PutObjectFilter(object, entry.get());
        isNew = true;
    }
    VEK_ENSURE_HANDLE(entry, E_UNEXPECTED);
    VekISpecAttrAccess_var access(entry);
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::FilterValueList);
    VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
    // Types count from 0 and positions from 1: false for type 0 writes 0 at position 1. A new
    // entry keeps 1 at its other positions.
    const HRESULT written = access->SetInteger(key.get(), value ? 1 : 0, valueType + 1);
    VEK_ENSURE_SUCCESS(written, "FilterValueList not written", E_UNEXPECTED);
    // Sent after the value is stored, so a listener told of the new object can already read its
    // flag. The value notice follows, so a first write gives two notices and later writes give
    // one.
    if (isNew) (void)NotifyObjectAdded(object);
    (void)NotifyValueChanged(object, valueType, value);
    return S_OK;
}

HRESULT VekEFilterMoxVisuFilterAccess::ResetValues(VekIUnknownList* objects) {
    InitIfNeeded();
    VEK_ENSURE_TRUE(!fromCapture_, "", E_UNEXPECTED);
    return ResetObjects(objects, true);
}

// Deletes the entries of the listed objects; with notify false it does so without telling
// listeners. Items that cannot be read or have no entry are passed over, and the answer is still
// S_OK.
HRESULT VekEFilterMoxVisuFilterAccess::ResetObjects(VekIUnknownList* objects, bool notify) {
    VEK_ENSURE_POINTER(objects, E_UNEXPECTED);
    unsigned int count = 0;
    // An unreadable count is treated as an empty list.
    if (FAILED(objects->Count(&count))) count = 0;
    // This list counts from 0, unlike the attribute lists, which count from 1.
    for (unsigned int i = 0; i < count; ++i) {
        VekBaseUnknown_var item;
        const HRESULT read = objects->Item(i, VekOut<VekBaseUnknown>(item));
        if (FAILED(read) || !item) {
            VEK_ASSERT_MSG("Item FAILED");
            continue;
        }
        // Only an entry really deleted is announced: an object without entry never took part in the filter.
        if (SUCCEEDED(DeleteObjectFilter(item.get())) && notify) (void)NotifyObjectRemoved(item.get());
    }
    return S_OK;
}

HRESULT VekEFilterMoxVisuFilterAccess::GetObjectCount(int& count) {
    InitIfNeeded();
    return EntryCount(count);
}

HRESULT VekEFilterMoxVisuFilterAccess::GetObject(int index, const VekIID& iid, void** object) {
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    InitIfNeeded();
    *object = nullptr;
    // The index goes straight to the attribute list, so it runs from 1 to GetObjectCount.
    const VekBaseUnknown_var filtered = GetFilteredObjectAt(index);
    VEK_ENSURE(filtered, "External Object not found", E_FAIL);
    // Tested before the status, so that a destroyed object is not asked whether it is filterable.
    VEK_ENSURE(!filtered->GetImpl()->IsNull(), "Object is destroyed", E_FAIL);
    const HRESULT status = GetObjectStatus(filtered.get());
    VEK_ENSURE(SUCCEEDED(status), "Object KO", E_FAIL);
    if (FAILED(filtered->QueryInterface(iid, object)) || *object == nullptr) return E_FAIL;
    return status;
}

VekMoxFilterMode VekEFilterMoxVisuFilterAccess::GetFilterMode() {
    InitIfNeeded();
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, VekMoxFilterModeDefault);
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::FilterMode);
    VEK_ENSURE(key, "GetAttrKey FilterMode FAILED", VekMoxFilterModeDefault);
    int stored = 0;
    (void)access->GetInteger(key.get(), stored, 0);
    // An unreadable mode leaves stored at 0, which matches neither value and falls through to the
    // logged default.
    if (stored == 1) return VekMoxFilterModeDefault;
    if (stored == 2) return VekMoxFilterModeSubViews;
    VEK_ASSERT_MSG("Unknown FilterMode");
    return VekMoxFilterModeDefault;
}

// Has three outcomes: S_OK with the capture under iid, S_FALSE with null when none is linked, and
// a failure when the link cannot be read or the capture lacks the interface. Callers need to tell
// S_FALSE from S_OK before using the pointer.
HRESULT VekEFilterMoxVisuFilterAccess::GetCapture(const VekIID& iid, void** capture) {
    InitIfNeeded();
    VEK_ENSURE_POINTER(capture, E_UNEXPECTED);
    *capture = nullptr;
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::AssocCapture);
    VEK_ENSURE(key, "GetAttrKey AssocCapture FAILED", E_UNEXPECTED);
    VekBaseUnknown_var linked;
    const HRESULT rc = access->GetExternalObject(key.get(), VekOut<VekBaseUnknown>(linked), 0);
    VEK_ENSURE_TRUE(SUCCEEDED(rc), "GetExternalObject FAILED", E_UNEXPECTED);
    if (linked) {
        // An unexpected success code is only logged; whether an object came back decides the
        // outcome.
        if (rc != S_OK) VEK_ASSERT_MSG("GetExternalObject bad return code");
        return SUCCEEDED(linked->QueryInterface(iid, capture)) && *capture != nullptr ? S_OK : E_FAIL;
    }
    if (rc != S_FALSE) VEK_ASSERT_MSG("GetExternalObject bad return code");
    return S_FALSE;
}

bool VekEFilterMoxVisuFilterAccess::IsFromCapture() {
    InitIfNeeded();
    return fromCapture_;
}

// ---- Value listeners

HRESULT VekEFilterMoxVisuFilterAccess::AddListener(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    InitIfNeeded();
    // A listener added twice is held once, so it gets each notice once and a single RemoveListener
    // takes it off. Listeners are held by weak reference, so the filter does not keep them alive.
    for (const VekBaseUnknown_WR& held : listeners_)
        if (VekIsEqual(held.Peek(), listener)) return S_OK;
    listeners_.emplace_back(listener->GetImpl());
    return S_OK;
}

HRESULT VekEFilterMoxVisuFilterAccess::RemoveListener(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    InitIfNeeded();
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (VekIsEqual(it->Peek(), listener)) {
            listeners_.erase(it);
            break;
        }
    }
    return S_OK;
}

// Sends one notice to the listeners held at the start. One removed during the walk is still told
// this time, and one added during it waits for the next notice. Listeners' answers are ignored.
HRESULT VekEFilterMoxVisuFilterAccess::Notify(Notice notice, VekBaseUnknown* object, int valueType, bool value) {
    // A copy: listeners may come and go while they are told.
    const std::vector<VekBaseUnknown_WR> walk = listeners_;
    // A listener may release the last outside reference to the filter; this one keeps the owner
    // alive until the walk ends.
    VekBaseUnknown_var keep(GetOwner());
    for (const VekBaseUnknown_WR& held : walk) {
        // The strong reference keeps the listener alive through its own callback.
        const VekBaseUnknown_var listener = held.Get();
        if (!listener) {
            // A dead listener leaves the list: compared by its block, its address may be another's by now.
            std::erase_if(listeners_, [](const VekBaseUnknown_WR& w) { return !w.IsAlive(); });
            continue;
        }
        VekIMoxVisuFilterAccessListener_var told(listener);
        VEK_ENSURE_HANDLE(told, E_UNEXPECTED);
        VekIMoxVisuFilterAccess* filter = this;
        switch (notice) {
            case Notice::ValueChanged: (void)told->OnValueChanged(filter, object, valueType, value); break;
            case Notice::ObjectAdded: (void)told->OnObjectAdded(filter, object); break;
            case Notice::ObjectRemoved: (void)told->OnObjectRemoved(filter, object); break;
        }
    }
    return S_OK;
}

HRESULT VekEFilterMoxVisuFilterAccess::NotifyValueChanged(VekBaseUnknown* object, int valueType, bool value) {
    return Notify(Notice::ValueChanged, object, valueType, value);
}

// Besides telling listeners, this makes the filter listen to the object's status, which is what
// later brings OnFilterableStatusChanged. DeleteObjectFilter undoes that connection.
HRESULT VekEFilterMoxVisuFilterAccess::NotifyObjectAdded(VekBaseUnknown* object) {
    VekIMoxVisuFilterable_var filterable(object);
    if (!filterable)
        VEK_ASSERT_MSG("Object not filterable");
    else
        (void)filterable->AddListener(FilterableListener());
    return Notify(Notice::ObjectAdded, object, 0, false);
}

// Leaves the connection to the object's status in place, so a suspended object is still heard when
// it becomes filterable again.
HRESULT VekEFilterMoxVisuFilterAccess::NotifyObjectRemoved(VekBaseUnknown* object) {
    return Notify(Notice::ObjectRemoved, object, 0, false);
}

// ---- Subscription and status changes

bool VekEFilterMoxVisuFilterAccess::IsContainerClosing() {
    VekISpecObject_var self(GetOwner());
    VekIContainer_var container = self ? self->GetFeatContainer() : nullptr;
    VEK_ENSURE_HANDLE(container, false);
    const HRESULT rc = VekIsContainerBeingClosed(container.get());
    VEK_ENSURE_SUCCESS(rc, "Container KO", false);
    return rc == S_OK;
}

// On return both sides are set or both are null, so callers test captureSide alone. S_OK with
// nulls means there is no capture to observe; an unreadable capture is logged and handled in the
// same way.
HRESULT VekEFilterMoxVisuFilterAccess::CaptureObservables(VekIMoxCaptureObservable_var& captureSide,
                                                          VekIMoxDeathObservable_var& deathSide) {
    VekBaseUnknown_var capture;
    const HRESULT read = GetCapture(IID_VekBaseUnknown, VekOut(capture));
    if (FAILED(read)) VEK_ASSERT_BOOL("GetFilterSpec FAILED");
    if (!capture) return S_OK;
    captureSide = capture;
    deathSide = capture;
    if (!captureSide || !deathSide) {
        // Clears both, since one of the two may have been found.
        captureSide = nullptr;
        deathSide = nullptr;
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    return S_OK;
}

int VekEFilterMoxVisuFilterAccess::IsSubscribed() {
    InitIfNeeded();
    return subscribed_ ? 1 : 0;
}

HRESULT VekEFilterMoxVisuFilterAccess::Subscribe() {
    InitIfNeeded();
    // A repeated call or a closing container answers S_OK without connecting anything.
    if (subscribed_ || IsContainerClosing()) return S_OK;
    int count = 0;
    VEK_ENSURE_SUCCESS(EntryCount(count), "GetObjectCount FAILED", E_FAIL);
    // The capture is looked at before any object is listened to: a refused subscription adds nothing.
    VekIMoxCaptureObservable_var captureSide;
    VekIMoxDeathObservable_var deathSide;
    if (FAILED(CaptureObservables(captureSide, deathSide))) return E_UNEXPECTED;
    HRESULT result = S_OK;
    for (int pos = 1; pos <= count; ++pos) {
        const VekBaseUnknown_var object = GetFilteredObjectAt(pos);
        if (!object) {
            VEK_ASSERT_MSG("GetObject FAILED");
            result = E_FAIL;
            continue;
        }
        VekIMoxVisuFilterable_var filterable(object);
        // An object that does not offer the filterable interface is left out without counting as a
        // failure, unlike a missing, destroyed or refused one.
        if (!filterable) continue;
        if (object->GetImpl()->IsNull()) {
            VEK_ASSERT_MSG("object is Null (destroyed) ");
            result = E_FAIL;
            continue;
        }
        if (FAILED(GetObjectStatus(object.get()))) {
            VEK_ASSERT_MSG("object not filterable");
            result = E_FAIL;
            continue;
        }
        (void)filterable->AddListener(FilterableListener());
    }
    // The filter is passed under the same base type here and in Unsubscribe, so removal presents
    // the same pointer that was added.
    if (captureSide) {
        (void)captureSide->AddCaptureObserver(static_cast<VekIMoxVisuFilterAccess*>(this));
        (void)deathSide->AddDeathObserver(static_cast<VekIMoxVisuFilterAccess*>(this));
    }
    // Set even when some objects failed and the result is E_FAIL: the others are connected by now,
    // and Unsubscribe returns early unless this flag is up.
    subscribed_ = true;
    return result;
}

HRESULT VekEFilterMoxVisuFilterAccess::Unsubscribe() {
    InitIfNeeded();
    if (!subscribed_ || IsContainerClosing()) return S_OK;
    int count = 0;
    VEK_ENSURE_SUCCESS(EntryCount(count), "GetObjectCount FAILED", E_FAIL);
    HRESULT result = S_OK;
    for (int pos = 1; pos <= count; ++pos) {
        const VekBaseUnknown_var object = GetFilteredObjectAt(pos);
        if (!object) {
            VEK_ASSERT_MSG("GetObject FAILED");
            result = E_FAIL;
            continue;
        }
        // No status test here, unlike in Subscribe: an object that has stopped being filterable
        // since then still has to lose its listener.
        if (VekIMoxVisuFilterable_var filterable(object); filterable)
            (void)filterable->RemoveListener(FilterableListener());
    }
    VekIMoxCaptureObservable_var captureSide;
    VekIMoxDeathObservable_var deathSide;
    // Returning here leaves subscribed_ true, so a later call goes through the removal again.
    if (FAILED(CaptureObservables(captureSide, deathSide))) return E_UNEXPECTED;
    if (captureSide) {
        (void)captureSide->RemoveCaptureObserver(static_cast<VekIMoxVisuFilterAccess*>(this));
        (void)deathSide->RemoveDeathObserver(static_cast<VekIMoxVisuFilterAccess*>(this));
    }
    subscribed_ = false;
    return result;
}

void VekEFilterMoxVisuFilterAccess::OnFilterableStatusChanged(VekIMoxVisuFilterable* object, unsigned int oldStatus,
                                                              unsigned int newStatus) {
    VEK_ENSURE_TRUE(initialized_, "", );
    VekBaseUnknown* impl = object != nullptr ? object->GetImpl() : nullptr;
    VEK_ENSURE_POINTER(impl, );
    VEK_ENSURE(oldStatus != newStatus, "status not changed", );
    // Keeps the filter alive while the listeners told below run.
    VekBaseUnknown_var keep(GetOwner());
    // Suspension announces a removal but keeps the entry, while NotFilterable deletes it. An
    // object going from filterable to suspended and back is announced as removed, then as added,
    // with its stored flags unchanged.
    switch (newStatus) {
        case FilterableStatusUndefined: VEK_ASSERT_MSG("Filterable status cannot be change into Undefined "); break;
        case FilterableStatusFilterable: (void)NotifyObjectAdded(impl); break;
        case FilterableStatusNotFilterable:
            if (SUCCEEDED(DeleteObjectFilter(impl))) (void)NotifyObjectRemoved(impl);
            break;
        case FilterableStatusSuspended: (void)NotifyObjectRemoved(impl); break;
        default: break;
    }
}

void VekEFilterMoxVisuFilterAccess::OnUndoRedo() {
    InitIfNeeded();
    // The entries the step restored or took away are found again from "ObjectFilterList" at the next lookup.
    index_.reset();
    // Set to true first, so that when the access or the key is missing the filter stays closed to
    // SetValue and ResetValues. It is cleared only once the attribute is seen to hold no capture.
    fromCapture_ = true;
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, );
    const VekISpecAttrKey_var key = KeyOf(access, VekAttrName::AssocCapture);
    VEK_ENSURE_POINTER(key, );
    if (!access->TestAttributeValue(key.get())) fromCapture_ = false;
}
