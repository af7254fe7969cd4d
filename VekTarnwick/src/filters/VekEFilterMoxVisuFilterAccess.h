// The filter engine: the one extension of a visualization filter ("FilterMox") behind all its interfaces. It keeps
// three values per object in the filter's entries ("ObjectFilterList", one "ObjectFilterMox" per object), finds
// them through an identity index of the objects, tells its value listeners of each new entry and value, listens to
// the filterable status of every object it holds while the host keeps it subscribed, and drops its index after
// each undo and redo. Nothing of it is stored but the entries; it initializes itself on first use.
// Every list that holds it (its objects' "MOX_FILTER" observables, its capture's observers) holds it weakly, so a
// filter that goes while subscribed leaves no listener behind; it does not unsubscribe when it goes.
#pragma once
#include <memory>
#include <vector>

#include "VekClass.h"
#include "VekEventSubscriber.h"
#include "VekExport.h"
#include "VekHashObject.h"
#include "VekIDrwSubscriber.h"
#include "VekIDrwUndoRedo.h"
#include "VekIMoxCaptureObservable.h"
#include "VekIMoxDeathObservable.h"
#include "VekIMoxVisuFilterAccess.h"
#include "VekIMoxVisuFilterableListener.h"
#include "VekISpecObject.h"
#include "VekWeakRef.h"

class VEK_TESTED_INTERNAL VekEFilterMoxVisuFilterAccess
    : public VekImplements<VekEventSubscriber, VekIMoxVisuFilterAccess, VekIMoxVisuFilterableListener,
                           VekIDrwSubscriber, VekIDrwUndoRedo> {
    VEK_DECLARE_CLASS(VekEFilterMoxVisuFilterAccess)
public:
    static constexpr int IndexBuckets = 1001;
    static constexpr int ValueTypeCount = 3;

    // VekIMoxVisuFilterAccess
    VekMoxFilterMode GetFilterMode() override;
    HRESULT GetValue(VekBaseUnknown* object, int valueType, bool& value) override;
    HRESULT SetValue(VekBaseUnknown* object, int valueType, bool value) override;
    HRESULT ResetValues(VekIUnknownList* objects) override;
    HRESULT GetObjectCount(int& count) override;
    HRESULT GetObject(int index, const VekIID& iid, void** object) override;
    HRESULT AddListener(VekBaseUnknown* listener) override;
    HRESULT RemoveListener(VekBaseUnknown* listener) override;
    HRESULT GetCapture(const VekIID& iid, void** capture) override;
    bool IsFromCapture() override;

    // VekIMoxVisuFilterableListener
    void OnFilterableStatusChanged(VekIMoxVisuFilterable* object, unsigned int oldStatus,
                                   unsigned int newStatus) override;

    // VekIDrwSubscriber: the subscriptions of the base, then the filter's own.
    VekCallbackHandle AddSubscription(VekBaseUnknown* publisher, const std::string& eventName,
                                      VekCallbackFunction function, void* data) override {
        return VekEventSubscriber::AddSubscription(publisher, eventName, function, data);
    }
    HRESULT RemoveSubscriptionsOn(VekBaseUnknown* publisher) override {
        return VekEventSubscriber::RemoveSubscriptionsOn(publisher);
    }
    HRESULT RemoveInterfaceSubscriptions(const std::string& eventName) override {
        return VekEventSubscriber::RemoveInterfaceSubscriptions(eventName);
    }
    VekCallbackManager* GetCallbackManager() override { return VekEventSubscriber::GetCallbackManager(); }
    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
    int IsSubscribed() override;
    HRESULT RefreshSubscriptions() override { return S_OK; }

    // VekIDrwUndoRedo
    void OnUndoRedo() override;

    // Operations of the engine that its other parts share.
    void Init();
    HRESULT GetContext(VekBaseUnknown_var& layout, VekBaseUnknown_var& reference3D);
    HRESULT GetObjectStatus(VekBaseUnknown* object);
    void BuildObjectIndex();
    // The entry of the object, null when it has none.
    VekISpecObject_var FindObjectFilter(VekBaseUnknown* object);
    void PutObjectFilter(VekBaseUnknown* object, VekBaseUnknown* entry);
    VekISpecObject_var CreateObjectFilter(VekBaseUnknown* object);
    HRESULT DeleteObjectFilter(VekBaseUnknown* object);
    // The write without the capture guard.
    HRESULT StoreValue(VekBaseUnknown* object, int valueType, bool value);
    HRESULT ResetObjects(VekIUnknownList* objects, bool notify);
    HRESULT NotifyValueChanged(VekBaseUnknown* object, int valueType, bool value);
    HRESULT NotifyObjectAdded(VekBaseUnknown* object);
    HRESULT NotifyObjectRemoved(VekBaseUnknown* object);
    // The entry at 1 to count, the filtered object of an entry, the filtered object at 1 to count; null when none.
    VekISpecObject_var GetObjectFilterAt(int position);
    VekBaseUnknown_var GetFilteredObject(VekBaseUnknown* entry);
    VekBaseUnknown_var GetFilteredObjectAt(int position);

    bool IsInitialized() const { return initialized_; }
    bool HasObjectIndex() const { return index_ != nullptr; }
    // How many value listeners are listed, dead ones included until the next notification drops them.
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

protected:
    VekEFilterMoxVisuFilterAccess() = default;
    ~VekEFilterMoxVisuFilterAccess() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    void InitIfNeeded() {
        if (!initialized_) Init();
    }
    HRESULT EntryCount(int& count);
    bool IsContainerClosing();
    // The observables of the followed capture: both null without capture; E_UNEXPECTED (logged) when it lacks one.
    HRESULT CaptureObservables(VekIMoxCaptureObservable_var& captureSide, VekIMoxDeathObservable_var& deathSide);
    VekIMoxVisuFilterableListener* FilterableListener() { return this; }
    enum class Notice { ValueChanged, ObjectAdded, ObjectRemoved };
    HRESULT Notify(Notice notice, VekBaseUnknown* object, int valueType, bool value);

    std::vector<VekBaseUnknown_WR> listeners_;
    bool subscribed_ = false;
    bool fromCapture_ = false;
    bool initialized_ = false;
    std::unique_ptr<VekHashObject> index_;
    VekBaseUnknown_WR layout_;
    VekBaseUnknown_WR reference3D_;
};
