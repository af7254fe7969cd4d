/*
 * Exercises a registry of callbacks keyed by event name: registration order, handles, and above
 * all what callbacks may do while a dispatch is running. They may add or remove callbacks, destroy
 * the manager, start a nested dispatch or throw. The callbacks are free functions that get their
 * state through the client pointer, so each test sets up client structs, dispatches an event and
 * compares the recorded calls. DispatchCallbacks returns the number of callbacks it ran; when one
 * of them throws, the exception comes out after the rest have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekCallbackManager.h"

namespace {

// One recorded call. The event name is copied, so it can be compared after the dispatch has ended.
struct Call {
    std::string event;
    void* data;
    VekBaseUnknown* notifier;
    int client;
    VekCallbackHandle handle;
};

// Client data of the test callbacks: records each call and may act on the manager while called.
struct Client {
    int id = 0;
    std::vector<Call>* calls = nullptr;
    VekCallbackManager* manager = nullptr;
    // 0 means nothing to remove, which works because 0 is what AddCallback returns for a refused
    // registration.
    VekCallbackHandle removeOnCall = 0;
    bool removeSelf = false;
    bool addOnCall = false;
};

// The call is recorded before the client acts on the manager, so the list shows it whatever the
// action does.
void Record(const std::string& event, void* data, VekBaseUnknown* notifier, void* clientData,
            VekCallbackHandle handle) {
    auto* client = static_cast<Client*>(clientData);
    client->calls->push_back(Call{event, data, notifier, client->id, handle});
    if (client->removeOnCall) client->manager->RemoveCallback(client->removeOnCall);
    if (client->removeSelf) client->manager->RemoveCallback(handle);
    // The same client is registered a second time, so its id can turn up twice in a later
    // dispatch.
    if (client->addOnCall) client->manager->AddCallback(event, &Record, client);
}

std::vector<int> Clients(const std::vector<Call>& calls) {
    std::vector<int> ids;
    for (const Call& c : calls) ids.push_back(c.client);
    return ids;
}

}  // namespace

TEST(CallbackManager, DispatchesByNameInRegistrationOrderWithItsArguments) {
    VekCallbackManager manager;
    std::vector<Call> calls;
    Client a{1, &calls, &manager}, b{2, &calls, &manager}, c{3, &calls, &manager};
    const VekCallbackHandle ha = manager.AddCallback("EndUndoRedo", &Record, &a);
    manager.AddCallback("Other", &Record, &b);
    const VekCallbackHandle hc = manager.AddCallback("EndUndoRedo", &Record, &c);
    ASSERT_NE(ha, 0u);
    ASSERT_NE(hc, 0u);
    EXPECT_NE(ha, hc);
    int payload = 0;
    // Any distinct address will do: Record stores the notifier and the test compares it, and
    // neither looks inside.
    auto* notifier = reinterpret_cast<VekBaseUnknown*>(&manager);
    EXPECT_EQ(manager.DispatchCallbacks("EndUndoRedo", &payload, notifier), 2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(Clients(calls), (std::vector<int>{1, 3}));
    EXPECT_EQ(calls[0].event, "EndUndoRedo");
    EXPECT_EQ(calls[0].data, &payload);
    EXPECT_EQ(calls[0].notifier, notifier);
    EXPECT_EQ(calls[0].handle, ha);
    EXPECT_EQ(calls[1].handle, hc);
    EXPECT_EQ(manager.DispatchCallbacks("Nobody", nullptr, nullptr), 0);
    // Dispatching does not use callbacks up; both are still registered.
    EXPECT_EQ(manager.CountCallbacks("EndUndoRedo"), 2);
}

// An empty name or a null function is refused with handle 0. A valid handle is good for one
// removal; the second try, the 0 of a refusal and an unknown number all give false.
TEST(CallbackManager, RefusesBadRegistrationsAndUnknownHandles) {
    VekCallbackManager manager;
    std::vector<Call> calls;
    Client a{1, &calls, &manager};
    EXPECT_EQ(manager.AddCallback("", &Record, &a), 0u);
    EXPECT_EQ(manager.AddCallback("E", nullptr, &a), 0u);
    const VekCallbackHandle h = manager.AddCallback("E", &Record, &a);
    EXPECT_TRUE(manager.RemoveCallback(h));
    EXPECT_FALSE(manager.RemoveCallback(h));
    EXPECT_FALSE(manager.RemoveCallback(0));
    EXPECT_FALSE(manager.RemoveCallback(h + 1000));
    EXPECT_EQ(manager.DispatchCallbacks("E", nullptr, nullptr), 0);
}

// Both managers have a callback for "E". Because handles do not repeat across managers, giving one
// manager's handle to the other removes nothing, instead of hitting the wrong callback.
TEST(CallbackManager, HandlesAreUniqueAcrossManagers) {
    VekCallbackManager one, two;
    std::vector<Call> calls;
    Client a{1, &calls, &one};
    const VekCallbackHandle h1 = one.AddCallback("E", &Record, &a);
    const VekCallbackHandle h2 = two.AddCallback("E", &Record, &a);
    EXPECT_NE(h1, h2);
    EXPECT_FALSE(two.RemoveCallback(h1));
    EXPECT_EQ(one.CountCallbacks("E"), 1);
}

// Client 1 is called first and changes the list while client 2 is still waiting. A removal takes
// effect at once, an addition from the next dispatch on: in the third case the first run gives 1,
// 2 and the second 1, 2, 1.
TEST(CallbackManager, ChangesDuringADispatch) {
    struct Case {
        const char* name;
        bool firstRemovesSecond;
        bool firstRemovesItself;
        bool firstAdds;
        std::vector<int> firstRun;
        std::vector<int> secondRun;
    };
    const Case cases[] = {
        {"removed later callback is not called", true, false, false, {1}, {1}},
        {"self removal", false, true, false, {1, 2}, {2}},
        {"added callback waits for the next dispatch", false, false, true, {1, 2}, {1, 2, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        VekCallbackManager manager;
        std::vector<Call> calls;
        Client a{1, &calls, &manager}, b{2, &calls, &manager};
        manager.AddCallback("E", &Record, &a);
        const VekCallbackHandle hb = manager.AddCallback("E", &Record, &b);
        if (k.firstRemovesSecond) a.removeOnCall = hb;
        a.removeSelf = k.firstRemovesItself;
        a.addOnCall = k.firstAdds;
        manager.DispatchCallbacks("E", nullptr, nullptr);
        EXPECT_EQ(Clients(calls), k.firstRun);
        // The actions are switched off so the second run shows what the first one left. removeSelf
        // may stay set, since that client has already removed itself.
        a.removeOnCall = 0;
        a.addOnCall = false;
        calls.clear();
        manager.DispatchCallbacks("E", nullptr, nullptr);
        EXPECT_EQ(Clients(calls), k.secondRun);
    }
}

// Callbacks are matched by client pointer across event names: client a loses one under "E" and one
// under "F", while b keeps its own.
TEST(CallbackManager, RemovesEveryCallbackOfAClient) {
    VekCallbackManager manager;
    std::vector<Call> calls;
    Client a{1, &calls, &manager}, b{2, &calls, &manager};
    manager.AddCallback("E", &Record, &a);
    manager.AddCallback("F", &Record, &a);
    manager.AddCallback("E", &Record, &b);
    EXPECT_EQ(manager.RemoveCallbacksOf(&a), 2);
    EXPECT_EQ(manager.RemoveCallbacksOf(&a), 0);
    manager.DispatchCallbacks("E", nullptr, nullptr);
    manager.DispatchCallbacks("F", nullptr, nullptr);
    EXPECT_EQ(Clients(calls), (std::vector<int>{2}));
}

namespace {

// Holds a manager made with new, so that a callback can delete it. The struct lives in the test's
// frame and can still be read afterwards.
struct Owner {
    VekCallbackManager* manager = nullptr;
    int calls = 0;
};

// The manager is deleted while its own dispatch is on the stack. The pointer is cleared so that
// the test can see it happened and nobody deletes twice.
void DestroyTheManager(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    auto* owner = static_cast<Owner*>(client);
    ++owner->calls;
    delete owner->manager;
    owner->manager = nullptr;
}

void CountCall(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    ++static_cast<Owner*>(client)->calls;
}

// This function deletes nothing itself: the callback registered for "inner" does. Once the nested
// dispatch returns, owner->manager is null and must not be used here.
void DispatchAgainThenDestroy(const std::string& name, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    auto* owner = static_cast<Owner*>(client);
    ++owner->calls;
    (void)owner->manager->DispatchCallbacks("inner", nullptr, nullptr);
    (void)name;
}

}  // namespace

// The destroying callback counts as run, so the result is 1. After it the dispatch must stop
// without touching the manager or the callbacks still waiting.
TEST(CallbackManager, ACallbackThatDestroysTheManagerEndsTheDispatch) {
    Owner owner;
    owner.manager = new VekCallbackManager();
    ASSERT_NE(owner.manager->AddCallback("event", &DestroyTheManager, &owner), 0u);
    ASSERT_NE(owner.manager->AddCallback("event", &CountCall, &owner), 0u);
    EXPECT_EQ(owner.manager->DispatchCallbacks("event", nullptr, nullptr), 1);
    EXPECT_EQ(owner.manager, nullptr);
    EXPECT_EQ(owner.calls, 1);  // the later callback belonged to the destroyed manager
}

// The outer callback starts "inner", whose callback deletes the manager. Both dispatches belong to
// that manager, so the outer one must learn of it too and skip CountCall. It returns 1, its own
// callback, while owner.calls is 2 over both levels.
TEST(CallbackManager, DestructionInANestedDispatchEndsTheOuterOneToo) {
    Owner owner;
    owner.manager = new VekCallbackManager();
    ASSERT_NE(owner.manager->AddCallback("outer", &DispatchAgainThenDestroy, &owner), 0u);
    ASSERT_NE(owner.manager->AddCallback("outer", &CountCall, &owner), 0u);
    ASSERT_NE(owner.manager->AddCallback("inner", &DestroyTheManager, &owner), 0u);
    EXPECT_EQ(owner.manager->DispatchCallbacks("outer", nullptr, nullptr), 1);
    EXPECT_EQ(owner.manager, nullptr);
    EXPECT_EQ(owner.calls, 2);  // the outer callback and the inner one that destroyed the manager
}

namespace {

// What host callbacks throw: anything, not only the standard exceptions.
struct HostError {
    int id;
};

struct Thrower {
    int id = 0;
    std::vector<int>* calls = nullptr;
    bool throws = false;
};

// The id is noted before the throw, so the list of calls includes those that failed.
void MaybeThrow(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    auto* thrower = static_cast<Thrower*>(client);
    thrower->calls->push_back(thrower->id);
    if (thrower->throws) throw HostError{thrower->id};
}

// The id of the HostError the dispatch threw, 0 when it threw none, -1 for anything else.
int ThrownBy(VekCallbackManager& manager, const char* event) {
    try {
        (void)manager.DispatchCallbacks(event, nullptr, nullptr);
    } catch (const HostError& e) {
        return e.id;
    } catch (...) {
        return -1;
    }
    // 0 means that nothing was thrown, so throwing clients need ids from 1 upwards.
    return 0;
}

}  // namespace

// An exception must not cut the dispatch short: all three callbacks run in each case. When the
// second and third both throw, the caller gets 2 and the later exception is dropped.
TEST(CallbackManager, AThrowingCallbackLetsTheOthersRunAndTheFirstExceptionComesOnceAfter) {
    struct Case {
        const char* name;
        std::vector<bool> throws;
        int thrown;
    };
    const Case cases[] = {
        {"first throws", {true, false, false}, 1},
        {"middle throws", {false, true, false}, 2},
        {"last throws", {false, false, true}, 3},
        {"two throw: the first is reported", {false, true, true}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        VekCallbackManager manager;
        std::vector<int> calls;
        // The vector has its full size before any address is taken. Growing it later would leave
        // the manager with dangling client pointers.
        std::vector<Thrower> throwers(k.throws.size());
        std::vector<VekCallbackHandle> handles;
        for (std::size_t i = 0; i < throwers.size(); ++i) {
            throwers[i] = Thrower{static_cast<int>(i) + 1, &calls, k.throws[i]};
            handles.push_back(manager.AddCallback("E", &MaybeThrow, &throwers[i]));
        }
        EXPECT_EQ(ThrownBy(manager, "E"), k.thrown);
        EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

        // The manager is whole afterwards: a removal takes effect, dispatches go on as before.
        for (Thrower& t : throwers) t.throws = false;
        // A manager that still believed itself in a dispatch could put the removal off, so the
        // handle is removed right after the exception and the next run must give 2, 3.
        EXPECT_TRUE(manager.RemoveCallback(handles[0]));
        calls.clear();
        EXPECT_EQ(ThrownBy(manager, "E"), 0);
        EXPECT_EQ(calls, (std::vector<int>{2, 3}));
        EXPECT_EQ(manager.CountCallbacks("E"), 2);
    }
}

namespace {

// It throws and leaves the manager alone; the deleting is done by another callback or by the test.
// The id thrown is the owner's running call count, so the expected number depends on the calls
// made before.
void ThrowThenDestroy(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    auto* owner = static_cast<Owner*>(client);
    ++owner->calls;
    throw HostError{owner->calls};
}

// Dispatches in a frame of its own that is gone when the caller destroys the manager.
[[gnu::noinline]] int DispatchInOwnFrame(VekCallbackManager* manager) { return ThrownBy(*manager, "event"); }

}  // namespace

// A dispatch has to learn when its manager is destroyed, and one that ends by an exception must
// leave nothing behind that points into its frame. The dispatch runs in a function of its own so
// that this frame is really gone when the manager dies.
TEST(CallbackManager, AManagerDestroyedAfterAThrowingDispatchTouchesNoDeadFrame) {
    Owner owner;
    owner.manager = new VekCallbackManager();
    ASSERT_NE(owner.manager->AddCallback("event", &ThrowThenDestroy, &owner), 0u);
    EXPECT_EQ(DispatchInOwnFrame(owner.manager), 1);
    // Destroyed from a later callback, and then outside any dispatch: neither may reach the first frame.
    ASSERT_NE(owner.manager->AddCallback("later", &DestroyTheManager, &owner), 0u);
    ASSERT_NE(owner.manager->AddCallback("later", &CountCall, &owner), 0u);
    // The throwing callback is registered under "event" and stays out of this dispatch; the
    // destroyer runs and CountCall does not.
    EXPECT_EQ(owner.manager->DispatchCallbacks("later", nullptr, nullptr), 1);
    EXPECT_EQ(owner.manager, nullptr);
    EXPECT_EQ(owner.calls, 2);

    auto* other = new VekCallbackManager();
    ASSERT_NE(other->AddCallback("event", &ThrowThenDestroy, &owner), 0u);
    // The owner is shared with the first manager: one throw and one destroyer went before, so this
    // throw carries 3.
    EXPECT_EQ(DispatchInOwnFrame(other), 3);
    // This manager is deleted with no dispatch running, the second way in which a stale link to
    // the old frame would be followed.
    delete other;
}

// Both troubles meet in one dispatch: the first callback's exception is being kept when the second
// deletes the manager. The exception must therefore be kept outside the manager, and it still
// reaches the caller with id 1.
TEST(CallbackManager, ACallbackThatThrowsAndDestroysTheManagerEndsTheDispatchAndStillThrows) {
    Owner owner;
    owner.manager = new VekCallbackManager();
    ASSERT_NE(owner.manager->AddCallback("event", &ThrowThenDestroy, &owner), 0u);
    ASSERT_NE(owner.manager->AddCallback("event", &DestroyTheManager, &owner), 0u);
    ASSERT_NE(owner.manager->AddCallback("event", &CountCall, &owner), 0u);
    EXPECT_EQ(ThrownBy(*owner.manager, "event"), 1);
    EXPECT_EQ(owner.manager, nullptr);
    EXPECT_EQ(owner.calls, 2);  // the thrower, then the destroyer; the last belonged to the destroyed manager
}

namespace {

// Client of the wide dispatch: removes its own callback when called (as a node waiting for the end of an undo
// does), and once the callback of another client.
struct Waiting {
    int id = 0;
    std::vector<int>* order = nullptr;
    VekCallbackManager* manager = nullptr;
    // 0 means that this client removes no callback but its own.
    VekCallbackHandle other = 0;
};

// The handle passed in is the callback's own, so the client can remove itself without having
// stored it.
void CalledOnce(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle handle) {
    auto* w = static_cast<Waiting*>(client);
    w->order->push_back(w->id);
    w->manager->RemoveCallback(handle);
    if (w->other != 0) w->manager->RemoveCallback(w->other);
}

}  // namespace

// Many callbacks of one name among others, each removing itself when called and some removing a later one: every
// remaining callback runs once, in registration order, and the removed ones are gone afterwards.
TEST(CallbackManager, AWideDispatchRunsEachLiveCallbackOnceInOrder) {
    constexpr int count = 2000;
    VekCallbackManager manager;
    std::vector<int> order;
    // Sized up front, because the manager keeps the addresses of the elements.
    std::vector<Waiting> clients(count);
    std::vector<VekCallbackHandle> handles;
    Client bystander{-1, nullptr, &manager};
    std::vector<Call> bystanderCalls;
    bystander.calls = &bystanderCalls;
    for (int i = 0; i < count; ++i) {
        clients[i] = Waiting{i, &order, &manager, 0};
        handles.push_back(manager.AddCallback("end", &CalledOnce, &clients[i]));
        // Callbacks of another name are mixed in, so the dispatch has to keep the order of its own
        // name among strangers. Every third i from 0 to 1998 adds one, 667 in all, which is (2000
        // + 2) / 3.
        if (i % 3 == 0) manager.AddCallback("other", &Record, &bystander);
    }
    // Every tenth client takes out the callback of the client after next; some are taken out beforehand.
    for (int i = 0; i + 2 < count; i += 10) clients[i].other = handles[i + 2];
    // This takes out 5, 55, 105 and so on, 40 callbacks. None of them is a client that removes
    // another, so those removals all still happen.
    for (int i = 5; i < count; i += 50) ASSERT_TRUE(manager.RemoveCallback(handles[i]));
    std::vector<int> expected;
    // Clients 2, 12, 22 and so on are missing because the client two places before each one took
    // it out before its turn: 200 of them. With the 40 removed beforehand that leaves 2000 - 240 =
    // 1760 calls.
    for (int i = 0; i < count; ++i)
        if (!(i % 10 == 2) && !(i % 50 == 5)) expected.push_back(i);
    // The result counts callbacks that ran, not those registered when the dispatch began.
    EXPECT_EQ(manager.DispatchCallbacks("end", nullptr, nullptr), static_cast<int>(expected.size()));
    EXPECT_EQ(order, expected);
    EXPECT_EQ(manager.CountCallbacks("end"), 0);
    EXPECT_EQ(manager.CountCallbacks("other"), (count + 2) / 3);
    // Each handle is spent by now, whether its callback removed itself, was taken out by another
    // client or was removed beforehand.
    for (VekCallbackHandle h : handles) EXPECT_FALSE(manager.RemoveCallback(h));
    // The callbacks of the other name are untouched by all those removals and run in full.
    EXPECT_EQ(manager.DispatchCallbacks("other", nullptr, nullptr), (count + 2) / 3);
}
