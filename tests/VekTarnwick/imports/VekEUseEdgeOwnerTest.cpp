// The use-edge owner of views: each use-edge once, in the order given, deleted ones hidden until their undo, one
// owner per view, answered on the host's views and details too.
#include <gtest/gtest.h>

#include <vector>

#include "VekDftModelToolbox.h"
#include "VekEUseEdgeOwner.h"
#include "VekI2DElementFactory.h"
#include "VekIUseEdgeOwner.h"
#include "VekTestLayout.h"

namespace {

class UseEdgeOwnerTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        view_ = PlaceView(2);
        owner_ = view_;
        ASSERT_TRUE(owner_);
        ClearLog();
    }
    VekISpecObject_var UseEdge(const char* lateType = "ProjectedGeometryMox") {
        VekISpecObject_var set;
        EXPECT_EQ(
            VekI2DElementFactory_var(view_)->CreateImportSet(lateType, PartFeature(), VekOut<VekISpecObject>(set)),
            S_OK);
        return set;
    }
    std::vector<VekBaseUnknown*> Listed() {
        VekListValVekBaseUnknown_var list;
        EXPECT_EQ(owner_->ListAggregated(list), S_OK);
        std::vector<VekBaseUnknown*> impls;
        for (const VekBaseUnknown_var& e : list) impls.push_back(e ? e->GetImpl() : nullptr);
        return impls;
    }

    VekISpecObject_var view_;
    VekIUseEdgeOwner_var owner_;
};

TEST_F(UseEdgeOwnerTest, ListsEachUseEdgeOnceInTheOrderGiven) {
    EXPECT_TRUE(Listed().empty()) << "nothing fills the list but its users";
    VekISpecObject_var a = UseEdge("ProjectedGeometryMox");
    VekISpecObject_var b = UseEdge("IntersectedGeometryMox");
    VekISpecObject_var c = UseEdge("SilhouetteGeometryMox");
    EXPECT_EQ(owner_->AppendAggregated(b.get()), S_OK);
    EXPECT_EQ(owner_->AppendAggregated(a.get()), S_OK);
    EXPECT_EQ(owner_->AppendAggregated(c.get()), S_OK);
    // Again, also through another interface of the same feature: nothing changes.
    EXPECT_EQ(owner_->AppendAggregated(a.get()), S_FALSE);
    EXPECT_EQ(owner_->AppendAggregated(VekBaseUnknown_var(a->GetImpl()).get()), S_FALSE);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{b->GetImpl(), a->GetImpl(), c->GetImpl()}));

    EXPECT_EQ(owner_->RemoveAggregated(a.get()), S_OK);
    EXPECT_EQ(owner_->RemoveAggregated(a.get()), S_FALSE);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{b->GetImpl(), c->GetImpl()}));
    // A list handed in is appended to.
    VekListValVekBaseUnknown_var list;
    list.Append(VekBaseUnknown_var(PartFeature()));
    EXPECT_EQ(owner_->ListAggregated(list), S_OK);
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(UseEdgeOwnerTest, RefusesNullAndDeletedObjects) {
    VekISpecObject_var gone = UseEdge();
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(gone.get()), S_OK);
    struct Case {
        const char* what;
        VekBaseUnknown* object;
        const char* check;
        const char* message;
    };
    const Case cases[] = {
        {"null", nullptr, "ON POINTER ", ""},
        {"deleted", gone.get(), "", "A deleted object owns no place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        EXPECT_EQ(owner_->AppendAggregated(c.object), E_INVALIDARG);
        EXPECT_EQ(LogCount(c.check, c.message), 1);
        EXPECT_TRUE(Listed().empty());
    }
    ClearLog();
    EXPECT_EQ(owner_->RemoveAggregated(nullptr), E_INVALIDARG);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
}

TEST_F(UseEdgeOwnerTest, ADeletedUseEdgeIsHiddenUntilItsUndoAndADestroyedOneIsForgotten) {
    VekISpecObject_var kept = UseEdge();
    VekISpecObject_var deleted = UseEdge();
    ASSERT_EQ(owner_->AppendAggregated(kept.get()), S_OK);
    ASSERT_EQ(owner_->AppendAggregated(deleted.get()), S_OK);
    ASSERT_EQ(Open(), S_OK);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(deleted.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{kept->GetImpl()}));
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{kept->GetImpl(), deleted->GetImpl()}));

    // Deleted outside any transaction, nothing keeps it: the owner does not either.
    VekBaseUnknown_WR watch = deleted.get();
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(deleted.get()), S_OK);
    deleted = nullptr;
    // The undo step of the first deletion still holds it; drop that history with a new step.
    ASSERT_EQ(Open(), S_OK);
    VekISpecObject_var later = UseEdge();
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_FALSE(watch.IsAlive());
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{kept->GetImpl()}));
    EXPECT_EQ(owner_->AppendAggregated(later.get()), S_OK);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{kept->GetImpl(), later->GetImpl()}));
}

TEST_F(UseEdgeOwnerTest, OneOwnerPerViewOnViewsOfTheLayoutAndOfTheHostAndOnDetails) {
    EXPECT_EQ(VekIUseEdgeOwner_var(view_).get(), owner_.get());
    EXPECT_EQ(owner_->GetMetaObject(), VekEUseEdgeOwner::MetaObject());
    for (const char* type : {"View", "DrwDetail"}) {
        SCOPED_TRACE(type);
        VekISpecObject_var feature = Make(type, "VekHost.feat", view_->GetFeatContainer().get(), type);
        ASSERT_TRUE(feature);
        VekIUseEdgeOwner_var other(feature);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->GetMetaObject(), VekEUseEdgeOwner::MetaObject());
        EXPECT_NE(other.get(), owner_.get());
        VekListValVekBaseUnknown_var list;
        EXPECT_EQ(other->ListAggregated(list), S_OK);
        EXPECT_TRUE(list.IsEmpty());
    }
    // A sheet owns no use-edges.
    EXPECT_FALSE(VekIUseEdgeOwner_var(FirstSheet()));
}

}  // namespace
