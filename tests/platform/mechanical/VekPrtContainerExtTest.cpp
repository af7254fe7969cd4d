/*
 * Checks the literals side of a part document: the root found on its part container, the publisher
 * that root gives, and the children published there. The fixture creates a part, fetches root and
 * publisher from the container and keeps the part's planes as things to publish. Publishing is
 * explicit: a new part's publisher has no children until Append is called, and it then lists,
 * filters and visits them in the order they were added. Publishers may hold other publishers,
 * including those of another document, as long as no loop arises.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekContainer.h"
#include "VekILiteralsRoot.h"
#include "VekIPrtPart.h"
#include "VekPartStandIn.h"

namespace {

// Records the children it visits; fails on the ones it is told to.
class TstVisitor : public VekImplements<VekBaseObject, VekIParmVisitor> {
public:
    const VekMetaClass* GetMetaObject() const override { return VekBaseObject::MetaObject(); }
    HRESULT Visit(VekBaseUnknown* child) override {
        visited.push_back(child->GetImpl());
        // The child is recorded before the test, so the size is the number of this call counted
        // from 1. With failAt 2 the second call fails and the third answers S_OK again; with 0 no
        // call fails.
        return visited.size() == failAt ? failure : S_OK;
    }
    std::vector<VekBaseUnknown*> visited;
    std::size_t failAt = 0;
    HRESULT failure = E_FAIL;
};

// Asks the document's part container for an interface, as the layout's container extensions do.
template <class I>
VekVar<I> FromPartContainer(VekDocument* doc, const VekIID& iid) {
    VekContainer* container = doc->FindContainer(VekDocument::PartContainerType);
    VekVar<I> out;
    if (container == nullptr || FAILED(container->QueryInterface(iid, VekOut(out)))) return nullptr;
    return out;
}

class LiteralsRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(VekPartStandIn::CreatePart("Bracket", doc_, part_), S_OK);
        root_ = FromPartContainer<VekILiteralsRoot>(doc_.get(), IID_VekILiteralsRoot);
        ASSERT_TRUE(root_);
        publisher_ = root_->GetLiteralsPublisher();
        ASSERT_TRUE(publisher_);
        VekListValVekISpecObject_var planes;
        ASSERT_EQ(VekIPrtPart_var(part_)->ListPlanes(planes), S_OK);
        for (const auto& p : planes) planes_.push_back(p);
        VekAssertionLog::Instance().Clear();
    }
    VekVar<VekDocument> doc_;
    VekISpecObject_var part_;
    VekILiteralsRoot_var root_;
    VekIParmPublisher_var publisher_;
    std::vector<VekISpecObject_var> planes_;
};

TEST_F(LiteralsRootTest, RootOfThePartContainerNamesThePartAndGivesOnePublisherOfTheContainer) {
    EXPECT_EQ(root_->GetRootIdentifier(), "Bracket");
    // Raw pointers are compared here because both handles are of the same interface type; the
    // owner below is reached through another type and is compared through GetImpl.
    VekIParmPublisher_var again =
        FromPartContainer<VekILiteralsRoot>(doc_.get(), IID_VekILiteralsRoot)->GetLiteralsPublisher();
    EXPECT_EQ(again.get(), publisher_.get());
    EXPECT_EQ(FromPartContainer<VekIParmPublisher>(doc_.get(), IID_VekIParmPublisher).get(), publisher_.get());
    VekBaseUnknown_var owner = publisher_->GetContainer();
    EXPECT_EQ(owner->GetImpl(), doc_->FindContainer(VekDocument::PartContainerType)->GetImpl());
    EXPECT_TRUE(publisher_->AllowUserAppend());
    VekListValVekBaseUnknown_var none;
    ASSERT_EQ(publisher_->GetDirectChildren(nullptr, none), S_OK);
    EXPECT_EQ(none.Size(), 0);
}

TEST_F(LiteralsRootTest, RootIdentifierFollowsThePartFeatureName) {
    ASSERT_EQ(part_->SetName("Renamed"), S_OK);
    // root_ was fetched in SetUp before the rename, so the identifier has to be read at the call
    // and not kept from then.
    EXPECT_EQ(root_->GetRootIdentifier(), "Renamed");
}

TEST_F(LiteralsRootTest, PublishingKeepsOrderOnceEachAndRemovesOnRequest) {
    EXPECT_EQ(publisher_->Append(planes_[0].get()), S_OK);
    EXPECT_EQ(publisher_->Append(planes_[1].get()), S_OK);
    // A repeated Append answers S_FALSE and leaves the order alone; RemoveChild does likewise for
    // a child that is no longer there. Neither is logged as an error.
    EXPECT_EQ(publisher_->Append(planes_[0].get()), S_FALSE);
    VekListValVekBaseUnknown_var children;
    ASSERT_EQ(publisher_->GetDirectChildren("", children), S_OK);
    ASSERT_EQ(children.Size(), 2);
    EXPECT_EQ(children[1]->GetImpl(), planes_[0]->GetImpl());
    EXPECT_EQ(children[2]->GetImpl(), planes_[1]->GetImpl());

    EXPECT_EQ(publisher_->RemoveChild(planes_[0].get()), S_OK);
    EXPECT_EQ(publisher_->RemoveChild(planes_[0].get()), S_FALSE);
    children.RemoveAll();
    ASSERT_EQ(publisher_->GetDirectChildren(nullptr, children), S_OK);
    ASSERT_EQ(children.Size(), 1);
    EXPECT_EQ(children[1]->GetImpl(), planes_[1]->GetImpl());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST_F(LiteralsRootTest, ChildrenAreFilteredByTheInterfaceNamed) {
    VekListValVekISpecObject_var bodies;
    ASSERT_EQ(VekIPrtPart_var(part_)->ListBodies(bodies), S_OK);
    ASSERT_EQ(publisher_->Append(planes_[2].get()), S_OK);
    ASSERT_EQ(publisher_->Append(bodies[1].get()), S_OK);
    struct Case {
        const char* itf;
        std::vector<VekBaseUnknown*> expected;
    };
    // An interface that no child answers to is no error: the part itself was not published, so
    // VekIPrtPart gives S_OK and an empty list.
    const Case cases[] = {
        {"VekIMfPlane", {planes_[2]->GetImpl()}},
        {"VekIBasicTool", {bodies[1]->GetImpl()}},
        {"VekISpecObject", {planes_[2]->GetImpl(), bodies[1]->GetImpl()}},
        {"VekIPrtPart", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itf);
        VekListValVekBaseUnknown_var found;
        ASSERT_EQ(publisher_->GetDirectChildren(c.itf, found), S_OK);
        ASSERT_EQ(found.Size(), static_cast<int>(c.expected.size()));
        for (int i = 1; i <= found.Size(); ++i) EXPECT_EQ(found[i]->GetImpl(), c.expected[i - 1]);
    }
}

TEST_F(LiteralsRootTest, AllChildrenReachPublishedPublishersOnceAndNeverACycle) {
    VekVar<VekDocument> otherDoc;
    VekISpecObject_var otherPart;
    ASSERT_EQ(VekPartStandIn::CreatePart("Other", otherDoc, otherPart), S_OK);
    VekIParmPublisher_var other =
        FromPartContainer<VekILiteralsRoot>(otherDoc.get(), IID_VekILiteralsRoot)->GetLiteralsPublisher();
    ASSERT_EQ(other->Append(otherPart.get()), S_OK);
    // The plane is published in both places, once here and once in publisher_, to show that the
    // walk lists it a single time.
    ASSERT_EQ(other->Append(planes_[0].get()), S_OK);

    ASSERT_EQ(publisher_->Append(planes_[0].get()), S_OK);
    ASSERT_EQ(publisher_->Append(other.get()), S_OK);
    VekListValVekBaseUnknown_var all;
    ASSERT_EQ(publisher_->GetAllChildren(nullptr, all), S_OK);
    ASSERT_EQ(all.Size(), 3);  // the plane once, the other publisher, the other part
    EXPECT_EQ(all[1]->GetImpl(), planes_[0]->GetImpl());
    EXPECT_EQ(all[2]->GetImpl(), other->GetImpl());
    EXPECT_EQ(all[3]->GetImpl(), otherPart->GetImpl());
    VekListValVekBaseUnknown_var parts;
    // The filter decides what is listed, not where the walk goes: the other publisher is left out
    // of the result, yet the part below it is found.
    ASSERT_EQ(publisher_->GetAllChildren("VekIPrtPart", parts), S_OK);
    ASSERT_EQ(parts.Size(), 1);
    EXPECT_EQ(parts[1]->GetImpl(), otherPart->GetImpl());

    // Publishers never hold each other, nor themselves.
    EXPECT_EQ(other->Append(publisher_.get()), E_INVALIDARG);
    EXPECT_EQ(publisher_->Append(publisher_.get()), E_INVALIDARG);
    // publisher_ holds other already, so taking it into other would close a loop; that and
    // publishing itself are refused with different messages.
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "Publishers would publish each other"), 1);
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "A publisher cannot publish itself"), 1);
}

TEST_F(LiteralsRootTest, VisitGoesOverEveryChildAndAnswersTheFirstFailure) {
    for (const auto& p : planes_) ASSERT_EQ(publisher_->Append(p.get()), S_OK);
    auto visitor = VekVar<TstVisitor>::Adopt(new TstVisitor());
    EXPECT_EQ(publisher_->VisitChildren(visitor.get(), 0), S_OK);
    ASSERT_EQ(visitor->visited.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(visitor->visited[i], planes_[i]->GetImpl());

    // Needed because failAt is compared with the size: without it the next calls would count 4, 5
    // and 6 and never reach 2.
    visitor->visited.clear();
    visitor->failAt = 2;
    visitor->failure = E_ACCESSDENIED;
    EXPECT_EQ(publisher_->VisitChildren(visitor.get(), 1), E_ACCESSDENIED);
    EXPECT_EQ(visitor->visited.size(), 3u);  // goes on after the failure
}

TEST_F(LiteralsRootTest, BadInputAnswersAStatusAndLogs) {
    VekListValVekBaseUnknown_var out;
    struct Case {
        const char* what;
        HRESULT got;
        const char* check;
        const char* message;
    };
    // The calls run while the table is being filled, and a braced list is evaluated from left to
    // right. Record i therefore belongs to row i, which the loop relies on; a row added here must
    // leave exactly one record.
    const Case cases[] = {
        {"append null", publisher_->Append(nullptr), "ON POINTER ", ""},
        {"remove null", publisher_->RemoveChild(nullptr), "ON POINTER ", ""},
        {"visit null", publisher_->VisitChildren(nullptr, 1), "ON POINTER ", ""},
        {"unknown interface", publisher_->GetDirectChildren("VekINoSuchThing", out), "", "Unknown interface name"},
        {"not an interface", publisher_->GetAllChildren("VekPrtContainerExt", out), "", "Unknown interface name"},
    };
    ASSERT_EQ(VekAssertionLog::Instance().Records().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(cases[i].got, E_INVALIDARG);
        EXPECT_EQ(VekAssertionLog::Instance().Records()[i].check, cases[i].check);
        EXPECT_EQ(VekAssertionLog::Instance().Records()[i].message, cases[i].message);
    }
    EXPECT_EQ(out.Size(), 0);
}

TEST(LiteralsRootAloneTest, ContainerWithoutReferenceHasAnEmptyIdentifierAndStillPublishes) {
    // Creates the document without a part, so the container exists but has nothing to name.
    VekVar<VekDocument> doc = VekDocument::Create("Part");
    auto root = FromPartContainer<VekILiteralsRoot>(doc.get(), IID_VekILiteralsRoot);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetRootIdentifier(), "");
    EXPECT_TRUE(root->GetLiteralsPublisher());
}

}  // namespace
