/*
 * Checks how an observable keeps its listeners and runs an operation on them. The fixture owns
 * numbered listeners and hands out plain pointers, while a recording operation notes the number of
 * each listener it reaches, so a run can be compared with a vector of ids. A hook inside that
 * operation removes, adds, destroys, fails or throws in the middle of a run. Because the fixture
 * holds the sole strong references, clearing one of its handles is how a test lets a listener die.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekDbiInvokeOperation.h"
#include "VekDbiObservable.h"
#include "VekExtension.h"

namespace {

// The id is the sole state, so the order of a run can be read back as plain numbers.
class Listener : public VekBaseObject {
public:
    explicit Listener(int id) : id_(id) {}
    int Id() const { return id_; }

private:
    int id_;
};

// Records the listeners it runs on; a hook may answer a status and change things during the run.
class RecordingOperation : public VekDbiInvokeOperation {
public:
    std::vector<int> seen;
    // An empty hook means S_OK. Otherwise its answer becomes the answer of that listener.
    std::function<HRESULT(int)> hook;
    // The listener is resolved to its implementation object before the downcast, which holds
    // because the tests run this operation on Listener objects alone. The id is recorded before
    // the hook is called, so a listener whose hook fails or throws still appears in seen.
    HRESULT Run(VekBaseUnknown* listener) override {
        const int id = static_cast<Listener*>(listener->GetImpl())->Id();
        seen.push_back(id);
        return hook ? hook(id) : S_OK;
    }
};

class DbiObservableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process, so records of an earlier test would spoil the
        // counts.
        VekAssertionLog::Instance().Clear();
        // Adopt takes over the reference the new object is born with. The handle in listeners_ is
        // then the last one, and setting it to null destroys the listener.
        for (int id = 1; id <= 4; ++id) listeners_.push_back(VekBaseUnknown_var::Adopt(new Listener(id)));
    }
    // Ids start at 1 and the vector at 0, so L(3) is listeners_[2]. The pointer is borrowed and
    // adds no reference.
    VekBaseUnknown* L(int id) { return listeners_[static_cast<std::size_t>(id - 1)].get(); }
    // Uses a fresh operation without a hook, so the result shows the list as it stands and nothing
    // of earlier runs.
    std::vector<int> Run(VekDbiObservable& observable) {
        RecordingOperation op;
        EXPECT_EQ(observable.InvokeClients(&op, 1), S_OK);
        return op.seen;
    }
    std::vector<VekBaseUnknown_var> listeners_;
};

}  // namespace

TEST_F(DbiObservableTest, RunsInInsertionOrderAndIgnoresDuplicates) {
    VekDbiObservable observable("MOX_FILTER");
    EXPECT_EQ(observable.GetName(), "MOX_FILTER");
    // The second 1 and the second 3 also answer S_OK, but they neither add an entry nor move the
    // first one, which leaves 3, 1, 2.
    for (int id : {3, 1, 2, 1, 3}) EXPECT_EQ(observable.AddListener(L(id)), S_OK);
    EXPECT_EQ(observable.GetListenersCount(), 3);
    EXPECT_EQ(Run(observable), (std::vector<int>{3, 1, 2}));
    VekListValVekBaseUnknown_var list;
    ASSERT_EQ(observable.GetListeners(list), S_OK);
    ASSERT_EQ(list.Size(), 3);
    // The list counts from 1, so list[1] is the first listener added.
    EXPECT_EQ(list[1].get(), L(3));
    EXPECT_EQ(list[3].get(), L(2));
}

TEST_F(DbiObservableTest, DuplicateIsJudgedByImplementationObject) {
    // An extension of a listener is the same listener as the object itself.
    class Ext : public VekExtension {};
    auto* object = static_cast<VekBaseObject*>(L(1));
    // The factory is there for the case that the object has no such extension yet. The cast fixes
    // the lambda's return type to the base class pointer.
    VekExtension* ext =
        VekFindOrBindExtension(object, VekExtension::MetaObject(), [] { return static_cast<VekExtension*>(new Ext); });
    ASSERT_NE(ext, nullptr);
    VekDbiObservable observable;
    EXPECT_EQ(observable.AddListener(L(1)), S_OK);
    EXPECT_EQ(observable.AddListener(ext), S_OK);
    EXPECT_EQ(observable.GetListenersCount(), 1);
    EXPECT_TRUE(observable.IsListenerValid(ext));
    // The entry was made through the object and is removed through its extension, since both lead
    // to the same implementation.
    EXPECT_EQ(observable.RemoveListener(ext), S_OK);
    EXPECT_EQ(observable.GetListenersCount(), 0);
}

TEST_F(DbiObservableTest, RemoveAndValidity) {
    VekDbiObservable observable;
    for (int id : {1, 2, 3}) observable.AddListener(L(id));
    EXPECT_EQ(observable.RemoveListener(L(2)), S_OK);
    // Removing what is not in the list is no error: S_FALSE is a success code that tells the
    // caller nothing changed.
    EXPECT_EQ(observable.RemoveListener(L(2)), S_FALSE);
    EXPECT_EQ(observable.RemoveListener(L(4)), S_FALSE);
    EXPECT_FALSE(observable.IsListenerValid(L(2)));
    EXPECT_TRUE(observable.IsListenerValid(L(3)));
    EXPECT_FALSE(observable.IsListenerValid(nullptr));
    EXPECT_EQ(Run(observable), (std::vector<int>{1, 3}));
}

TEST_F(DbiObservableTest, ListDoesNotKeepListenersAliveAndDropsDeadOnes) {
    VekDbiObservable observable;
    for (int id : {1, 2, 3}) observable.AddListener(L(id));
    // A weak reference shows whether the listener is gone without keeping it alive itself.
    VekBaseUnknown_WR watch(L(2));
    // Index 1 holds listener 2. Had the observable taken a strong reference, the object would
    // survive this line.
    listeners_[1] = nullptr;
    EXPECT_FALSE(watch.IsAlive());
    // Nobody called RemoveListener, yet the dead entry is no longer counted.
    EXPECT_EQ(observable.GetListenersCount(), 2);
    EXPECT_EQ(Run(observable), (std::vector<int>{1, 3}));
    VekListValVekBaseUnknown_var list;
    observable.GetListeners(list);
    EXPECT_EQ(list.Size(), 2);
}

TEST_F(DbiObservableTest, MutationDuringARunCountsFromTheNextRun) {
    VekDbiObservable observable;
    for (int id : {1, 2}) observable.AddListener(L(id));
    RecordingOperation op;
    // The hook runs inside InvokeClients, so these changes reach the observable while its run is
    // under way.
    op.hook = [&](int id) {
        if (id == 1) {
            observable.RemoveListener(L(2));
            observable.AddListener(L(3));
        }
        return S_OK;
    };
    EXPECT_EQ(observable.InvokeClients(&op, 1), S_OK);
    // The run keeps to the listeners present at its start: 2 is still called though already
    // removed, and 3 has to wait for the next run.
    EXPECT_EQ(op.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(Run(observable), (std::vector<int>{1, 3}));
}

TEST_F(DbiObservableTest, ListenerThatDiesDuringARunIsSkipped) {
    VekDbiObservable observable;
    for (int id : {1, 2, 3}) observable.AddListener(L(id));
    RecordingOperation op;
    op.hook = [&](int id) {
        if (id == 1) listeners_[1] = nullptr;  // the last reference to listener 2 goes
        return S_OK;
    };
    EXPECT_EQ(observable.InvokeClients(&op, 1), S_OK);
    // Unlike a listener that was merely removed, one that was destroyed cannot be called any more,
    // so a run must not hold strong references to the listeners still ahead.
    EXPECT_EQ(op.seen, (std::vector<int>{1, 3}));
}

TEST_F(DbiObservableTest, GoesOnAfterAFailureAndAnswersTheFirst) {
    struct Case {
        const char* name;
        std::vector<HRESULT> results;  // answer of listeners 1 to 3
        HRESULT expected;
    };
    // S_FALSE counts as success and is not passed on, so the first case answers plain S_OK. With
    // E_NOTIMPL from listener 1 and E_UNEXPECTED from listener 3, the answer is E_NOTIMPL.
    const Case cases[] = {
        {"all succeed", {S_OK, S_FALSE, S_OK}, S_OK},
        {"one fails", {S_OK, E_FAIL, S_OK}, E_FAIL},
        {"first failure wins", {E_NOTIMPL, S_OK, E_UNEXPECTED}, E_NOTIMPL},
        {"last fails", {S_OK, S_OK, E_ACCESSDENIED}, E_ACCESSDENIED},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        VekDbiObservable observable;
        for (int id : {1, 2, 3}) observable.AddListener(L(id));
        // Both values of the flag must give the same result and the same full run.
        for (int flag : {0, 1}) {
            RecordingOperation op;
            op.hook = [&](int id) { return k.results[static_cast<std::size_t>(id - 1)]; };
            EXPECT_EQ(observable.InvokeClients(&op, flag), k.expected);
            EXPECT_EQ(op.seen, (std::vector<int>{1, 2, 3}));
        }
    }
}

TEST_F(DbiObservableTest, RunMayDestroyTheListItself) {
    // On the heap, so that the hook can delete it while its own method is still on the stack.
    auto* observable = new VekDbiObservable;
    for (int id : {1, 2}) observable->AddListener(L(id));
    RecordingOperation op;
    op.hook = [&](int id) {
        // After this the rest of the run has to live on local state; reading a member of the
        // observable would touch freed memory. Listener 2 is still expected to run.
        if (id == 1) delete observable;
        return S_OK;
    };
    EXPECT_EQ(observable->InvokeClients(&op, 1), S_OK);
    EXPECT_EQ(op.seen, (std::vector<int>{1, 2}));
}

TEST_F(DbiObservableTest, NullArgumentsAreRefusedAndLogged) {
    VekDbiObservable observable;
    EXPECT_EQ(observable.AddListener(nullptr), E_INVALIDARG);
    EXPECT_EQ(observable.RemoveListener(nullptr), E_INVALIDARG);
    EXPECT_EQ(observable.InvokeClients(nullptr, 1), E_INVALIDARG);
    // One record for each of the three refused calls above.
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", ""), 3);
    EXPECT_EQ(observable.GetListenersCount(), 0);
    // An empty list runs nothing and succeeds.
    EXPECT_TRUE(Run(observable).empty());
}

TEST_F(DbiObservableTest, AListenerThatThrowsLetsTheOthersRunAndTheFirstExceptionComesOnceAfter) {
    VekDbiObservable observable;
    for (int id : {1, 2, 3, 4}) ASSERT_EQ(observable.AddListener(L(id)), S_OK);
    RecordingOperation op;
    op.hook = [](int id) -> HRESULT {
        if (id == 2 || id == 3) throw id;  // host code may throw anything
        return S_OK;
    };
    int thrown = 0;
    int first = 0;
    // Listeners 2 and 3 both throw. The exception of 2 is held back until listener 4 has run and
    // then leaves InvokeClients, while that of 3 is dropped.
    try {
        (void)observable.InvokeClients(&op, 1);
    } catch (int id) {
        ++thrown;
        first = id;
    }
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(op.seen, (std::vector<int>{1, 2, 3, 4}));
    // The exception leaves the list unchanged and usable.
    EXPECT_EQ(Run(observable), (std::vector<int>{1, 2, 3, 4}));
}

// Short and long lists behave alike: order of insertion, duplicates by implementation, removal, re-adding at the
// end, dead listeners invisible, and removals of most of the list.
TEST_F(DbiObservableTest, LongListsKeepTheAnswersOfShortOnes) {
    for (const int count : {6, 40, 300}) {
        SCOPED_TRACE(count);
        std::vector<VekBaseUnknown_var> own;
        // These objects belong to the loop, not to the fixture. Index i carries id 101 + i, which
        // the code below uses to convert both ways.
        for (int id = 1; id <= count; ++id) own.push_back(VekBaseUnknown_var::Adopt(new Listener(100 + id)));
        auto at = [&](int i) { return own[static_cast<std::size_t>(i)].get(); };
        VekDbiObservable observable;
        std::vector<int> expected;
        // Odd ones first, then all: the even ones join in order, the odd ones are duplicates.
        for (int i = 1; i < count; i += 2) EXPECT_EQ(observable.AddListener(at(i)), S_OK);
        for (int i = 0; i < count; ++i) EXPECT_EQ(observable.AddListener(at(i)), S_OK);
        // For a count of 6 the expected order is 102, 104, 106, 101, 103, 105.
        for (int i = 1; i < count; i += 2) expected.push_back(101 + i);
        for (int i = 0; i < count; i += 2) expected.push_back(101 + i);
        EXPECT_EQ(observable.GetListenersCount(), count);
        EXPECT_EQ(Run(observable), expected);

        // Remove every third one, let the fourth one die, re-add the first removed one: it goes to the end.
        std::vector<int> kept;
        // With a count of 6, indexes 0 and 3 are removed and index 4 dies, which keeps 102, 106,
        // 103. Adding index 0 again then puts 101 at the end.
        for (int id : expected) {
            const int i = id - 101;
            if (i % 3 == 0) {
                EXPECT_EQ(observable.RemoveListener(at(i)), S_OK);
                EXPECT_EQ(observable.RemoveListener(at(i)), S_FALSE);
                EXPECT_FALSE(observable.IsListenerValid(at(i)));
            } else if (i == 4) {
                // From here at(4) gives null, so it must stay out of kept, whose ids are used for
                // lookups later.
                own[4] = nullptr;
            } else {
                kept.push_back(id);
            }
        }
        EXPECT_EQ(observable.AddListener(at(0)), S_OK);
        kept.push_back(101);
        EXPECT_EQ(observable.GetListenersCount(), static_cast<int>(kept.size()));
        EXPECT_TRUE(observable.IsListenerValid(at(1)));
        EXPECT_EQ(Run(observable), kept);
        VekListValVekBaseUnknown_var listed;
        ASSERT_EQ(observable.GetListeners(listed), S_OK);
        ASSERT_EQ(listed.Size(), static_cast<int>(kept.size()));
        // Counting from 1 makes the size itself the index of the last entry.
        EXPECT_EQ(listed[listed.Size()].get(), at(0));

        // Removing all but the last one added leaves that one; removing it leaves nothing.
        for (int id : kept) {
            if (id != 101) {
                EXPECT_EQ(observable.RemoveListener(at(id - 101)), S_OK);
            }
        }
        EXPECT_EQ(Run(observable), (std::vector<int>{101}));
        EXPECT_EQ(observable.RemoveListener(at(0)), S_OK);
        EXPECT_EQ(observable.GetListenersCount(), 0);
        EXPECT_EQ(Run(observable), (std::vector<int>{}));
    }
}
