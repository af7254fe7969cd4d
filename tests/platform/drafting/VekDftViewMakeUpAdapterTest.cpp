// The host's make-up: placement kept in the feature, bounds on the scale, one notice per real change, undo.
#include <gtest/gtest.h>

#include <vector>

#include "VekContainer.h"
#include "VekDftViewMakeUpAdapter.h"
#include "VekDraftingTestModel.h"
#include "VekDrwTolerance.h"
#include "VekIDftVMUObserver.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"
#include "VekWeakRef.h"

namespace {

class RecordingObserver : public VekImplements<VekBaseObject, VekIDftVMUObserver> {
public:
    void OnMakeUpModified(VekBaseUnknown*, VekVMUChange change) override { heard.push_back(change); }
    std::vector<VekVMUChange> heard;

protected:
    ~RecordingObserver() override = default;
};

class MakeUpAdapter : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool loaded = VekSpecCatalog::LoadText("MakeUpAdapterTest.feat",
                                                            "type TstPlainMakeUp : DrwViewMakeUp\n"
                                                            "startup TstPlainMakeUp TstPlainMakeUp\n") != nullptr;
        ASSERT_TRUE(loaded);
        ASSERT_EQ(VekOsmSUHandler("TstPlainMakeUp", "", "MakeUpAdapterTest.feat")
                      .Instanciate(feature_, model_.Container(), "Placing"),
                  S_OK);
        makeUp_ = feature_;
        ASSERT_TRUE(makeUp_);
        observer_ = VekVar<RecordingObserver>::Adopt(new RecordingObserver());
        ASSERT_EQ(VekIDftVMUObservable_var(feature_)->AddVMUObserver(static_cast<VekIDftVMUObserver*>(observer_.get())),
                  S_OK);
    }
    struct Placement {
        double scale, angle, x, y;
        bool frame;
        bool operator==(const Placement&) const = default;
    };
    Placement Read() {
        Placement p{};
        EXPECT_EQ(makeUp_->GetScale(p.scale), S_OK);
        EXPECT_EQ(makeUp_->GetAngle(p.angle), S_OK);
        EXPECT_EQ(makeUp_->GetPosition(p.x, p.y), S_OK);
        EXPECT_EQ(makeUp_->IsFrameVisible(p.frame), S_OK);
        return p;
    }
    VekDraftingTestModel model_;
    VekISpecObject_var feature_;
    VekIDftViewMakeUp_var makeUp_;
    VekVar<RecordingObserver> observer_;
};

}  // namespace

TEST_F(MakeUpAdapter, NewMakeUpSitsAtTheOriginAtScaleOneWithItsFrame) {
    const Placement fresh = Read();
    EXPECT_EQ(fresh, (Placement{1.0, 0.0, 0.0, 0.0, true}));
    bool axis = true;
    EXPECT_EQ(makeUp_->IsAxisVisible(axis), S_OK);
    EXPECT_FALSE(axis);
}

TEST_F(MakeUpAdapter, EachRealChangeIsToldOnceAndARepeatIsNot) {
    ASSERT_EQ(makeUp_->SetScale(2.0), S_OK);
    ASSERT_EQ(makeUp_->SetScale(2.0), S_OK);
    ASSERT_EQ(makeUp_->SetAngle(0.5), S_OK);
    ASSERT_EQ(makeUp_->SetPosition(30.0, -12.5), S_OK);
    ASSERT_EQ(makeUp_->SetFrameVisibility(false), S_OK);
    EXPECT_EQ(observer_->heard, (std::vector<VekVMUChange>{VekVMUChange::Scale, VekVMUChange::Angle,
                                                           VekVMUChange::AxisData, VekVMUChange::Frame}));
    EXPECT_EQ(Read(), (Placement{2.0, 0.5, 30.0, -12.5, false}));
}

TEST_F(MakeUpAdapter, ScaleOutsideTheDraftingBoundsIsRefusedAndNothingIsTold) {
    double low = 0.0, high = 0.0;
    ASSERT_EQ(GetDrwTolerance(6, low), S_OK);
    ASSERT_EQ(GetDrwTolerance(7, high), S_OK);
    const double refused[] = {low / 2.0, high * 2.0, -1.0, 0.0};
    for (double scale : refused) {
        const int before = VekDraftingTestModel::LogCount("", "Invalid make-up value");
        EXPECT_EQ(makeUp_->SetScale(scale), E_INVALIDARG) << scale;
        EXPECT_EQ(VekDraftingTestModel::LogCount("", "Invalid make-up value"), before + 1) << scale;
    }
    EXPECT_EQ(makeUp_->SetScale(low), S_OK);
    EXPECT_EQ(makeUp_->SetScale(high), S_OK);
    EXPECT_EQ(observer_->heard, (std::vector<VekVMUChange>{VekVMUChange::Scale, VekVMUChange::Scale}));
}

TEST_F(MakeUpAdapter, UndoRestoresTheWholePlacementAndRedoReappliesIt) {
    const Placement before = Read();
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(model_.Doc(), "Move"), S_OK);
    ASSERT_EQ(makeUp_->SetScale(4.0), S_OK);
    ASSERT_EQ(makeUp_->SetPosition(5.0, 6.0), S_OK);
    ASSERT_EQ(makeUp_->SetFrameVisibility(false), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(model_.Doc()), S_OK);
    const Placement after = Read();

    ASSERT_EQ(VekSpecObjServices::Undo(model_.Doc()), S_OK);
    EXPECT_EQ(Read(), before);
    ASSERT_EQ(VekSpecObjServices::Redo(model_.Doc()), S_OK);
    EXPECT_EQ(Read(), after);
}

TEST_F(MakeUpAdapter, ObserversAreHeldWeakly) {
    VekBaseUnknown_WR watched(static_cast<VekIDftVMUObserver*>(observer_.get()));
    observer_ = nullptr;
    EXPECT_FALSE(watched.IsAlive());  // the make-up did not keep it
    EXPECT_EQ(makeUp_->SetAngle(1.0), S_OK);
}

namespace {

// This program does not load the knowledge area: no relation can drive a make-up's positioning here.
TEST_F(MakeUpAdapter, WithoutKnowledgeRelationsAFirstLinkIsRefusedBeforeAnythingIsWritten) {
    ASSERT_EQ(fct_FindMetaObject("TuvRelation"), nullptr);
    VekISpecObject_var other = model_.Make("TestView", "W");
    const int members = VekContainer::FromUnknown(model_.Container())->GetMemberCount();
    observer_->heard.clear();
    VekTestPart::ClearLog();
    EXPECT_EQ(makeUp_->LinkWith(other.get()), E_FAIL);
    EXPECT_EQ(VekTestPart::LogCountOfMessage("Cannot create the control relation"), 1);
    VekBaseUnknown_var link, relation;
    int mode = 0;
    EXPECT_EQ(makeUp_->GetViewLink(link), S_FALSE);
    ASSERT_EQ(makeUp_->GetPositioning(link, mode, relation), S_OK);
    EXPECT_FALSE(link || relation);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(VekContainer::FromUnknown(model_.Container())->GetMemberCount(), members);
    EXPECT_TRUE(observer_->heard.empty());
}

}  // namespace
