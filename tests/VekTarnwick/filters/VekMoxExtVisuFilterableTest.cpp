// The filterable-object base on a test feature whose rule a test sets: statuses and their codes, questions that
// tell nobody, the one deletion subscription, the deletion while the document closes and while it does not.
#include <gtest/gtest.h>

#include <functional>

#include "VekCallbacks.h"
#include "VekDftModelToolbox.h"
#include "VekFilterTestSupport.h"
#include "VekIEventPublisher.h"
#include "VekISpecEvents.h"

namespace filter_test {
namespace {

// Holds one thing, its filterability and a status recorder. The members are public because the
// cases below are free-standing lambdas that receive the fixture as an argument.
class FilterableBaseTest : public FilterTest {
public:
    void SetUp() override {
        thing_ = MakeThing(LayoutContainer(), "Thing");
        ASSERT_TRUE(thing_);
        filterable_ = thing_;
        ASSERT_TRUE(filterable_);
        recorder_ = StatusRecorder::Create();
    }
    HRESULT Ask() { return filterable_->IsFilterable(Layout().get(), Reference().get()); }
    // Reads the status kept in the extension without asking the rule, so looking at it does not
    // change the count of rule calls.
    unsigned int Stored() { return ThingExt(thing_.get())->StoredStatus(); }
    void Listen() {
        ASSERT_EQ(filterable_->AddListener(static_cast<VekIMoxVisuFilterableListener*>(recorder_.get())), S_OK);
    }
    // Counts the callbacks registered on the thing for its own deletion event, which shows the
    // subscription from the publisher's side.
    int DeletionCallbacks() {
        VekISpecEvents_var events(thing_);
        return VekCallbackManagerOf(thing_.get())->CountCallbacks(events->GetSpecDeleteEventName());
    }
    static VekCallbackManager* VekCallbackManagerOf(VekBaseUnknown* object) {
        VekIEventPublisher_var publisher(object);
        return publisher ? publisher->GetCallbackManager() : nullptr;
    }

