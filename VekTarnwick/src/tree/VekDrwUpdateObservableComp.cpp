#include "VekDrwUpdateObservableComp.h"

#include <unordered_map>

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

// Every bound component by its owner, so that a node depending on another follows the component that other
// embeds. Never destroyed: components may outlive the static objects of the program.
std::unordered_map<const VekBaseUnknown*, VekDrwUpdateObservableComp*>& BoundComponents() {
    static auto* components = new std::unordered_map<const VekBaseUnknown*, VekDrwUpdateObservableComp*>();
    return *components;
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
    if (owner_ != nullptr) {
        const auto bound = BoundComponents().find(owner_);
        if (bound != BoundComponents().end() && bound->second == this) BoundComponents().erase(bound);
    }
    // Nobody may keep counting a cache that is gone, nor tell a component that is gone.
    while (!followed_.empty()) UnfollowAt(followed_.size() - 1);
    while (!followers_.empty()) {
        const Link last = followers_.back();
        last.other->UnfollowAt(last.back);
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
    // A second component of the same owner is not followed: its dependents ask it.
    BoundComponents().emplace(owner, this);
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
    const unsigned changes = dependencyChanges_;
    VEK_ENSURE_TRUE(SUCCEEDED(dependencies_.InvokeClients(&check, 1)), "", true);
    // The run saw every live dependency: unless the list moved meanwhile, it counted exactly those to be asked.
    if (changes == dependencyChanges_) unfollowed_ = check.GetUnfollowedCount();
    return check.GetResult();
}

bool VekDrwUpdateObservableComp::AnswerFromFollowedDependencies(bool& upToDate) const {
    if (owner_ == nullptr) return false;
    if (garbage_) {
        upToDate = true;
        return true;
    }
    // A dependency that is not followed, or whose cache is unknown, would be asked (and may compute): ask it.
    if (unfollowed_ != 0 || followedUnknown_ != 0) return false;
    upToDate = followedOutOfDate_ == 0;
    return true;
}

VekDrwUpdateObservableComp* VekDrwUpdateObservableComp::ComponentOf(VekBaseUnknown* node) {
    if (node == nullptr) return nullptr;
    const auto bound = BoundComponents().find(node);
    return bound != BoundComponents().end() ? bound->second : nullptr;
}

std::size_t VekDrwUpdateObservableComp::FindFollowed(VekDrwUpdateObservableComp* dependency) const {
    // A sheet follows many views, a view is followed by one sheet: either way one side is short.
    if (followed_.size() <= dependency->followers_.size()) {
        for (std::size_t i = 0; i < followed_.size(); ++i)
            if (followed_[i].other == dependency) return i;
    } else {
        for (const Link& link : dependency->followers_)
            if (link.other == this) return link.back;
    }
    return static_cast<std::size_t>(-1);
}

void VekDrwUpdateObservableComp::Follow(VekDrwUpdateObservableComp* dependency) {
    if (FindFollowed(dependency) != static_cast<std::size_t>(-1)) return;
    followed_.push_back({dependency, dependency->followers_.size()});
    dependency->followers_.push_back({this, followed_.size() - 1});
    CountFollowed(dependency->cache_, 1);
}

void VekDrwUpdateObservableComp::Unfollow(VekDrwUpdateObservableComp* dependency) {
    const std::size_t position = FindFollowed(dependency);
    if (position != static_cast<std::size_t>(-1)) UnfollowAt(position);
}

void VekDrwUpdateObservableComp::UnfollowAt(std::size_t position) {
    VekDrwUpdateObservableComp* dependency = followed_[position].other;
    CountFollowed(dependency->cache_, -1);
    // Each side moves its last entry into the hole and tells that entry's other side where it went.
    std::vector<Link>& followers = dependency->followers_;
    const std::size_t back = followed_[position].back;
    followers[back] = followers.back();
    followers[back].other->followed_[followers[back].back].back = back;
    followers.pop_back();
    followed_[position] = followed_.back();
    followed_[position].other->followers_[followed_[position].back].back = position;
    followed_.pop_back();
}

void VekDrwUpdateObservableComp::CountFollowed(int status, int delta) {
    if (status == DrwUpdateStatusOutOfDate)
        followedOutOfDate_ += delta;
    else if (status == DrwUpdateStatusUnknown)
        followedUnknown_ += delta;
}

void VekDrwUpdateObservableComp::StoreCache(int value) {
    const int old = cache_;
    cache_ = value;
    if (old == value) return;
    for (const Link& follower : followers_) {
        follower.other->CountFollowed(old, -1);
        follower.other->CountFollowed(value, 1);
    }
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
        if (FAILED(dependencies_.AddListener(observable.get()))) {
            VEK_ASSERT_BOOL("");
            continue;
        }
        ++dependencyChanges_;
        // Listed twice is listed once: a second follow is nothing, a second unfollowed one is counted until a scan.
        if (VekDrwUpdateObservableComp* followed = ComponentOf(observable.get()))
            Follow(followed);
        else
            ++unfollowed_;
    }
    return S_OK;
}

HRESULT VekDrwUpdateObservableComp::RemoveUpdateDependency(VekIDrwUpdateObservable* observable) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    VEK_ENSURE_POINTER(observable, E_UNEXPECTED);
    VekIDrwUpdateListener_var self(owner_);
    VEK_ENSURE_HANDLE(self, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(observable->RemoveUpdateImpact(self.get())), "", E_UNEXPECTED);
    const HRESULT removed = dependencies_.RemoveListener(observable);
    if (removed == S_OK) {
        ++dependencyChanges_;
        VekDrwUpdateObservableComp* followed = ComponentOf(observable);
        // Another pointer to the same node: the one its dictionary answers is the one that was listed.
        if (followed == nullptr) followed = ComponentOf(VekIDrwUpdateObservable_var(observable).get());
        if (followed != nullptr)
            Unfollow(followed);
        else if (unfollowed_ > 0)
            --unfollowed_;
    }
    return removed;
}

HRESULT VekDrwUpdateObservableComp::DoChangeComponentState(int oldState, int newState, VekBaseUnknown*) {
    VEK_ENSURE_POINTER(owner_, E_UNEXPECTED);
    if (oldState == VekBaseUnknown::ComponentExisting && newState == VekBaseUnknown::ComponentDeleted) {
        garbage_ = 1;
        cacheBeforeDeletion_ = cache_;
    } else if (oldState == VekBaseUnknown::ComponentDeleted && newState == VekBaseUnknown::ComponentExisting) {
        garbage_ = 0;
        // Brought back by an undo or redo: the status it had, restored like a record's and told after the step.
        if (OwnerIsReplaying(owner_)) DuringUndoRedo(cacheBeforeDeletion_);
    }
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
            StoreCache(value);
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
    StoreCache(value);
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
    StoreCache(status);
}

void VekDrwUpdateObservableComp::OnEndUndoRedo(const std::string& eventName, void* eventData, VekBaseUnknown* notifier,
                                               void* clientData, VekCallbackHandle handle) {
    if (clientData == nullptr) return;
    static_cast<VekDrwUpdateObservableComp*>(clientData)
        ->EventAfterUndoRedo(eventName, eventData, notifier, clientData, handle);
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
