// The use-edge owner of views: each use-edge once, in the order it joined, deleted ones hidden until their undo, one
// owner per view, answered on the host's views and details too; at its first use it brings in the view's existing
// use-edges, stopping at the first that cannot join; a use-edge made in a view joins it and becomes the view node's
// first dependency, and undo and redo of that creation give both back.
#include <gtest/gtest.h>

#include <vector>

#include "VekDftModelToolbox.h"
#include "VekDictionary.h"
#include "VekEUseEdgeOwner.h"
#include "VekEViewMoxDrwUpdate.h"
#include "VekI2DElementFactory.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekI2DImportedGeometrySetExt.h"
#include "VekIDescendants.h"
#include "VekIDftAggregatedObject.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIUseEdgeOwner.h"
#include "VekTestLayout.h"

namespace {

std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> impls;
    for (const VekBaseUnknown_var& e : list) impls.push_back(e ? e->GetImpl() : nullptr);
    return impls;
}

class UseEdgeOwnerTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        view_ = PlaceView(2);
        owner_ = view_;
        ASSERT_TRUE(owner_);
        ClearLog();
    }
    VekISpecObject_var UseEdge(VekUseEdgeKind kind = VekUseEdgeKind::Projected) {
        VekISpecObject_var set;
        EXPECT_EQ(VekI2DElementFactory_var(view_)->CreateImportSet(kind, PartFeature(), VekOut<VekISpecObject>(set)),
                  S_OK);
        return set;
    }
    std::vector<VekBaseUnknown*> Listed() {
        VekListValVekBaseUnknown_var list;
        EXPECT_EQ(owner_->ListAggregated(list), S_OK);
        return Impls(list);
    }
    // What the view's drawing-update node would depend on now.
    std::vector<VekBaseUnknown*> Dependencies() {
        VekEViewMoxDrwUpdate* node = VekEViewMoxDrwUpdate::FromUnknown(VekIDrwUpdateObservable_var(view_).get());
        EXPECT_NE(node, nullptr);
        VekListValVekISpecObject_var dependencies;
        if (node) node->GetUpdateDependencies(dependencies);
        std::vector<VekBaseUnknown*> impls;
        for (const VekISpecObject_var& d : dependencies) impls.push_back(d ? d->GetImpl() : nullptr);
        return impls;
    }

    VekISpecObject_var view_;
    VekIUseEdgeOwner_var owner_;
};

TEST_F(UseEdgeOwnerTest, AUseEdgeMadeInTheViewJoinsItOnceInOrder) {
    const std::vector<VekBaseUnknown*> before = Listed();
    VekISpecObject_var a = UseEdge(VekUseEdgeKind::Intersected);
    VekISpecObject_var b = UseEdge(VekUseEdgeKind::Projected);
    VekISpecObject_var c = UseEdge(VekUseEdgeKind::R21Silhouette);
    std::vector<VekBaseUnknown*> expected = before;
    expected.insert(expected.end(), {a->GetImpl(), b->GetImpl(), c->GetImpl()});
    EXPECT_EQ(Listed(), expected);
    // Again, also through another interface of the same feature, and through the element's own AddToOwner.
    EXPECT_EQ(owner_->AppendAggregated(a.get()), S_FALSE);
    EXPECT_EQ(owner_->AppendAggregated(VekBaseUnknown_var(a->GetImpl()).get()), S_FALSE);
    EXPECT_EQ(VekIDftAggregatedObject_var(a)->AddToOwner(VekBaseUnknown_var(view_.get())), S_FALSE);
    EXPECT_EQ(Listed(), expected);

    EXPECT_EQ(owner_->RemoveAggregated(b.get()), S_OK);
    EXPECT_EQ(owner_->RemoveAggregated(b.get()), S_FALSE);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{a->GetImpl(), c->GetImpl()}));
    // Appended again, it goes last.
    EXPECT_EQ(owner_->AppendAggregated(b.get()), S_OK);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{a->GetImpl(), c->GetImpl(), b->GetImpl()}));
    // A list handed in is appended to.
    VekListValVekBaseUnknown_var list;
    list.Append(VekBaseUnknown_var(PartFeature()));
    EXPECT_EQ(owner_->ListAggregated(list), S_OK);
    EXPECT_EQ(list.Size(), 4);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(UseEdgeOwnerTest, RefusesNullAndDeletedObjects) {
    VekISpecObject_var gone = UseEdge();
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(gone.get()), S_OK);
    ClearLog();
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
    // An owner that is no use-edge owner is refused by the element.
    ClearLog();
    VekISpecObject_var set = UseEdge();
    EXPECT_EQ(VekIDftAggregatedObject_var(set)->AddToOwner(VekBaseUnknown_var(FirstSheet().get())), E_NOINTERFACE);
    EXPECT_EQ(LogCount("", "The owner keeps no such element"), 1);
    EXPECT_EQ(VekIDftAggregatedObject_var(set)->AddToOwner(nullptr), E_INVALIDARG);
}