    VekISpecObject_var thing_;
    VekIMoxVisuFilterable_var filterable_;
    VekVar<StatusRecorder> recorder_;
};

using FilterableBase = FilterTest;

TEST_F(FilterableBase, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(FilterableBaseTest&)> run;
    };
    // The lambdas capture nothing and work on the fixture passed in, so no state moves from one
    // case to the next through the test object.
    const Case cases[] = {
        {"a rule answering 0 keeps status 0 and answers E_FAIL",
         [](FilterableBaseTest& t) {
             SetRule(t.thing_.get(), FilterableStatusUndefined);
             // Status 0 is refused when it is to be stored. A thing never evaluated before is at 0
             // already, and that is what E_FAIL reports.
             EXPECT_EQ(t.Ask(), E_FAIL);
             EXPECT_EQ(t.Stored(), 0u);
             EXPECT_EQ(LogCount("", "Undefined status forbidden for SetFilterableStatus"), 1);
             SetRule(t.thing_.get(), FilterableStatusFilterable);
             EXPECT_EQ(t.Ask(), S_OK);
             SetRule(t.thing_.get(), FilterableStatusUndefined);
             EXPECT_EQ(t.Ask(), S_OK);  // the old status stays
         }},
        {"a null layout answers E_UNEXPECTED and changes nothing",
         [](FilterableBaseTest& t) {
             EXPECT_EQ(t.Ask(), S_OK);
             EXPECT_EQ(t.filterable_->IsFilterable(nullptr, t.Reference().get()), E_UNEXPECTED);
             EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
             EXPECT_EQ(t.Stored(), 1u);
             // The one call belongs to the valid question; the null layout was turned away before
             // the rule was reached.
             EXPECT_EQ(RuleCalls(t.thing_.get()), 1);
         }},
        {"a null implementation is not filterable without asking the rule",
         [](FilterableBaseTest& t) {
             ASSERT_EQ(VekDftModelToolbox::DeleteSpec(t.thing_.get()), S_OK);
             // The rule still says filterable, so S_FALSE cannot have come from it; the count of 0
             // confirms that.
             EXPECT_EQ(t.Ask(), S_FALSE);
             EXPECT_EQ(RuleCalls(t.thing_.get()), 0);
         }},
        {"a question tells nobody, even of a change",
         [](FilterableBaseTest& t) {
             t.Listen();
             EXPECT_EQ(t.Ask(), S_OK);
             SetRule(t.thing_.get(), FilterableStatusNotFilterable);
             EXPECT_EQ(t.Ask(), S_FALSE);
             SetRule(t.thing_.get(), FilterableStatusSuspended);
             // The stored status has gone from 0 to 1, 2 and 3 by now, and none of these changes
             // reached the recorder.
             EXPECT_EQ(t.Ask(), S_FILTERABLE_SUSPENDED);
             EXPECT_TRUE(t.recorder_->heard.empty());
         }},
        {"two listeners, one deletion subscription; removing before adding answers S_OK",
         [](FilterableBaseTest& t) {
             const VekVar<StatusRecorder> second = StatusRecorder::Create();
             EXPECT_EQ(t.filterable_->RemoveListener(static_cast<VekIMoxVisuFilterableListener*>(second.get())), S_OK);
             // Removing a listener that was never added makes no subscription; the first
             // AddListener does.
             EXPECT_EQ(t.DeletionCallbacks(), 0);
             t.Listen();
             ASSERT_EQ(t.filterable_->AddListener(static_cast<VekIMoxVisuFilterableListener*>(second.get())), S_OK);
             EXPECT_EQ(t.DeletionCallbacks(), 1);
             EXPECT_EQ(ThingExt(t.thing_.get())->ListenerCount(), 2);
         }},
        {"deleted while the document stays open: listeners hear (old, 2) once",
         [](FilterableBaseTest& t) {
             t.Listen();
             // Brings the stored status from 0 to 1, which is why the deletion is heard as "1->2".
             EXPECT_EQ(t.Ask(), S_OK);
             ASSERT_EQ(VekDftModelToolbox::DeleteSpec(t.thing_.get()), S_OK);
             EXPECT_EQ(t.recorder_->heard, (std::vector<std::string>{"Thing 1->2"}));
             EXPECT_EQ(t.Stored(), 2u);
             EXPECT_FALSE(ThingExt(t.thing_.get())->IsSubscribedToFeature());
         }},
        {"deleted when already not filterable: nobody hears",
         [](FilterableBaseTest& t) {
             t.Listen();
             SetRule(t.thing_.get(), FilterableStatusNotFilterable);
             // Stores status 2 in advance, so the deletion brings no change and there is nothing
             // to tell.
             EXPECT_EQ(t.Ask(), S_FALSE);
             ASSERT_EQ(VekDftModelToolbox::DeleteSpec(t.thing_.get()), S_OK);
             EXPECT_TRUE(t.recorder_->heard.empty());
         }},
        {"gone with its closing document: status 2, nobody hears",
         [](FilterableBaseTest& t) {
             t.Listen();
             EXPECT_EQ(t.Ask(), S_OK);
             // The thing goes away with its document. The status still becomes 2, but the notice
             // that an ordinary deletion sends is held back.
             t.Doc()->Close();
             EXPECT_EQ(t.Stored(), 2u);
             EXPECT_TRUE(t.recorder_->heard.empty());
         }},
        {"status 3 stored with notice and no listener; the next question evaluates again",
         [](FilterableBaseTest& t) {
             ThingExt(t.thing_.get())->SetFilterableStatus(FilterableStatusSuspended, true);
             EXPECT_EQ(t.Stored(), 3u);
             // Answers the status as a result code, where StoredStatus gives the bare number 3.
             EXPECT_EQ(ThingExt(t.thing_.get())->GetFilterableStatus(), S_FILTERABLE_SUSPENDED);
             // A status set from outside lasts until the next question only: the rule answers 1
             // and replaces the 3.
             EXPECT_EQ(t.Ask(), S_OK);
             EXPECT_EQ(t.Stored(), 1u);
         }},
        {"a status set with notice reaches the listeners, an equal one does not",
         [](FilterableBaseTest& t) {
             t.Listen();
             ThingExt(t.thing_.get())->SetFilterableStatus(FilterableStatusSuspended, true);
             ThingExt(t.thing_.get())->SetFilterableStatus(FilterableStatusSuspended, true);
             ThingExt(t.thing_.get())->SetFilterableStatus(FilterableStatusFilterable, false);
             // One line from three calls: the first moves 0 to 3, the second changes nothing, and
             // the third moves 3 to 1 with notice switched off.
             EXPECT_EQ(t.recorder_->heard, (std::vector<std::string>{"Thing 0->3"}));
         }},
    };
    // Each case on a part of its own.
    struct Fresh : FilterableBaseTest {
        void TestBody() override {}
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh fresh;
        // Called explicitly because the test framework does not run this object. The constructor
        // has already built a new layout for the case, and the destructor ends it with the round.
        fresh.SetUp();
        // The log is shared rather than kept per fixture, so lines from set-up and from the
        // previous case have to go before the counts begin.
        ClearLog();
        c.run(fresh);
    }
}

}  // namespace
}  // namespace filter_test
