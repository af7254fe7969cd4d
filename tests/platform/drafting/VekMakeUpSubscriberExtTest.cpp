// The make-up's drawing subscriber: one subscription to its view's updates, dropped on unsubscribe and deletion.
#include <gtest/gtest.h>

#include "VekDraftingTestModel.h"
#include "VekIDrwSubscriber.h"
#include "VekMakeUpSubscriberExt.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"

namespace {

class MakeUpSubscriber : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool loaded =
            VekSpecCatalog::LoadText("MakeUpSubscriberTest.feat",
                                     "type TstSubscribingMakeUp : DrwViewMakeUp\n"
                                     "  attr ViewMakeUpView feature reference\n"
                                     "startup TstSubscribingMakeUp TstSubscribingMakeUp\n") != nullptr;
        ASSERT_TRUE(loaded);
        VekISpecObject_var ignored;
        view_ = model_.MakeView(3, ignored, "Viewed");
        ASSERT_EQ(VekOsmSUHandler("TstSubscribingMakeUp", "", "MakeUpSubscriberTest.feat")
                      .Instanciate(makeUp_, model_.Container(), "Placing"),
                  S_OK);
        ASSERT_EQ(VekSpecAttrByName::SetFeature(makeUp_.get(), "ViewMakeUpView", view_.get()), S_OK);
    }
    VekMakeUpSubscriberExt* Ext() {
        VekIDrwSubscriber_var s(makeUp_);
        return static_cast<VekMakeUpSubscriberExt*>(s.get());
    }
    VekDraftingTestModel model_;
    VekISpecObject_var view_;
    VekISpecObject_var makeUp_;
};

}  // namespace

TEST_F(MakeUpSubscriber, SubscribesOnceToItsViewsUpdates) {
    VekIDrwSubscriber_var subscriber(makeUp_);
    ASSERT_TRUE(subscriber);
    EXPECT_EQ(subscriber->IsSubscribed(), 0);
    ASSERT_EQ(subscriber->Subscribe(), S_OK);
    ASSERT_EQ(subscriber->Subscribe(), S_OK);
    EXPECT_EQ(subscriber->IsSubscribed(), 1);
    EXPECT_EQ(Ext()->SubscriptionCount(), 1);

    view_->SetUpToDate(false);
    ASSERT_EQ(view_->Update(), S_OK);
    EXPECT_EQ(Ext()->HeardViewUpdates(), 1);

    ASSERT_EQ(subscriber->Unsubscribe(), S_OK);
    EXPECT_EQ(subscriber->IsSubscribed(), 0);
    view_->SetUpToDate(false);
    ASSERT_EQ(view_->Update(), S_OK);
    EXPECT_EQ(Ext()->HeardViewUpdates(), 1);
    EXPECT_EQ(subscriber->Unsubscribe(), S_FALSE);
}

TEST_F(MakeUpSubscriber, DeletionDropsTheSubscription) {
    VekIDrwSubscriber_var subscriber(makeUp_);
    ASSERT_EQ(subscriber->Subscribe(), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(makeUp_.get()), S_OK);
    EXPECT_EQ(subscriber->IsSubscribed(), 0);
    EXPECT_EQ(Ext()->SubscriptionCount(), 0);
}

TEST_F(MakeUpSubscriber, MakeUpWithoutViewRefuses) {
    ASSERT_EQ(VekSpecAttrByName::SetFeature(makeUp_.get(), "ViewMakeUpView", nullptr), S_OK);
    VekIDrwSubscriber_var subscriber(makeUp_);
    const int before = VekDraftingTestModel::LogCount("", "A make-up without view cannot subscribe");
    EXPECT_EQ(subscriber->Subscribe(), E_FAIL);
    EXPECT_EQ(subscriber->IsSubscribed(), 0);
    EXPECT_EQ(VekDraftingTestModel::LogCount("", "A make-up without view cannot subscribe"), before + 1);
}
