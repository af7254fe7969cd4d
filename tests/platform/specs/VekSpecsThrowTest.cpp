// The feature modeler under host code that throws: records of an undo step, change listeners of a write, of an
// update and of a deletion. Whatever is thrown, the modeler finishes what it started, its flags come back, and
// the caller gets the first exception once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekCallbacks.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekIDescendants.h"
#include "VekISpecAttrAccess.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrKey.h"
#include "VekSpecCatalog.h"
#include "VekSpecModification.h"
#include "VekSpecNewEvents.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

namespace {

// The two feature attributes play different parts: In links a user to its input, so a change of
// the input reaches the user, while Kids aggregates, so deleting the father takes the children
// with it. Make() relies on the startup having the same name as the type.
const char* const ThrowCatalog = R"(# a small model: a chain of input links and a father with children
type TstThrowNode
  attr I integer
  attr In feature reference input
  attr Kids list feature aggregating
startup TstThrowNode TstThrowNode
)";

// It does not derive from std::exception, so code that catches just the standard exceptions would
// let it through.
struct TstHostError {
    int serial;
};

// Throws once when armed; counts what it hears.
struct TstTrigger {
    bool armed = false;
    int heard = 0;
    int thrown = 0;
    // The call is counted before the throw, and the trigger disarms itself first. Armed once and
    // fired twice, it ends with heard 2 and thrown 1, so a test can see that calls went on after
    // the exception.
    void Fire() {
        ++heard;
        if (!armed) return;
        armed = false;
        ++thrown;
        throw TstHostError{thrown};
    }
};

// The client pointer must be a TstTrigger, since the cast is unchecked.
void TriggerCallback(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    static_cast<TstTrigger*>(client)->Fire();
}

// A record whose hooks are host code: it journals, and throws when its trigger is armed.
class TstThrowingRecord : public VekSpecModification {
public:
    // A null trigger gives a record that journals without throwing. The journal is borrowed and
    // must outlive the record, because DiscardModification also writes to it.
    TstThrowingRecord(std::vector<std::string>* journal, std::string name, TstTrigger* trigger)
        : journal_(journal), name_(std::move(name)), trigger_(trigger) {}
    void UndoModification() override { Hear("undo"); }
    void RedoModification() override { Hear("redo"); }
    void DiscardModification() override { journal_->push_back("discard " + name_); }

private:
    // The entry goes into the journal before the trigger fires, so a hook that throws still shows
    // up there. Discarding bypasses this method and therefore does not throw through the trigger.
    void Hear(const char* what) {
        journal_->push_back(std::string(what) + " " + name_);
        if (trigger_ != nullptr) trigger_->Fire();
    }
    std::vector<std::string>* journal_;
    std::string name_;
    TstTrigger* trigger_;
};

VekISpecAttrKey* Key(const char* name) { return VekSpecAttrKey::Intern(name); }

// Calls fn; the number of host errors it threw (0 or 1), -1 for anything else.
template <class Fn>
int Thrown(Fn fn) {
    try {
        fn();
    } catch (const TstHostError&) {
        return 1;
    } catch (...) {
        // A foreign exception gets a value of its own, so a test that expects 1 does not pass on
        // an error other than the host's.
        return -1;
    }
    return 0;
}

