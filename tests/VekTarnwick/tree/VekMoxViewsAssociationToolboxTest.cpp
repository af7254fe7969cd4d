#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekIMoxView.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekViewMoxTestDocument.h"

using namespace view_test;

namespace {

// Answers the view marker and nothing else: its axis manager cannot be looked up.
class BareMoxView : public VekImplements<VekBaseObject, VekIMoxView> {
protected:
    ~BareMoxView() override = default;
};

class MoxViewsAssociationToolboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = doc_.PlaceView(9);
        ASSERT_TRUE(view_);
        marker_ = view_;
        ASSERT_TRUE(marker_);
        VekAssertionLog::Instance().Clear();
    }

    // Gives the view an axis manager, as associating it with an entity would.
    void Associate() {
        VekOsmSUHandler handler("AxisManagerMox", "", "Pellwise.feat");
        VekISpecObject_var axisManager;
        ASSERT_EQ(handler.Instanciate(axisManager, doc_.Container(), ""), S_OK);
        ASSERT_TRUE(axisManager);
        VekISpecAttrAccess_var access(view_);
        ASSERT_TRUE(access);
        ASSERT_EQ(access->SetSpecObject(VekKeySetPellwise::GetKeyViewMoxAxisManager(), axisManager.get()), S_OK);
        VekAssertionLog::Instance().Clear();
    }

    static std::size_t Logged() { return VekAssertionLog::Instance().Records().size(); }

    Document doc_;
    VekIView_var view_;
    VekIMoxView_var marker_;
};

TEST_F(MoxViewsAssociationToolboxTest, AViewWithoutAxisManagerIsNotAssociativeAndHasNoPlaneToFollow) {
    EXPECT_EQ(VekMoxViewsAssociationToolbox::IsAssociativeView(marker_.get()), S_FALSE);
    EXPECT_EQ(Logged(), 0u);

    EXPECT_EQ(VekMoxViewsAssociationToolbox::UpdateViewMoxPlane(marker_.get()), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(Logged(), 1u);
}

TEST_F(MoxViewsAssociationToolboxTest, AViewHoldingAnAxisManagerIsAssociativeButItsPlaneUpdateIsNotOffered) {
    Associate();
    EXPECT_EQ(VekMoxViewsAssociationToolbox::IsAssociativeView(marker_.get()), S_OK);
    EXPECT_EQ(Logged(), 0u);

    EXPECT_EQ(VekMoxViewsAssociationToolbox::UpdateViewMoxPlane(marker_.get()), E_NOTIMPL);
    EXPECT_EQ(VekTestPart::LogCount("", "Not Implemented"), 1);
    EXPECT_EQ(Logged(), 1u);
}

TEST_F(MoxViewsAssociationToolboxTest, NullAndUnreadableViewsAreRefused) {
    EXPECT_EQ(VekMoxViewsAssociationToolbox::IsAssociativeView(nullptr), E_UNEXPECTED);
    EXPECT_EQ(VekMoxViewsAssociationToolbox::UpdateViewMoxPlane(nullptr), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", ""), 2);
    EXPECT_EQ(Logged(), 2u);

    // The lookup of the axis manager refuses a view without attributes; the test reports it as its own failure.
    VekAssertionLog::Instance().Clear();
    const VekIMoxView_var bare = VekIMoxView_var::Adopt(new BareMoxView());
    EXPECT_EQ(VekMoxViewsAssociationToolbox::IsAssociativeView(bare.get()), E_FAIL);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(VekTestPart::LogCount("", "Internal error"), 1);
    EXPECT_EQ(Logged(), 2u);

    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(VekMoxViewsAssociationToolbox::UpdateViewMoxPlane(bare.get()), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(VekTestPart::LogCount("", "Not Implemented"), 0);
}

// The view's own update asks the toolbox first: an associated view stops at its plane, before its content.
TEST_F(MoxViewsAssociationToolboxTest, TheUpdateOfAnAssociatedViewStopsAtItsPlaneTheOthersGoOn) {
    VekISpecObject_var spec(view_);
    ASSERT_TRUE(spec);
    const VekIView_var other = doc_.PlaceView(9, 50.0, 0.0);
    ASSERT_TRUE(other);
    VekISpecObject_var otherSpec(other);
    Associate();
    spec->SetUpToDate(false);
    otherSpec->SetUpToDate(false);

    EXPECT_EQ(otherSpec->Update(nullptr), S_OK);
    EXPECT_TRUE(otherSpec->IsUpToDate());
    EXPECT_EQ(VekTestPart::LogCount("", "Not Implemented"), 0);

    VekAssertionLog::Instance().Clear();
    // The host is told the content update went well (the view's link and followers are seen to all the same);
    // the failure is in the log and in the view's status.
    EXPECT_EQ(spec->Update(nullptr), S_OK);
    EXPECT_EQ(VekTestPart::LogCount("", "Not Implemented"), 1);
    // The content step, which brings the other view up to date, did not run.
    EXPECT_FALSE(spec->IsUpToDate());
}

}  // namespace
