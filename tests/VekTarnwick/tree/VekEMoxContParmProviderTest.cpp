/*
 * Checks how a layout container answers the interfaces its part offers through it. The main tests
 * drive AppendProvidedObjects: the provider takes an interface name, a list and the asking object,
 * finds the layout's root and appends that root's interface to the list. Return codes are checked
 * together with the assertion log, so the log has to be cleared before each call whose records are
 * counted. The last two tests build their own part and cover the literals root and the layout
 * proxy.
 */
#include <gtest/gtest.h>

#include "VekContainer.h"
#include "VekDftModelToolbox.h"
#include "VekILiteralsRoot.h"
#include "VekINavigateFilter.h"
#include "VekIParmProvider.h"
#include "VekIProduct.h"
#include "VekISpecAttrAccess.h"
#include "VekIZandorProxyType.h"
#include "VekIZandorRemove.h"
#include "VekLayoutTestPart.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekWeakRef.h"

using namespace layout_test;

namespace {

// Gives each test a part with a layout container and one root, plus the container seen through its
// provider interface. Tests that need a second root make it themselves, after the provider has met
// the first.
class EMoxContParmProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        container_ = part_.MakeLayoutContainer();
        root_ = part_.MakeRoot(RootType, "Layout");
        // The assignment asks the container for another of its interfaces, and the handle stays
        // null if the container does not implement it, hence the check that follows.
        provider_ = container_;
        ASSERT_TRUE(provider_);
        // Building the part may leave records behind; from here the log holds just what a test
        // causes.
        VekAssertionLog::Instance().Clear();
    }
    Part part_;
    VekIContainer_var container_;
    VekIDrawing_var root_;
    VekIParmProvider_var provider_;
};

// The answer depends on who asks. The part feature and the root product get one object. A product
// below the root is turned down silently, while an unrelated object is turned down with a logged
// message.
TEST_F(EMoxContParmProviderTest, AskedByThePartOrTheRootProductItAppendsTheRootsInterface) {
    VekVar<VekDocument> productDoc;
    VekISpecObject_var rootProduct;
    ASSERT_EQ(VekPartStandIn::CreateProduct("Root", productDoc, rootProduct), S_OK);
    VekIProduct* rawSub = nullptr;
    ASSERT_EQ(VekIProduct_var(rootProduct)->AddProduct("Sub", &rawSub), S_OK);
    // AddProduct hands its reference out through a raw pointer. Adopt takes that reference over,
    // so the handle releases it once.
    VekIProduct_var sub = VekIProduct_var::Adopt(rawSub);
    // Guards the third row below: if this product counted as a root, that row would merely repeat
    // the second.
    ASSERT_FALSE(VekPrdIsItARootProduct(sub.get()));
    struct Case {
        const char* asker;
        VekBaseUnknown* object;
        HRESULT answer;
        int appended;
        const char* message;  // logged with the empty kind; null: nothing logged
    };
    // The rows borrow their objects, so the handles above must live until the loop is over.
    const Case cases[] = {
        {"mechanical part", part_.PartFeature(), S_OK, 1, nullptr},
        {"root product", rootProduct.get(), S_OK, 1, nullptr},
        {"product below the root", sub.get(), E_FAIL, 0, nullptr},
        {"any other object", root_.get(), E_FAIL, 0, "iObj is not available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asker);
        VekAssertionLog::Instance().Clear();
        // A new list for each row makes its size the number of objects this one call appended.
        VekListValVekBaseUnknown_var list;
        EXPECT_EQ(provider_->AppendProvidedObjects("VekIZandorRemove", &list, c.object), c.answer);
        // Fatal on a mismatch, because list[1] is read next and would not exist in an empty list.
        // These lists count from 1.
        ASSERT_EQ(list.Size(), c.appended);
        if (c.appended) {
            // The root's own implementation of the interface named.
            VekIZandorRemove_var expected(root_);
            // Compares interface pointers, not just objects: the entry must be the very pointer
            // the root gives for VekIZandorRemove.
            EXPECT_EQ(list[1].get(), static_cast<VekBaseUnknown*>(expected.get()));
        }
        // The total and the count by text work together: for the last row one record exists and it
        // is the expected one, while the other three rows leave the log empty.
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(VekTestPart::LogCount("", c.message), 1);
        }
    }
    // The product handles are let go before their document is closed.
    sub = nullptr;
    rootProduct = nullptr;
    productDoc->Close();
}

