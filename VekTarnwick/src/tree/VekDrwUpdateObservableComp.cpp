#include "VekDrwUpdateObservableComp.h"

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekDrwUpdateCompStatusModif.h"
#include "VekDrwUpdateDependencyCheckOper.h"
#include "VekDrwUpdateObsOper.h"
#include "VekExceptionScope.h"
#include "VekIDocEvents.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekILinkableObject.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

VEK_DEFINE_LAYOUT_CLASS(VekDrwUpdateObservableComp, VekMetaClass::KindFreeStanding,
                        VekIDrwUpdateObservable::MetaObject(), VekNullLateType)

namespace {

// The owner's document events, or null with the failed check logged.
VekIDocEvents_var OwnerDocEvents(VekBaseUnknown* owner) {
    VekILinkableObject_var linkable(owner);
    VEK_ENSURE_HANDLE(linkable, nullptr);
    VekIDocEvents_var events(linkable->GetDocument());
    if (!events) VEK_ASSERT_NULL_HANDLER();
    return events;
}

// True while the owner's document replays an undo or redo step.
bool OwnerIsReplaying(VekBaseUnknown* owner) {
    VekILinkableObject_var linkable(owner);
    VekDocument* document = linkable ? linkable->GetDocument() : nullptr;
    return document != nullptr && VekSpecObjServices::IsUndoRedoRunning(document);
}

// Clears a flag on leaving the scope, also when a listener throws.
class FlagScope {
public:
    explicit FlagScope(int& flag) : flag_(flag) { flag_ = 1; }
    ~FlagScope() { flag_ = 0; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    int& flag_;
};

}  // namespace

VekDrwUpdateObservableComp::VekDrwUpdateObservableComp() = default;

VekDrwUpdateObservableComp::~VekDrwUpdateObservableComp() {
    // A callback still pending would call into a destroyed component when the undo step ends.
    if (undoRedoCallback_ != 0) {
        VekIDocEvents_var events(undoRedoEvents_.Peek());
        if (events) events->RemoveCallback(undoRedoCallback_);
        undoRedoCallback_ = 0;
    }
    owner_ = nullptr;
}

void* VekDrwUpdateObservableComp::CastToInterface(const VekIID& iid) {
    if (iid == CLSID_VekDrwUpdateObservableComp) return static_cast<VekBaseUnknown*>(this);
    return VekEmbeddedObject::CastToInterface(iid);
}

HRESULT VekDrwUpdateObservableComp::InitDrwUpdateComponent(VekBaseUnknown* owner) {
    if (owner_ != nullptr) {
        if (owner_->IsEqual(owner)) return S_OK;
        VEK_ASSERT_MSG("trying to initialize with a different component");
        return E_FAIL;
    }
    VEK_ENSURE_POINTER(owner, E_UNEXPECTED);
    owner_ = owner;
    // References to the component now count its owner, which holds it.
    SetOuter(owner);
    VekBaseUnknown* impl = owner->GetImpl();
    garbage_ = (impl != nullptr ? impl : owner)->IsNull() ? 1 : 0;
    return S_OK;
}

bool VekDrwUpdateObservableComp::AreDependenciesUpToDate() {
    VEK_ENSURE_POINTER(owner_, true);
    if (garbage_) return true;
    VekDrwUpdateDependencyCheckOper check;
    VEK_ENSURE_TRUE(SUCCEEDED(dependencies_.InvokeClients(&check, 1)), "", true);
    return check.GetResult();
}

HRESULT VekDrwUpdateObservableComp::AddUpdateImpact(VekIDrwUpdateListener* listener) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    return impacts_.AddListener(listener);
}

HRESULT VekDrwUpdateObservableComp::RemoveUpdateImpact(VekIDrwUpdateListener* listener) {
    return impacts_.RemoveListener(listener);
}

HRESULT VekDrwUpdateObservableComp::AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    return applicativeListeners_.AddListener(listener);
}

HRESULT VekDrwUpdateObservableComp::RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    return applicativeListeners_.RemoveListener(listener);
}

HRESULT VekDrwUpdateObservableComp::AddUpdateDependencies(const VekListValVekBaseUnknown_var& dependencies) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    VekIDrwUpdateListener_var self(owner_);
    VEK_ENSURE_HANDLE(self, E_UNEXPECTED);
    for (int i = 1; i <= dependencies.Size(); ++i) {
        VekIDrwUpdateObservable_var observable(dependencies[i]);
        if (!observable) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        if (FAILED(observable->AddUpdateImpact(self.get()))) {
            VEK_ASSERT_BOOL("");
            continue;
        }
        if (FAILED(dependencies_.AddListener(observable.get()))) VEK_ASSERT_BOOL("");
    }
    return S_OK;
}

HRESULT VekDrwUpdateObservableComp::RemoveUpdateDependency(VekIDrwUpdateObservable* observable) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    VEK_ENSURE_POINTER(observable, E_UNEXPECTED);
    VekIDrwUpdateListener_var self(owner_);
    VEK_ENSURE_HANDLE(self, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(observable->RemoveUpdateImpact(self.get())), "", E_UNEXPECTED);
    return dependencies_.RemoveListener(observable);
}

