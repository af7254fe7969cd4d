// The state of one node of the drawing-update graph, embedded by value in the extension (or feature) that is the
// node: the nodes that depend on it, the nodes it depends on, its applicative listeners and its cached status.
// It recomputes nothing by itself; its owner asks it, and it tells dependents and listeners when a known status
// changes. Status changes are recorded in the current feature transaction so that undo and redo restore them.
// A component also follows the caches of the dependencies that embed one: each tells its dependents of every change
// of its cache, announced or not, so that a dependent answers from counts instead of asking them all again.
#pragma once
#include <cstddef>
#include <vector>

#include "VekCallbackManager.h"
#include "VekClass.h"
#include "VekDbiObservable.h"
#include "VekEmbeddedObject.h"
#include "VekExport.h"
#include "VekList.h"
#include "VekVar.h"
#include "VekWeakRef.h"

class VekIDrwUpdateListener;
class VekIDrwAppUpdateListener;
class VekIDrwUpdateObservable;
class VekDrwUpdateCompStatusModif;

// Asking a component's weak reference for this identifier gives the component itself (undo records use it).
inline constexpr VekIID CLSID_VekDrwUpdateObservableComp = VekIID::Parse("{3B9E6F14-2C7A-4D58-8E01-6A4F2B9C7D10}");

class VEK_EXPORT VekDrwUpdateObservableComp : public VekEmbeddedObject {
    VEK_DECLARE_CLASS(VekDrwUpdateObservableComp)
public:
    enum : int { DrwUpdateStatusUnknown = -1, DrwUpdateStatusOutOfDate = 0, DrwUpdateStatusUpToDate = 1 };

    VekDrwUpdateObservableComp();
    ~VekDrwUpdateObservableComp() override;

    static const VekIID& ClassId() { return CLSID_VekDrwUpdateObservableComp; }
    static const char* ClassName() { return "VekDrwUpdateObservableComp"; }
    // Never made by the dictionary: it lives inside its owner.
    static VekBaseUnknown* CreateItself() { return nullptr; }

    virtual HRESULT InitDrwUpdateComponent(VekBaseUnknown* owner);
    virtual bool AreDependenciesUpToDate();
    virtual HRESULT AddUpdateImpact(VekIDrwUpdateListener* listener);
    virtual HRESULT RemoveUpdateImpact(VekIDrwUpdateListener* listener);
    virtual HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener);
    virtual HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener);
    virtual HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var& dependencies);
    virtual HRESULT RemoveUpdateDependency(VekIDrwUpdateObservable* observable);
    virtual HRESULT DoChangeComponentState(int oldState, int newState, VekBaseUnknown* context);
    virtual bool IsGarbaged();
    virtual void SetStatusCache(unsigned char status, unsigned char notifyApplicative);
    virtual bool CacheIsValid(unsigned char& status);

    // What asking every dependency would answer, given without asking when that changes nothing: every dependency
    // is followed and its cache is known (a garbaged component answers true). False when they must be asked.
    bool AnswerFromFollowedDependencies(bool& upToDate) const;
    // The component bound to the node (the owner it was initialised with, the node's VekIDrwUpdateObservable),
    // else null: a node that embeds none cannot be followed and is asked.
    static VekDrwUpdateObservableComp* ComponentOf(VekBaseUnknown* node);

    // Called by the document once an undo or redo step is over.
    void EventAfterUndoRedo(const std::string& eventName, void* eventData, VekBaseUnknown* notifier, void* clientData,
                            VekCallbackHandle handle);

    // For readers that watch the node (tests, the demo): the raw cache (-1, 0 or 1) and the lists.
    int GetStatusCache() const { return cache_; }
    VekBaseUnknown* GetOwnerObject() const { return owner_; }
    VekCallbackHandle GetPendingUndoRedoCallback() const { return undoRedoCallback_; }
    int GetImpactCount() const { return impacts_.GetListenersCount(); }
    int GetDependencyCount() const { return dependencies_.GetListenersCount(); }
    int GetApplicativeListenerCount() const { return applicativeListeners_.GetListenersCount(); }

protected:
    void* CastToInterface(const VekIID& iid) override;

private:
    friend class VekDrwUpdateCompStatusModif;

    HRESULT DispatchDrwUpdateEvent(unsigned char status);
    HRESULT DispatchApplicativeDrwUpdateEvent(unsigned char status);
    HRESULT Dispatch(VekDbiObservable& observable, const VekIID& iid, unsigned char status);
    void DuringUndoRedo(int status);
    // Every write of the cache goes through here, so that the followers' counts stay those of the caches.
    void StoreCache(int value);
    void Follow(VekDrwUpdateObservableComp* dependency);
    void Unfollow(VekDrwUpdateObservableComp* dependency);
    // Position of the dependency among the followed ones, or npos; looks through the shorter of the two lists.
    std::size_t FindFollowed(VekDrwUpdateObservableComp* dependency) const;
    void UnfollowAt(std::size_t position);
    void CountFollowed(int status, int delta);
    static void OnEndUndoRedo(const std::string& eventName, void* eventData, VekBaseUnknown* notifier, void* clientData,
                              VekCallbackHandle handle);

    VekDbiObservable impacts_;
    VekDbiObservable dependencies_;
    VekDbiObservable applicativeListeners_;
    VekBaseUnknown* owner_ = nullptr;
    int garbage_ = 0;
    int dispatching_ = 0;
    int cache_ = DrwUpdateStatusUnknown;
    VekCallbackHandle undoRedoCallback_ = 0;
    // The cache when the owner was deleted: the owner then forces it to up to date, a value no undo record holds,
    // so a revival by undo or redo gives this one back.
    int cacheBeforeDeletion_ = DrwUpdateStatusUnknown;
    // Where the pending callback lives, so that a component destroyed before the notification can withdraw it.
    VekBaseUnknown_WR undoRedoEvents_;
    // One following is listed on both sides, each entry knowing the position of the other, so that either side
    // unlinks it in constant time.
    struct Link {
        VekDrwUpdateObservableComp* other;
        std::size_t back;
    };
    // Dependencies whose caches this one follows, and the dependents that follow this one's cache.
    std::vector<Link> followed_;
    std::vector<Link> followers_;
    int followedOutOfDate_ = 0;
    int followedUnknown_ = 0;
    // Dependencies that embed no component: they must be asked. Exact again after each full scan.
    int unfollowed_ = 0;
    // Counts additions and removals of dependencies, so that a scan knows whether the list moved under it.
    unsigned dependencyChanges_ = 0;
};