// A null argument fails a pointer check, which is logged and answered with E_UNEXPECTED. An
// interface the root cannot give is an ordinary E_FAIL without a record. In each case the list
// stays empty.
TEST_F(EMoxContParmProviderTest, RefusalsAndFailedChecks) {
    VekListValVekBaseUnknown_var list;
    struct Case {
        const char* what;
        const char* name;
        // A pointer, so that a row can pass no list at all.
        VekListValVekBaseUnknown_var* list;
        VekBaseUnknown* object;
        HRESULT answer;
        // Null means that the call must log nothing; otherwise check and message together select
        // the one expected record.
        const char* check;
        const char* message;
    };
    // The rows share one list. That works because each must leave it empty, and a stray entry
    // would also fail the rows after it. The last two rows get the same answer, so a caller cannot
    // tell a known interface the root lacks from a name nobody knows.
    const Case cases[] = {
        {"null object", "VekIDrawing", &list, nullptr, E_UNEXPECTED, "ON POINTER ", ""},
        {"null list", "VekIDrawing", nullptr, part_.PartFeature(), E_UNEXPECTED, "ON POINTER ", ""},
        {"interface the root lacks", "VekISheet", &list, part_.PartFeature(), E_FAIL, nullptr, nullptr},
        {"unknown interface", "NoSuchInterface", &list, part_.PartFeature(), E_FAIL, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(provider_->AppendProvidedObjects(c.name, c.list, c.object), c.answer);
        EXPECT_TRUE(list.IsEmpty());
        if (c.check) {
            EXPECT_EQ(VekTestPart::LogCount(c.check, c.message), 1);
        } else {
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        }
    }
}

TEST_F(EMoxContParmProviderTest, RemembersTheRootWithoutKeepingItAlive) {
    VekListValVekBaseUnknown_var list;
    // Must run while there is a single root: this request is what makes the provider remember
    // root_.
    ASSERT_EQ(provider_->AppendProvidedObjects("VekIDrawing", &list, part_.PartFeature()), S_OK);
    // Emptied between requests because the provider appends: list[1] would otherwise still be the
    // earlier answer. The entries are also handles that would keep the root alive further down.
    list.RemoveAll();
    // The drawing lookup would now answer either root; the provider does not search while the first lives.
    VekIDrawing_var second = part_.MakeRoot(RootType, "Second");
    ASSERT_EQ(provider_->AppendProvidedObjects("VekIDrawing", &list, part_.PartFeature()), S_OK);
    EXPECT_TRUE(VekIsEqual(list[1].get(), root_.get()));
    list.RemoveAll();
    // The provider's memory does not keep the first root alive; once it is gone the provider searches again.
    VekBaseUnknown_WR watch = root_.get();
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(root_.get()), S_OK);
    // With the list empty, this is the test's last strong handle on the first root. The weak
    // reference can then show that the provider holds none either.
    root_ = nullptr;
    ASSERT_FALSE(watch.IsAlive());
    ASSERT_EQ(provider_->AppendProvidedObjects("VekIDrawing", &list, part_.PartFeature()), S_OK);
    EXPECT_TRUE(VekIsEqual(list[1].get(), second.get()));
    list.RemoveAll();
}

