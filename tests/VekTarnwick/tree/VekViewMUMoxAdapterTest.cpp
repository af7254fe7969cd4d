/*
 * Checks two sides of a placed view's make-up: operations the adapter refuses, which must fail
 * with one message and change nothing, and scale, place, view and observers, which must work
 * without a message. Both tests use one view placed at (3, 4). The assertion log is cleared last
 * in the set-up, so its records come from the test's own calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekIDftVMUObservable.h"
#include "VekIDftVMUObserver.h"
#include "VekTestLayout.h"
#include "VekViewMUMoxExtIDftViewMakeUp.h"
#include "VekViewMoxTestDocument.h"

using namespace view_test;

namespace {

class ViewMUMoxAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = doc_.PlaceView(0, 3.0, 4.0);
        ASSERT_TRUE(view_);
        makeUp_ = VekTestLayout::MakeUpOf(view_.get());
        ASSERT_TRUE(makeUp_);
        // Makes sure that the adapter under test serves this make-up; without it the refusals
        // could be checked on some other implementation.
        ASSERT_NE(VekViewMUMoxExtIDftViewMakeUp::FromUnknown(makeUp_.get()), nullptr);
        VekAssertionLog::Instance().Clear();
    }
    Document doc_;
    VekIView_var view_;
    VekIDftViewMakeUp_var makeUp_;
};

TEST_F(ViewMUMoxAdapterTest, RefusedMakeUpOperationsLogAndLeaveOutputsAndFeatureUntouched) {
    VekISpecObject_var spec(makeUp_);
    const int stamp = spec->GetTimeStamp();
    VekBaseUnknown_var sheet;
    // These starting values are marks: a refused call that wrote 0 or false into its output would
    // be caught by the checks in the loop.
    double factor = -7.0;
    bool visible = true;
    struct Case {
        const char* method;
        std::function<HRESULT()> call;
        const char* message;
    };
    const Case cases[] = {
        {"GetSheet", [&] { return makeUp_->GetSheet(sheet); }, "VekIDftVieMakeUp::GetSheet is deprecated for mox"},
        {"GetScaleFactor", [&] { return makeUp_->GetScaleFactor(factor); },
         "VekIDftVieMakeUp::GetScaleFactor is deprecated for mox"},
        {"IsAxisVisible", [&] { return makeUp_->IsAxisVisible(visible); },
         "VekIDftVieMakeUp::IsAxisVisible is deprecated for mox"},
        {"SetAxisVisibility", [&] { return makeUp_->SetAxisVisibility(true); },
         "VekIDftVieMakeUp::SetAxisVisibility is deprecated for mox"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the one message counted belongs to that call.
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(c.call(), E_FAIL) << c.method;
        EXPECT_EQ(VekTestPart::LogCount("", c.message), 1) << c.method;
        EXPECT_FALSE(sheet) << c.method;
        EXPECT_EQ(factor, -7.0) << c.method;
        EXPECT_TRUE(visible) << c.method;
        // The same stamp as before the calls shows that a refused setter did not touch the
        // feature.
        EXPECT_EQ(spec->GetTimeStamp(), stamp) << c.method;
        EXPECT_EQ(VekTestPart::IntAttr(makeUp_.get(), "MakeUpAxis", -1), -1) << c.method;
    }
}

// Observers of the make-up and its placement stay the host's.
class MakeUpObserver : public VekImplements<VekBaseObject, VekIDftVMUObserver> {
public:
    void OnMakeUpModified(VekBaseUnknown*, VekVMUChange) override { ++told; }
    int told = 0;

protected:
    ~MakeUpObserver() override = default;
};

TEST_F(ViewMUMoxAdapterTest, PlacementAndObserversAreTheHostsOnALayoutMakeUp) {
    VekIDftVMUObservable_var observable(makeUp_);
    ASSERT_TRUE(observable);
    VekVar<MakeUpObserver> observer = VekVar<MakeUpObserver>::Adopt(new MakeUpObserver());
    ASSERT_EQ(observable->AddVMUObserver(static_cast<VekIDftVMUObserver*>(observer.get())), S_OK);
    ASSERT_EQ(makeUp_->SetScale(2.0), S_OK);
    double scale = 0.0, x = 0.0, y = 0.0;
    EXPECT_EQ(makeUp_->GetScale(scale), S_OK);
    EXPECT_EQ(makeUp_->GetAxisData(x, y), S_OK);
    EXPECT_DOUBLE_EQ(scale, 2.0);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 4.0);
    // SetScale is the one change made after the observer was added. The reads that follow it must
    // not notify, so the count stays at 1.
    EXPECT_EQ(observer->told, 1);
    VekBaseUnknown_var placed;
    EXPECT_EQ(makeUp_->GetView(placed), S_OK);
    EXPECT_TRUE(VekIsEqual(placed.get(), view_.get()));
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

}  // namespace
