// The host's family owner base (its list, first-use aggregation and redraw node), the aggregated-object base, the
// redraw node of views, the isolation of use-edges, and a view's new import set joining the view's owner.
#include <gtest/gtest.h>

#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDftModelToolbox.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekEDftAggrObjectAdapter.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekI2DElementFactory.h"
#include "VekI2DImportedGeometry.h"
#include "VekIDescendants.h"
#include "VekIDftAggregatedObject.h"
#include "VekIDftVirtualNodeManager.h"
#include "VekIDittoOwner.h"
#include "VekIIsolate.h"
#include "VekIUseEdgeOwner.h"
#include "VekOsmSUHandler.h"
#include "VekSketchFactoryExt.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"

namespace {

const char* const TestCatalog = R"(type TstOwnerView : View
  attr ViewType integer
startup TstOwnerView TstOwnerView
)";

// A ditto owner that brings in the dittos among its view's children, and may put new ones first.
class TstDittoOwner : public VekDftFamilyOwnerTie<VekEDftFamilyOwnerAdapter, VekIDittoOwner> {
    VEK_DECLARE_CLASS(TstDittoOwner)
public:
    static inline int aggregations = 0;
    static inline bool first = false;
    void AggregateChildren() override {
        ++aggregations;
        VekListValVekISpecObject_var children;
        (void)VekIDescendants_var(GetOwner())->GetDirectChildren("VekI2DDitto", children);
        for (const VekISpecObject_var& child : children)
            (void)VekIDftAggregatedObject_var(child)->AddToOwner(VekBaseUnknown_var(GetOwner()));
    }
    const VekIID& GetOwnerIID() override { return IID_VekIDittoOwner; }

protected:
    int GetInsertionIndex(const VekListVal<VekBaseUnknown_WR>& list, const VekBaseUnknown_var& element) override {
        return first ? 1 : VekEDftFamilyOwnerAdapter::GetInsertionIndex(list, element);
    }
};
VEK_DEFINE_CLASS(TstDittoOwner, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(), "TstOwnerView",
                 "VekTest")

// A use-edge owner that refuses every element while refusing is on.
class TstUseEdgeOwner : public VekDftFamilyOwnerTie<VekEDftFamilyOwnerAdapter, VekIUseEdgeOwner> {
    VEK_DECLARE_CLASS(TstUseEdgeOwner)
public:
    static inline bool refusing = false;
    HRESULT Append(const VekBaseUnknown_var& element) override {
        return refusing ? E_ACCESSDENIED : VekEDftFamilyOwnerAdapter::Append(element);
    }
    void AggregateChildren() override {}
    const VekIID& GetOwnerIID() override { return IID_VekIUseEdgeOwner; }
};
VEK_DEFINE_CLASS(TstUseEdgeOwner, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(), "TstOwnerView",
                 "VekTest")

// The sketcher's own projected sets join a use-edge owner.
class TstSetAggr : public VekEDftAggrObjectAdapter {
    VEK_DECLARE_CLASS(TstSetAggr)
public:
    const VekIID& GetOwnerIID() override { return IID_VekIUseEdgeOwner; }
};
VEK_DEFINE_CLASS(TstSetAggr, VekMetaClass::KindStatelessExtension, VekEDftAggrObjectAdapter::MetaObject(),
                 "ProjectedGeometry", "VekTest")

std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> impls;
    for (const VekBaseUnknown_var& e : list) impls.push_back(e ? e->GetImpl() : nullptr);
    return impls;
}

class DftFamilyOwnerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekOwnerTest.feat", TestCatalog), nullptr);
        static VekFillDictionary dittos(TstDittoOwner::MetaObject(), VekIDittoOwner::MetaObject(),
                                        &VekCreateExtension<TstDittoOwner>, nullptr, 1, VekBinding::TieLinked);
        static VekFillDictionary edges(TstUseEdgeOwner::MetaObject(), VekIUseEdgeOwner::MetaObject(),
                                       &VekCreateExtension<TstUseEdgeOwner>, nullptr, 1, VekBinding::TieLinked);
        static VekFillDictionary sets(TstSetAggr::MetaObject(), VekIDftAggregatedObject::MetaObject(),
                                      &VekCreateExtension<TstSetAggr>, nullptr, 1, VekBinding::Direct);
        ASSERT_EQ(dittos.Result(), S_OK);
        ASSERT_EQ(edges.Result(), S_OK);
        ASSERT_EQ(sets.Result(), S_OK);
    }
    void SetUp() override {
        doc_ = VekDocument::Create("Part");
        ASSERT_EQ(doc_->CreateContainer("VekMoxCont", "", &container_), S_OK);
        container_->Release();
        view_ = MakeView();
        TstDittoOwner::aggregations = 0;
        TstDittoOwner::first = false;
        TstUseEdgeOwner::refusing = false;
        VekAssertionLog::Instance().Clear();
    }
    void TearDown() override {
        view_ = nullptr;
        doc_ = nullptr;
    }
    VekISpecObject_var MakeView() {
        VekISpecObject* sketch = nullptr;
        VekBaseUnknown* support = nullptr;
        EXPECT_EQ(VekSketchFactoryExt::MakeSketch(static_cast<VekIContainer*>(container_), "VekOwnerTest.feat",
                                                  "TstOwnerView", nullptr, &sketch, &support),
                  S_OK);
        VekBaseUnknown_var::Adopt(support);
        return VekISpecObject_var::Adopt(sketch);
    }
    VekISpecObject_var Ditto(bool asChild) {
        VekISpecObject_var ditto;
        EXPECT_EQ(VekOsmSUHandler("Ditto2D", "", "VekSketcher.feat").Instanciate(ditto, view_.get(), ""), S_OK);
        if (asChild) {
            EXPECT_EQ(VekIDescendants_var(view_)->Append(ditto.get()), S_OK);
        }
        return ditto;
    }
    std::vector<VekBaseUnknown*> Listed() {
        VekListValVekBaseUnknown_var list;
        EXPECT_EQ(VekIDittoOwner_var(view_)->ListAggregated(list), S_OK);
        return Impls(list);
    }

    VekVar<VekDocument> doc_;
    VekContainer* container_ = nullptr;
    VekISpecObject_var view_;
};

TEST_F(DftFamilyOwnerTest, TheListHoldsEachElementOnceWhereTheOwnerPutsIt) {
    VekIDittoOwner_var owner(view_);
    ASSERT_TRUE(owner);
    VekISpecObject_var a = Ditto(false), b = Ditto(false), c = Ditto(false);
    EXPECT_EQ(owner->AppendAggregated(a.get()), S_OK);
    EXPECT_EQ(owner->AppendAggregated(b.get()), S_OK);
    EXPECT_EQ(owner->AppendAggregated(a.get()), S_FALSE);
    TstDittoOwner::first = true;
    EXPECT_EQ(owner->AppendAggregated(c.get()), S_OK);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{c->GetImpl(), a->GetImpl(), b->GetImpl()}));
    EXPECT_EQ(owner->RemoveAggregated(a.get()), S_OK);
    EXPECT_EQ(owner->RemoveAggregated(a.get()), S_FALSE);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{c->GetImpl(), b->GetImpl()}));
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());

    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(a.get()), S_OK);
    EXPECT_EQ(owner->AppendAggregated(a.get()), E_INVALIDARG);
    EXPECT_EQ(owner->AppendAggregated(nullptr), E_INVALIDARG);
    EXPECT_EQ(owner->RemoveAggregated(nullptr), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 3u);
    // A deleted element stays hidden.
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(b.get()), S_OK);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{c->GetImpl()}));
}

TEST_F(DftFamilyOwnerTest, AtItsFirstUseTheOwnerAggregatesOnceAndAttachesToItsNode) {
    VekISpecObject_var a = Ditto(true), b = Ditto(true);
    VekIDftVirtualNodeManager_var node(view_);
    ASSERT_TRUE(node);
    VekListValVekBaseUnknown_var owners;
    ASSERT_EQ(node->ListOwners(owners), S_OK);
    EXPECT_TRUE(owners.IsEmpty());
    EXPECT_EQ(TstDittoOwner::aggregations, 0) << "nothing happens before the owner is used";

    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{a->GetImpl(), b->GetImpl()}));
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{a->GetImpl(), b->GetImpl()}));
    VekISpecObject_var c = Ditto(true);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{a->GetImpl(), b->GetImpl()}))
        << "a later child is not brought in";
    EXPECT_EQ(TstDittoOwner::aggregations, 1);

    ASSERT_EQ(node->ListOwners(owners), S_OK);
    EXPECT_EQ(Impls(owners), (std::vector<VekBaseUnknown*>{view_->GetImpl()}));
    VekListValVekBaseUnknown_var shown;
    ASSERT_EQ(node->ListVirtualChildren(shown), S_OK);
    EXPECT_EQ(Impls(shown), (std::vector<VekBaseUnknown*>{a->GetImpl(), b->GetImpl()}));
    // Attaching twice changes nothing; detaching takes the owner off.
    EXPECT_EQ(node->AttachOwner(view_.get(), IID_VekIDittoOwner), S_FALSE);
    EXPECT_EQ(node->DetachOwner(view_.get(), IID_VekIDittoOwner), S_OK);
    EXPECT_EQ(node->DetachOwner(view_.get(), IID_VekIDittoOwner), S_FALSE);
    shown.RemoveAll();
    ASSERT_EQ(node->ListVirtualChildren(shown), S_OK);
    EXPECT_TRUE(shown.IsEmpty());
}