TEST_F(UseEdgeOwnerTest, ADeletedUseEdgeIsHiddenUntilItsUndoAndADestroyedOneIsForgotten) {
    VekISpecObject_var kept = UseEdge();
    VekISpecObject_var deleted = UseEdge();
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
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{kept->GetImpl(), later->GetImpl()}));
}

TEST_F(UseEdgeOwnerTest, UndoAndRedoOfAUseEdgeGiveBackTheListAndTheViewNodesDependencies) {
    VekISpecObject_var first = UseEdge();
    const std::vector<VekBaseUnknown*> listedBefore = Listed();
    const std::vector<VekBaseUnknown*> dependenciesBefore = Dependencies();
    ASSERT_EQ(dependenciesBefore.front(), first->GetImpl());

    ASSERT_EQ(Open("use-edge"), S_OK);
    VekISpecObject_var made = UseEdge(VekUseEdgeKind::Offset);
    ASSERT_EQ(Commit(), S_OK);
    std::vector<VekBaseUnknown*> listedAfter = listedBefore;
    listedAfter.push_back(made->GetImpl());
    EXPECT_EQ(Listed(), listedAfter);
    const std::vector<VekBaseUnknown*> dependenciesAfter = Dependencies();
    ASSERT_EQ(dependenciesAfter.size(), dependenciesBefore.size() + 1);
    EXPECT_EQ(dependenciesAfter[1], made->GetImpl()) << "use-edges come first, in the owner's order";

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Listed(), listedBefore);
    EXPECT_EQ(Dependencies(), dependenciesBefore);
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Listed(), listedAfter);
    EXPECT_EQ(Dependencies(), dependenciesAfter);
    EXPECT_EQ(LogSize(), 0u);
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

// A set type that cannot join an owner: it answers VekI2DImportedGeometrySet, not VekIDftAggregatedObject.
const char* const BareSetCatalog = R"(type TstBareSet
  attr Imported3DElem external input
startup TstBareSet TstBareSet
)";

TEST_F(UseEdgeOwnerTest, AtItsFirstUseTheOwnerBringsInTheViewsSetsAndStopsAtOneThatCannotJoin) {
    ASSERT_NE(LoadCatalog("TstBareSet.feat", BareSetCatalog), nullptr);
    static const bool extended = [] {
        const_cast<VekMetaClass*>(VekI2DImportedGeometrySetExt::MetaObject())
            ->SetExtensionOf(VekDeclareLateType("TstBareSet"));
        VekDictionary::Instance().Invalidate();
        return true;
    }();
    (void)extended;
    // A host view whose owner nobody asked yet, with three sets as children, the second of which cannot join.
    VekISpecObject_var hostView = Make("View", "VekHost.feat", view_->GetFeatContainer().get(), "host");
    ASSERT_TRUE(hostView);
    const char* kinds[][2] = {{"ProjectedGeometryMox", "Pellwise.feat"},
                              {"TstBareSet", "TstBareSet.feat"},
                              {"OffsetGeometryMox", "Pellwise.feat"}};
    std::vector<VekISpecObject_var> sets;
    for (const auto& kind : kinds) {
        sets.push_back(Make(kind[0], kind[1], hostView.get(), kind[0]));
        ASSERT_TRUE(sets.back());
        ASSERT_TRUE(VekI2DImportedGeometrySet_var(sets.back()));
        ASSERT_EQ(VekIDescendants_var(hostView)->Append(sets.back().get()), S_OK);
    }
    ClearLog();
    VekListValVekBaseUnknown_var list;
    EXPECT_EQ(VekIUseEdgeOwner_var(hostView)->ListAggregated(list), S_OK);
    EXPECT_EQ(Impls(list), (std::vector<VekBaseUnknown*>{sets[0]->GetImpl()}));
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    // Only once: the third set joins when it is given.
    ClearLog();
    list.RemoveAll();
    EXPECT_EQ(VekIUseEdgeOwner_var(hostView)->AppendAggregated(sets[2].get()), S_OK);
    EXPECT_EQ(VekIUseEdgeOwner_var(hostView)->ListAggregated(list), S_OK);
    EXPECT_EQ(Impls(list), (std::vector<VekBaseUnknown*>{sets[0]->GetImpl(), sets[2]->GetImpl()}));
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