class SpecsThrowTest : public ::testing::Test {
protected:
    // The catalog is loaded once for the whole suite, under the file name that Make() hands to its
    // handler.
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekThrowTest.feat", ThrowCatalog), nullptr) << VekSpecCatalog::LastError();
    }
    void SetUp() override {
        doc_ = VekDocument::Create("Part");
        container_ = doc_->FindContainer("VekPrtCont");
        ASSERT_NE(container_, nullptr);
        VekAssertionLog::Instance().Clear();
    }
    // Clearing doc_ makes a second call do nothing. The replay test needs this: it calls TearDown
    // itself at the end of each pass, and gtest calls it again afterwards.
    void TearDown() override {
        if (doc_) doc_->Close();
        doc_ = nullptr;
    }
    VekISpecObject_var Make() {
        VekOsmSUHandler handler("TstThrowNode", "", "VekThrowTest.feat");
        VekISpecObject_var out;
        EXPECT_EQ(handler.Instanciate(out, static_cast<VekIContainer*>(container_), ""), S_OK);
        return out;
    }
    // The returned handler is a temporary that lives until the end of the full expression, long
    // enough for the call chained on it.
    static VekISpecAttrAccess_var Access(const VekISpecObject_var& f) { return VekISpecAttrAccess_var(f.get()); }
    // The status is ignored and -1 stands for "no value", so tests must not write -1 as a real
    // value. The chain test reads it after undoing the first write of a.
    static int Int(const VekISpecObject_var& f) {
        int v = -1;
        (void)Access(f)->GetInteger(Key("I"), v);
        return v;
    }
    // b takes a as input, c takes b: a write of a reaches b and c.
    void MakeChain() {
        a_ = Make();
        b_ = Make();
        c_ = Make();
        ASSERT_EQ(Access(b_)->SetSpecObject(Key("In"), a_.get()), S_OK);
        ASSERT_EQ(Access(c_)->SetSpecObject(Key("In"), b_.get()), S_OK);
        // All three start up to date, so a later IsUpToDate() of false shows that a write really
        // reached that feature.
        for (auto* f : {&a_, &b_, &c_}) ASSERT_EQ((*f)->Update(), S_OK);
    }
    // A transaction must be open, otherwise there is nothing to register with. Adopt takes over
    // the reference from new and drops it at the end of the statement, so from then on the record
    // lives by the reference the transaction holds.
    void Register(VekSpecModification* record) {
        VekSpecTransaction* tx = VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(doc_.get()));
        ASSERT_NE(tx, nullptr);
        ASSERT_EQ(tx->Register(VekVar<VekSpecModification>::Adopt(record).get()), S_OK);
    }

    VekVar<VekDocument> doc_;
    VekContainer* container_ = nullptr;
    VekISpecObject_var a_, b_, c_;
};

// One record out of three throws, first on undo and, in a second pass with a new document, on
// redo. The replay must still run the remaining records, move the step to the other stack, send
// the end event and clear the running flag before the exception reaches the caller.
TEST_F(SpecsThrowTest, AStepWithAThrowingRecordIsReplayedWholeMovedAndNotified) {
    struct Case {
        const char* name;
        bool onUndo;  // armed for the undo, else for the redo
    };
    for (const Case& k : {Case{"undo", true}, Case{"redo", false}}) {
        SCOPED_TRACE(k.name);
        SetUp();
        VekISpecObject_var f = Make();
        ASSERT_EQ(Access(f)->SetInteger(Key("I"), 1), S_OK);
        std::vector<std::string> journal;
        TstTrigger trigger, endOfStep;
        VekIDocEvents_var events(static_cast<VekIDocEvents*>(doc_.get()));
        ASSERT_NE(events->AddCallback(events->GetEndUndoRedoEventName(), &TriggerCallback, &endOfStep), 0u);
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
        Register(new TstThrowingRecord(&journal, "first", nullptr));
        // The write sits between "first" and "middle" on purpose. Undo runs backwards and meets
        // the throwing record before this change; redo meets the change first and then has "last"
        // still to run. The value and the journal together show that neither direction stops at
        // the throw.
        ASSERT_EQ(Access(f)->SetInteger(Key("I"), 2), S_OK);
        Register(new TstThrowingRecord(&journal, "middle", &trigger));
        Register(new TstThrowingRecord(&journal, "last", nullptr));
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);

        trigger.armed = k.onUndo;
        EXPECT_EQ(Thrown([&] { (void)VekSpecObjServices::Undo(doc_.get()); }), k.onUndo ? 1 : 0);
        EXPECT_EQ(Int(f), 1);
        EXPECT_EQ(VekSpecObjServices::GetUndoCount(doc_.get()), 0);
        EXPECT_EQ(VekSpecObjServices::GetRedoCount(doc_.get()), 1);
        // The end event goes out once per step, even when a record has thrown on the way.
        EXPECT_EQ(endOfStep.heard, 1);
        EXPECT_FALSE(VekSpecObjServices::IsUndoRedoRunning(doc_.get()));

        // Each pass throws in one direction: in the "undo" case the two calls give 1 and then 0,
        // in the "redo" case 0 and then 1.
        trigger.armed = !k.onUndo;
        EXPECT_EQ(Thrown([&] { (void)VekSpecObjServices::Redo(doc_.get()); }), k.onUndo ? 0 : 1);
        EXPECT_EQ(Int(f), 2);
        EXPECT_EQ(VekSpecObjServices::GetUndoCount(doc_.get()), 1);
        EXPECT_EQ(VekSpecObjServices::GetRedoCount(doc_.get()), 0);
        EXPECT_EQ(endOfStep.heard, 2);
        // The expected journal is the same for both cases, because the throwing hook writes its
        // entry first and the records after it still run. Undo lists them in reverse order of
        // registration, redo in order.
        EXPECT_EQ(journal, (std::vector<std::string>{"undo last", "undo middle", "undo first", "redo first",
                                                     "redo middle", "redo last"}));
        // The step is still whole: it undoes again, and the model takes transactions as before.
        EXPECT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
        EXPECT_EQ(Int(f), 1);
        EXPECT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
        EXPECT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
        // The document is closed while the journal and the triggers, to which its records and
        // callbacks point, are still in scope.
        TearDown();
    }
}