TEST_F(DftFamilyOwnerTest, AnElementJoinsOnlyAnOwnerOfItsFamily) {
    VekISpecObject_var ditto = Ditto(false);
    VekIDftAggregatedObject_var joining(ditto);
    ASSERT_TRUE(joining);
    EXPECT_EQ(joining->AddToOwner(VekBaseUnknown_var(view_.get())), S_OK);
    EXPECT_EQ(Listed(), (std::vector<VekBaseUnknown*>{ditto->GetImpl()}));
    // A sketch of the host has no ditto owner.
    VekISpecObject* sketch = nullptr;
    VekBaseUnknown* support = nullptr;
    ASSERT_EQ(VekSketchFactoryExt::MakeSketch(static_cast<VekIContainer*>(container_), "VekHost.feat", "Sketch",
                                              nullptr, &sketch, &support),
              S_OK);
    VekBaseUnknown_var::Adopt(support);
    VekISpecObject_var plain = VekISpecObject_var::Adopt(sketch);
    EXPECT_EQ(joining->AddToOwner(VekBaseUnknown_var(plain.get())), E_NOINTERFACE);
    EXPECT_EQ(VekAssertionLog::Instance().Records().back().message, "The owner keeps no such element");
    EXPECT_EQ(joining->AddToOwner(nullptr), E_INVALIDARG);
    // The shape of a family owner is only reached through a family's identifier.
    VekIDftFamilyOwner* family = nullptr;
    EXPECT_EQ(VekQueryFamilyOwner(view_.get(), IID_VekIIsolate, &family), E_INVALIDARG);
    EXPECT_EQ(family, nullptr);
    EXPECT_EQ(VekQueryFamilyOwner(view_.get(), IID_VekIUseEdgeOwner, &family), S_OK);
    ASSERT_NE(family, nullptr);
    family->Release();
}

TEST_F(DftFamilyOwnerTest, ANewImportSetOfAViewJoinsItsOwnerOrIsTakenBack) {
    VekI2DElementFactory_var elements(view_);
    VekISpecObject_var set;
    ASSERT_EQ(elements->CreateImportSet(VekUseEdgeKind::Projected, view_.get(), VekOut<VekISpecObject>(set)), S_OK);
    VekListValVekBaseUnknown_var listed;
    ASSERT_EQ(VekIUseEdgeOwner_var(view_)->ListAggregated(listed), S_OK);
    EXPECT_EQ(Impls(listed), (std::vector<VekBaseUnknown*>{set->GetImpl()}));
    // Refused by the owner: nothing is left behind, and the owner's answer is the creation's.
    TstUseEdgeOwner::refusing = true;
    const int before = container_->GetMemberCount();
    VekISpecObject* raw = nullptr;
    EXPECT_EQ(elements->CreateImportSet(VekUseEdgeKind::Projected, view_.get(), &raw), E_ACCESSDENIED);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(container_->GetMemberCount(), before);
    EXPECT_EQ(VekAssertionLog::Instance().Records().back().message, "The use-edge cannot join its view");
    // A set that joins nothing is made as before.
    VekISpecObject_var other;
    EXPECT_EQ(elements->CreateImportSet(VekUseEdgeKind::Offset, view_.get(), VekOut<VekISpecObject>(other)), S_OK);
}

TEST_F(DftFamilyOwnerTest, AUseEdgeIsolatesItselfAndItsElementsThroughItsSketch) {
    VekI2DElementFactory_var elements(view_);
    VekISpecObject_var set, arc;
    ASSERT_EQ(elements->CreateImportSet(VekUseEdgeKind::Offset, view_.get(), VekOut<VekISpecObject>(set)), S_OK);
    ASSERT_EQ(elements->CreateImportedArc(set.get(), view_.get(), 0, 0, 5, 0, 1, VekOut<VekISpecObject>(arc)), S_OK);
    VekIIsolate_var isolate(set);
    ASSERT_TRUE(isolate);
    ASSERT_FALSE(VekI2DImportedGeometry_var(arc)->IsIsolated());
    EXPECT_EQ(isolate->Isolate(VekListValVekBaseUnknown_var()), S_OK);
    EXPECT_TRUE(VekI2DImportedGeometry_var(set)->IsIsolated());
    EXPECT_TRUE(VekI2DImportedGeometry_var(arc)->IsIsolated());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    // Outside any sketch there is nothing to isolate it through.
    VekISpecObject_var loose;
    ASSERT_EQ(VekOsmSUHandler("OffsetGeometry", "", "VekSketcher.feat")
                  .Instanciate(loose, static_cast<VekIContainer*>(container_), ""),
              S_OK);
    EXPECT_EQ(VekIIsolate_var(loose)->Isolate(VekListValVekBaseUnknown_var()), E_FAIL);
    EXPECT_EQ(VekAssertionLog::Instance().Records().back().message, "The use-edge is in no sketch");
}

}  // namespace