// Here the deletions are committed transactions that can be undone, and the test keeps its
// handles. The deleted root therefore still exists as an object, so the provider cannot go by
// lifetime alone and must notice that the root has become null.
TEST_F(EMoxContParmProviderTest, ADeletedRootIsGoneEvenWhileItsUndoKeepsIt) {
    VekListValVekBaseUnknown_var list;
    ASSERT_EQ(provider_->AppendProvidedObjects("VekIDrawing", &list, part_.PartFeature()), S_OK);
    list.RemoveAll();
    VekIDrawing_var second = part_.MakeRoot(RootType, "Second");
    struct Step {
        const char* what;
        VekIDrawing* deleted;
        HRESULT answer;
        VekIDrawing* answered;  // null: nothing appended, "NULL handler" logged
    };
    // The order matters: the first step leaves second as the only root, and the second step
    // removes that one too, so the same request goes from S_OK to E_UNEXPECTED.
    const Step steps[] = {
        {"the remembered root deleted: the other root is found", root_.get(), S_OK, second.get()},
        {"the last root deleted: as for a part without a layout", second.get(), E_UNEXPECTED, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_EQ(part_.Open(), S_OK);
        ASSERT_EQ(VekDftModelToolbox::DeleteSpec(step.deleted), S_OK);
        ASSERT_EQ(part_.Commit(), S_OK);
        // The pointer is still valid after the commit, but the object behind it reports itself as
        // null.
        ASSERT_TRUE(step.deleted->IsNull());
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(provider_->AppendProvidedObjects("VekIDrawing", &list, part_.PartFeature()), step.answer);
        if (step.answered) {
            ASSERT_EQ(list.Size(), 1);
            EXPECT_TRUE(VekIsEqual(list[1].get(), step.answered));
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        } else {
            EXPECT_TRUE(list.IsEmpty());
            EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", "NULL handler"), 1);
        }
        list.RemoveAll();
    }
    // Undone, the deletion brings a root back: it is found again.
    ASSERT_EQ(part_.Undo(), S_OK);
    ASSERT_EQ(provider_->AppendProvidedObjects("VekIDrawing", &list, part_.PartFeature()), S_OK);
    EXPECT_TRUE(VekIsEqual(list[1].get(), second.get()));
}

TEST(EMoxContLiteralsRootTest, DelegatesToThePartContainerOrAnswersNoDelegate) {
    Part part;
    VekIContainer_var container = part.MakeLayoutContainer();
    VekILiteralsRoot_var literals(container);
    ASSERT_TRUE(literals);
    // Rules out a comparison of two nulls in the next check.
    ASSERT_NE(part.PartPublisher(), nullptr);
    EXPECT_EQ(literals->GetLiteralsPublisher().get(), part.PartPublisher());
    EXPECT_EQ(literals->GetRootIdentifier(), "Part1");
    // A layout container in a document without a part container has no delegate.
    VekVar<VekDocument> other = VekDocument::Create("Drawing");
    VekIContainer_var loneContainer;
    ASSERT_EQ(other->CreateContainer("VekMoxCont", "VekMoxCont", VekOut<VekContainer>(loneContainer)), S_OK);
    VekILiteralsRoot_var orphan(loneContainer);
    // The interface is there even without a delegate. Its absence shows only in the answers, a
    // null publisher and the text "NO_Delegate", and nothing is logged.
    ASSERT_TRUE(orphan);
    VekAssertionLog::Instance().Clear();
    EXPECT_FALSE(orphan->GetLiteralsPublisher());
    EXPECT_EQ(orphan->GetRootIdentifier(), "NO_Delegate");
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    // Both handles lead into the other document and are dropped before it closes.
    loneContainer = nullptr;
    orphan = nullptr;
    other->Close();
}

TEST(LayoutProxyTest, MarkedAsLayoutProxyAndHiddenFromNavigation) {
    Part part;
    part.MakeLayoutContainer();
    VekIDrawing_var root = part.MakeRoot(RootType, "Layout");
    ASSERT_EQ(VekMoxDataToolbox::CreateLayoutProxy(root.get(), part.PartFeature()), S_OK);
    VekISpecObject* raw = nullptr;
    ASSERT_EQ(VekMoxDataToolbox::GetLayoutProxy(part.PartFeature(), &raw), S_OK);
    // Takes over the reference returned through raw.
    VekISpecObject_var proxy = VekISpecObject_var::Adopt(raw);
    EXPECT_TRUE(VekIZandorProxyType_var(proxy));
    // The proxy's list of faces' B-rep features, declared by the host's type.
    VekISpecAttrAccess_var access(proxy);
    VekISpecAttrKey_var list = VekISpecAttrKey_var::Adopt(access->GetAttrKey("FBRepList"));
    EXPECT_TRUE(list && access->HasAttribute(list.get()));
    VekINavigateFilter_var filter(proxy);
    ASSERT_TRUE(filter);
    // The filter turns down the proxy itself, the root and even null, so its answer does not hang
    // on the node passed. The casts give the braced list a single element type.
    for (VekBaseUnknown* node : {static_cast<VekBaseUnknown*>(proxy.get()), static_cast<VekBaseUnknown*>(root.get()),
                                 static_cast<VekBaseUnknown*>(nullptr)})
        EXPECT_FALSE(filter->Evaluate(node));
    // Neither is answered by other features.
    EXPECT_FALSE(VekIZandorProxyType_var(root));
    EXPECT_FALSE(VekINavigateFilter_var(part.PartFeature()));
}

}  // namespace