// Here the exception comes from a listener at the end of the step, when the records are already
// undone. The second listener must still hear the event, and the step must already be redoable.
TEST_F(SpecsThrowTest, AThrowingEndOfStepCallbackLetsTheOthersRunAndKeepsTheStep) {
    VekISpecObject_var f = Make();
    TstTrigger first, second;
    VekIDocEvents_var events(static_cast<VekIDocEvents*>(doc_.get()));
    ASSERT_NE(events->AddCallback(events->GetEndUndoRedoEventName(), &TriggerCallback, &first), 0u);
    ASSERT_NE(events->AddCallback(events->GetEndUndoRedoEventName(), &TriggerCallback, &second), 0u);
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(Access(f)->SetInteger(Key("I"), 5), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    first.armed = true;
    EXPECT_EQ(Thrown([&] { (void)VekSpecObjServices::Undo(doc_.get()); }), 1);
    EXPECT_EQ(second.heard, 1);
    EXPECT_FALSE(Access(f)->TestAttributeValue(Key("I")));
    EXPECT_EQ(VekSpecObjServices::GetRedoCount(doc_.get()), 1);
    EXPECT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(Int(f), 5);
}

// Abort undoes in reverse order too, so the throwing record comes first and the change from 1 to 2
// is still ahead of it. Reading 1 afterwards shows that the abort carried on.
TEST_F(SpecsThrowTest, AbortTakesEveryChangeBackWhenARecordThrows) {
    VekISpecObject_var f = Make();
    ASSERT_EQ(Access(f)->SetInteger(Key("I"), 1), S_OK);
    std::vector<std::string> journal;
    TstTrigger trigger;
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(Access(f)->SetInteger(Key("I"), 2), S_OK);
    Register(new TstThrowingRecord(&journal, "late", &trigger));
    trigger.armed = true;
    EXPECT_EQ(Thrown([&] { (void)VekSpecObjServices::AbortTransaction(doc_.get()); }), 1);
    EXPECT_EQ(Int(f), 1);
    // The record is discarded after its undo although that undo threw.
    EXPECT_EQ(journal, (std::vector<std::string>{"undo late", "discard late"}));
    EXPECT_EQ(VekSpecObjServices::GetUndoCount(doc_.get()), 0);
    EXPECT_FALSE(VekSpecObjServices::IsUndoRedoRunning(doc_.get()));
    // A new transaction can open, so the aborted one was closed despite the exception.
    EXPECT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
}

// The listener sits on a, the head of the chain, and throws while the write is still being passed
// on to b and c. The second half shows that invalidation works as before once the exception has
// passed.
TEST_F(SpecsThrowTest, AThrowingChangeListenerLetsTheWriteReachEveryDependentAndLaterWritesInvalidate) {
    MakeChain();
    TstTrigger trigger;
    ASSERT_NE(VekAddCallback(a_.get(), VekSpecNewEvents::SpecChangedEvent, &TriggerCallback, &trigger), 0u);
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    trigger.armed = true;
    EXPECT_EQ(Thrown([&] { (void)Access(a_)->SetInteger(Key("I"), 3); }), 1);
    // The exception leaves the transaction open, so the caller still has to commit it.
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    // The write stands, recorded; the walk went on past the listener.
    EXPECT_EQ(Int(a_), 3);
    EXPECT_FALSE(a_->IsUpToDate());
    EXPECT_FALSE(b_->IsUpToDate());
    EXPECT_FALSE(c_->IsUpToDate());

    for (auto* f : {&a_, &b_, &c_}) ASSERT_EQ((*f)->Update(), S_OK);
    // A change runs from an input to its users: writing b puts b and c out of date and leaves a
    // alone. This write is outside the transaction, so the undo below takes back the write of a.
    EXPECT_EQ(Access(b_)->SetInteger(Key("I"), 4), S_OK);
    EXPECT_FALSE(b_->IsUpToDate());
    EXPECT_FALSE(c_->IsUpToDate());
    EXPECT_TRUE(a_->IsUpToDate());

    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(Int(a_), -1);
}

// One Update sends three different events. The listener of the first kind throws, and those of the
// other two must still be called once each.
TEST_F(SpecsThrowTest, AThrowingUpdateListenerLetsTheOtherUpdateEventsOut) {
    VekISpecObject_var f = Make();
    TstTrigger changed, update, stamp;
    ASSERT_NE(VekAddCallback(f.get(), VekSpecNewEvents::SpecChangedEvent, &TriggerCallback, &changed), 0u);
    ASSERT_NE(VekAddCallback(f.get(), VekSpecNewEvents::UpdateEvent, &TriggerCallback, &update), 0u);
    ASSERT_NE(VekAddCallback(f.get(), VekSpecNewEvents::UpdateStampEvent, &TriggerCallback, &stamp), 0u);
    changed.armed = true;
    EXPECT_EQ(Thrown([&] { (void)f->Update(); }), 1);
    // The update counts as done although the call ended in an exception.
    EXPECT_TRUE(f->IsUpToDate());
    EXPECT_EQ(update.heard, 1);
    EXPECT_EQ(stamp.heard, 1);
    // No update is left under way: the next one is no cycle.
    ASSERT_EQ(Access(f)->SetInteger(Key("I"), 1), S_OK);
    // The write above put f out of date again, so this call has real work to do. The inner check
    // looks at the status, the outer one at exceptions; the trigger has disarmed itself by now.
    EXPECT_EQ(Thrown([&] { EXPECT_EQ(f->Update(), S_OK); }), 0);
}

// The kid belongs to the father and is also the input of user, which lies outside the subtree.
// Deleting the father must therefore remove two features and cut a link in a third, even though a
// listener on the father throws.
TEST_F(SpecsThrowTest, ADeletionWithAThrowingListenerRemovesTheWholeSubtreeAndUndoesWhole) {
    VekISpecObject_var father = Make();
    VekISpecObject_var kid = Make();
    VekISpecObject_var user = Make();
    ASSERT_EQ(Access(father)->SetSpecObject(Key("Kids"), kid.get(), 0), S_OK);
    ASSERT_EQ(Access(user)->SetSpecObject(Key("In"), kid.get()), S_OK);
    for (auto* f : {&father, &kid, &user}) ASSERT_EQ((*f)->Update(), S_OK);
    TstTrigger trigger;
    ASSERT_NE(VekAddCallback(father.get(), VekSpecNewEvents::SpecChangedEvent, &TriggerCallback, &trigger), 0u);
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    trigger.armed = true;
    EXPECT_EQ(Thrown([&] { (void)VekSpecObjServices::Delete(father.get()); }), 1);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    // The handles outlive the deletion, and IsNull() tells that the feature behind them is gone.
    // After the undo the same handles are valid again.
    EXPECT_TRUE(father->IsNull());
    EXPECT_TRUE(kid->IsNull());
    EXPECT_FALSE(user->IsUpToDate());
    VekISpecObject* held = nullptr;
    // An input that was deleted reads as S_FALSE with a null pointer, so there is no reference to
    // release here.
    EXPECT_EQ(Access(user)->GetSpecObject(Key("In"), &held), S_FALSE);
    EXPECT_EQ(held, nullptr);

    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_FALSE(father->IsNull());
    EXPECT_FALSE(kid->IsNull());
    // Implementation objects are compared, because two interface pointers to one feature need not
    // be equal.
    EXPECT_EQ(kid->GetFather()->GetImpl(), father->GetImpl());
    EXPECT_EQ(Access(user)->GetSpecObject(Key("In"), &held), S_OK);
    // GetSpecObject handed out a reference this time. Adopting it into a temporary releases it at
    // the end of the statement.
    VekISpecObject_var::Adopt(held);
    // Nothing stays marked as being removed: the child can be deleted on its own afterwards.
    EXPECT_EQ(VekSpecObjServices::Delete(kid.get()), S_OK);
    EXPECT_TRUE(kid->IsNull());
}

}  // namespace
