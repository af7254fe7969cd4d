// The filter engine listening to its objects' statuses while subscribed, its reaction to each status change, a
// capture that lacks an observable, a filter that goes while subscribed, and undo.
#include <gtest/gtest.h>

#include "VekAnnCaptureExt.h"
#include "VekCallbacks.h"
#include "VekDftModelToolbox.h"
#include "VekFilterTestSupport.h"
#include "VekIDrwSubscriber.h"
#include "VekIDrwUndoRedo.h"
#include "VekISpecEvents.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace filter_test {
namespace {

class FilterSubscription : public FilterTest {
protected:
    void SetUp() override {
        filter_ = MakeFilter();
        access_ = Access(filter_.get());
        subscriber_ = filter_;
        ASSERT_TRUE(access_ && subscriber_);
        thing_ = MakeThing(LayoutContainer(), "Thing");
        recorder_ = ValueRecorder::Create(&journal_);
        ASSERT_EQ(access_->AddListener(static_cast<VekIMoxVisuFilterAccessListener*>(recorder_.get())), S_OK);
    }
    int Listeners(VekBaseUnknown* object) { return ThingExt(object)->ListenerCount(); }
    void Change(unsigned int status) { ThingExt(thing_.get())->SetFilterableStatus(status, true); }

    VekISpecObject_var filter_;
    VekIMoxVisuFilterAccess_var access_;
    VekIDrwSubscriber_var subscriber_;
    VekISpecObject_var thing_;
    std::vector<std::string> journal_;
    VekVar<ValueRecorder> recorder_;
};

TEST_F(FilterSubscription, SubscribingTwiceListensOnceAndUnsubscribingStops) {
    ASSERT_EQ(access_->SetValue(thing_.get(), 0, false), S_OK);  // a new entry is listened to at once
    EXPECT_EQ(Listeners(thing_.get()), 1);
    EXPECT_EQ(subscriber_->IsSubscribed(), 0);
    EXPECT_EQ(subscriber_->Subscribe(), S_OK);
    EXPECT_EQ(subscriber_->Subscribe(), S_OK);
    EXPECT_EQ(subscriber_->IsSubscribed(), 1);
    EXPECT_EQ(Listeners(thing_.get()), 1);
    EXPECT_EQ(subscriber_->Unsubscribe(), S_OK);
    EXPECT_EQ(subscriber_->IsSubscribed(), 0);
    EXPECT_EQ(Listeners(thing_.get()), 0);
    EXPECT_EQ(subscriber_->Unsubscribe(), S_OK);
}

TEST_F(FilterSubscription, StatusChangesByTheirNewStatus) {
    ASSERT_EQ(access_->SetValue(thing_.get(), 1, false), S_OK);
    ASSERT_EQ(subscriber_->Subscribe(), S_OK);
    journal_.clear();
    ClearLog();
    // Suspended: the entry, its values and the listening stay; the listeners hear a removal.
    Change(FilterableStatusSuspended);
    EXPECT_EQ(journal_, (std::vector<std::string>{"removed Thing"}));
    EXPECT_EQ(Entries(filter_.get()), (std::vector<std::string>{"Thing 1 0 1"}));
    // Back to filterable: an addition, with the old values.
    Change(FilterableStatusFilterable);
    EXPECT_EQ(journal_, (std::vector<std::string>{"removed Thing", "added Thing"}));
    bool value = true;
    EXPECT_EQ(access_->GetValue(thing_.get(), 1, value), S_OK);
    EXPECT_FALSE(value);
    EXPECT_EQ(Listeners(thing_.get()), 1);
    // Not filterable: the entry goes, and the listening.
    Change(FilterableStatusNotFilterable);
    EXPECT_EQ(journal_.back(), "removed Thing");
    EXPECT_TRUE(Entries(filter_.get()).empty());
    EXPECT_EQ(access_->GetValue(thing_.get(), 1, value), E_FAIL);
    EXPECT_EQ(Listeners(thing_.get()), 0);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(FilterSubscription, AChangeToUndefinedOrToTheSameStatusDoesNothing) {
    ASSERT_EQ(access_->SetValue(thing_.get(), 1, false), S_OK);
    ASSERT_EQ(subscriber_->Subscribe(), S_OK);
    journal_.clear();
    ClearLog();
    VekIMoxVisuFilterableListener_var listener(filter_);
    listener->OnFilterableStatusChanged(VekIMoxVisuFilterable_var(thing_).get(), 1, 0);
    listener->OnFilterableStatusChanged(VekIMoxVisuFilterable_var(thing_).get(), 2, 2);
    EXPECT_EQ(LogCount("", "Filterable status cannot be change into Undefined "), 1);
    EXPECT_EQ(LogCount("", "status not changed"), 1);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(EntryCount(filter_.get()), 1);
}

TEST_F(FilterSubscription, NothingChangesWhileTheContainerCloses) {
    ASSERT_EQ(access_->SetValue(thing_.get(), 0, false), S_OK);
    ASSERT_EQ(subscriber_->Unsubscribe(), S_OK);
    // The feature's own deletion notice reaches the filter while the document closes: it is told nothing, and a
    // subscription asked meanwhile changes nothing.
    struct Probe {
        VekIDrwSubscriber* subscriber;
        HRESULT answer = E_FAIL;
        int subscribed = -1;
    } probe{subscriber_.get()};
    VekISpecEvents_var events(thing_);
    ASSERT_NE(VekAddCallback(
                  thing_.get(), events->GetSpecDeleteEventName(),
                  [](const std::string&, void*, VekBaseUnknown*, void* data, VekCallbackHandle) {
                      auto* p = static_cast<Probe*>(data);
                      p->answer = p->subscriber->Subscribe();
                      p->subscribed = p->subscriber->IsSubscribed();
                  },
                  &probe),
              0u);
    Doc()->Close();
    EXPECT_EQ(probe.answer, S_OK);
    EXPECT_EQ(probe.subscribed, 0);
    EXPECT_TRUE(journal_.size() == 2u);  // the write only
}

TEST_F(FilterSubscription, ACaptureWithoutItsDeathObservableRefusesTheSubscriptionAndAddsNothing) {
    ASSERT_EQ(access_->SetValue(thing_.get(), 0, false), S_OK);
    ASSERT_EQ(subscriber_->Subscribe(), S_OK);
    ASSERT_EQ(subscriber_->Unsubscribe(), S_OK);
    ASSERT_EQ(Listeners(thing_.get()), 0);
    // A linked capture that is no capture at all: a plane of the part answers neither observable.
    ASSERT_EQ(VekSpecAttrByName::SetLink(filter_.get(), "AssocCapture", Plane().get()), S_OK);
    ClearLog();
    EXPECT_EQ(subscriber_->Subscribe(), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(subscriber_->IsSubscribed(), 0);
    EXPECT_EQ(Listeners(thing_.get()), 0);

    // A real capture: the filter observes it while subscribed.
    const VekISpecObject_var capture = VekAnnCaptureExt::Create(PartFeature(), "Capture");
    ASSERT_EQ(VekSpecAttrByName::SetLink(filter_.get(), "AssocCapture", capture.get()), S_OK);
    EXPECT_EQ(subscriber_->Subscribe(), S_OK);
    EXPECT_EQ(Listeners(thing_.get()), 1);
    EXPECT_EQ(VekAnnCaptureExt::Of(capture.get())->CaptureObserverCount(), 1);
    EXPECT_EQ(VekAnnCaptureExt::Of(capture.get())->DeathObserverCount(), 1);
    EXPECT_EQ(subscriber_->Unsubscribe(), S_OK);
    EXPECT_EQ(VekAnnCaptureExt::Of(capture.get())->CaptureObserverCount(), 0);
    EXPECT_EQ(VekAnnCaptureExt::Of(capture.get())->DeathObserverCount(), 0);
}

TEST_F(FilterSubscription, AFilterGoneWhileSubscribedLeavesNoListenerBehind) {
    const VekISpecObject_var capture = VekAnnCaptureExt::Create(PartFeature(), "Capture");
    ASSERT_EQ(access_->SetValue(thing_.get(), 0, false), S_OK);
    ASSERT_EQ(VekSpecAttrByName::SetLink(filter_.get(), "AssocCapture", capture.get()), S_OK);
    ASSERT_EQ(subscriber_->Subscribe(), S_OK);
    ASSERT_EQ(Listeners(thing_.get()), 1);
    VekBaseUnknown_WR watched(filter_.get());
    // Deleted outside any transaction, so that nothing keeps it; the layout lets go of it in its list.
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(filter_.get()), S_OK);
    access_ = nullptr;
    subscriber_ = nullptr;
    filter_ = nullptr;
    ASSERT_FALSE(watched.IsAlive());
    EXPECT_EQ(Listeners(thing_.get()), 0);
    EXPECT_EQ(VekAnnCaptureExt::Of(capture.get())->CaptureObserverCount(), 0);
    // The next changes call nobody (the sanitizers watch for a call into the dead filter).
    Change(FilterableStatusSuspended);
    ASSERT_EQ(VekAnnCaptureExt::HideObject(capture.get(), thing_.get()), S_OK);
    ASSERT_EQ(VekAnnCaptureExt::Kill(capture.get()), S_OK);
    EXPECT_TRUE(journal_.size() == 2u);
}

TEST_F(FilterSubscription, UndoneEntryIsGoneAndRedoneEntryIsFoundAgain) {
    ASSERT_EQ(subscriber_->Subscribe(), S_OK);
    ASSERT_EQ(Open("write"), S_OK);
    ASSERT_EQ(access_->SetValue(thing_.get(), 2, false), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    VekEFilterMoxVisuFilterAccess* engine = Engine(filter_.get());
    ASSERT_TRUE(engine->HasObjectIndex());

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_FALSE(engine->HasObjectIndex());  // the host called OnUndoRedo
    int count = -1;
    EXPECT_EQ(access_->GetObjectCount(count), S_OK);
    EXPECT_EQ(count, 0);
    bool value = true;
    EXPECT_EQ(access_->GetValue(thing_.get(), 2, value), E_FAIL);
    EXPECT_TRUE(value);

    ASSERT_EQ(Redo(), S_OK);
    EXPECT_FALSE(engine->HasObjectIndex());
    EXPECT_EQ(access_->GetObjectCount(count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(access_->GetValue(thing_.get(), 2, value), S_OK);
    EXPECT_FALSE(value);
    EXPECT_TRUE(engine->HasObjectIndex());  // rebuilt from the list
    EXPECT_EQ(Entries(filter_.get()), (std::vector<std::string>{"Thing 1 1 0"}));

    // The follows-capture flag is derived again from the link.
    ASSERT_EQ(Open("link"), S_OK);
    ASSERT_EQ(VekSpecAttrByName::SetLink(filter_.get(), "AssocCapture", Plane().get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_FALSE(access_->IsFromCapture());  // linked after the first use
    ASSERT_EQ(Undo(), S_OK);
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_TRUE(access_->IsFromCapture());
    EXPECT_EQ(access_->SetValue(thing_.get(), 2, true), E_UNEXPECTED);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_FALSE(access_->IsFromCapture());
}

TEST_F(FilterSubscription, ADeletedViewLosesItsEntry) {
    const VekISpecObject_var view = PlaceView(2, 10.0, 10.0);
    ASSERT_TRUE(view);
    ASSERT_EQ(access_->SetValue(view.get(), 0, false), S_OK);
    ASSERT_EQ(subscriber_->Subscribe(), S_OK);
    journal_.clear();
    ASSERT_EQ(Open("delete"), S_OK);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(view.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(journal_, (std::vector<std::string>{"removed " + Name(view.get())}));
    EXPECT_TRUE(Entries(filter_.get()).empty());
    // One undo brings the view and its entry back.
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(EntryCount(filter_.get()), 1);
    bool value = true;
    EXPECT_EQ(access_->GetValue(view.get(), 0, value), S_OK);
    EXPECT_FALSE(value);
}

}  // namespace
}  // namespace filter_test