HRESULT VekDrwUpdateObservableComp::DoChangeComponentState(int oldState, int newState, VekBaseUnknown*) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    if (oldState == VekBaseUnknown::ComponentExisting && newState == VekBaseUnknown::ComponentDeleted)
        garbage_ = 1;
    else if (oldState == VekBaseUnknown::ComponentDeleted && newState == VekBaseUnknown::ComponentExisting)
        garbage_ = 0;
    return S_OK;
}

bool VekDrwUpdateObservableComp::IsGarbaged() {
    VEK_ENSURE_POINTER(owner_, false);
    return garbage_ != 0;
}

void VekDrwUpdateObservableComp::SetStatusCache(unsigned char status, unsigned char notifyApplicative) {
    const int value = status != 0 ? DrwUpdateStatusUpToDate : DrwUpdateStatusOutOfDate;
    if (cache_ == value) return;
    VekISpecObject_var feature(owner_);
    VEK_ENSURE_HANDLE(feature, );
    // A replay restores every changed node from its own record and tells each once the step is over; a change met
    // on the way (a node deleted or restored by the step) waits with them. The first status is nobody's news.
    if (OwnerIsReplaying(owner_)) {
        if (cache_ == DrwUpdateStatusUnknown)
            cache_ = value;
        else
            DuringUndoRedo(value);
        return;
    }
    if (VekSpecTransaction* transaction = VekSpecObjServices::GetCurrentTransaction(feature.get())) {
        VekVar<VekDrwUpdateCompStatusModif> record =
            VekVar<VekDrwUpdateCompStatusModif>::Adopt(new VekDrwUpdateCompStatusModif(this, cache_, value));
        if (FAILED(transaction->Register(record.get()))) VEK_ASSERT_BOOL("");
    }
    const int old = cache_;
    cache_ = value;
    // The first status a node learns is nobody's news.
    if (old == DrwUpdateStatusUnknown) return;
    // Listeners are outside code: one that throws keeps neither the other nodes nor the redraw from hearing.
    VekFirstException failure;
    failure.Run([&] {
        if (FAILED(DispatchDrwUpdateEvent(status))) VEK_ASSERT_BOOL("could not send update event");
    });
    failure.Run([&] {
        if (notifyApplicative != 0 && FAILED(DispatchApplicativeDrwUpdateEvent(status)))
            VEK_ASSERT_BOOL("could not send applicative update event");
    });
    failure.Rethrow();
}

bool VekDrwUpdateObservableComp::CacheIsValid(unsigned char& status) {
    if (cache_ == DrwUpdateStatusUnknown) {
        status = 1;
        return false;
    }
    status = cache_ != 0 ? 1 : 0;
    return true;
}

HRESULT VekDrwUpdateObservableComp::DispatchDrwUpdateEvent(unsigned char status) {
    return Dispatch(impacts_, IID_VekIDrwUpdateListener, status);
}

HRESULT VekDrwUpdateObservableComp::DispatchApplicativeDrwUpdateEvent(unsigned char status) {
    return Dispatch(applicativeListeners_, IID_VekIDrwAppUpdateListener, status);
}

HRESULT VekDrwUpdateObservableComp::Dispatch(VekDbiObservable& observable, const VekIID& iid, unsigned char status) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    VEK_ENSURE(!dispatching_, "Cycle in dispatching drw update status", E_FAIL);
    VekDrwUpdateObsOper operation(iid, owner_, status);
    FlagScope guard(dispatching_);
    return observable.InvokeClients(&operation, 1);
}

void VekDrwUpdateObservableComp::DuringUndoRedo(int status) {
    if (undoRedoCallback_ == 0 && cache_ != status) {
        VekIDocEvents_var events = OwnerDocEvents(owner_);
        if (!events) return;
        undoRedoCallback_ = events->AddCallback(events->GetEndUndoRedoEventName(), &OnEndUndoRedo, this);
        if (undoRedoCallback_ == 0)
            VEK_ASSERT_BOOL("");
        else
            undoRedoEvents_ = events.get();
    }
    cache_ = status;
}

void VekDrwUpdateObservableComp::OnEndUndoRedo(const std::string& eventName, void* eventData,
                                               VekBaseUnknown* notifier, void* clientData, VekCallbackHandle handle) {
    if (clientData == nullptr) return;
    static_cast<VekDrwUpdateObservableComp*>(clientData)->EventAfterUndoRedo(eventName, eventData, notifier,
                                                                             clientData, handle);
}

void VekDrwUpdateObservableComp::EventAfterUndoRedo(const std::string&, void*, VekBaseUnknown*, void*,
                                                    VekCallbackHandle) {
    if (VekIDocEvents_var events = OwnerDocEvents(owner_)) events->RemoveCallback(undoRedoCallback_);
    undoRedoCallback_ = 0;
    undoRedoEvents_ = nullptr;
    VekIDrwUpdateObservable_var self(owner_);
    VEK_ENSURE_HANDLE(self, );
    const bool upToDate = self->IsUpToDate();
    if (!garbage_ && FAILED(DispatchApplicativeDrwUpdateEvent(upToDate ? 1 : 0))) VEK_ASSERT_BOOL("");
}
