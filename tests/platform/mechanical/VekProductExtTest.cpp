/*
 * Checks product documents: where the root product is kept, how child products are added and
 * listed, and what undo, redo and null input do. The fixture makes a document through
 * CreateProduct and reaches the root as VekIProduct, on which the tests then call AddProduct and
 * ListChildren. AddProduct hands back a raw pointer, which the tests pass to Adopt so that a
 * handle looks after it.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekContainer.h"
#include "VekILiteralsRoot.h"
#include "VekIProduct.h"
#include "VekIPrtContainer.h"
#include "VekPartStandIn.h"
#include "VekSpecObjServices.h"

namespace {

class ProductTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(VekPartStandIn::CreateProduct("Assembly", doc_, root_), S_OK);
        product_ = root_;
        ASSERT_TRUE(product_);
        VekAssertionLog::Instance().Clear();
    }
    VekVar<VekDocument> doc_;
    VekISpecObject_var root_;
    VekIProduct_var product_;
};

TEST_F(ProductTest, ProductDocumentKeepsItsRootProductWhereTheLayoutLooksForIt) {
    EXPECT_EQ(doc_->GetKind(), "Product");
    // The root product sits in the container type named for parts, so finding this container says
    // nothing about there being a part.
    VekContainer* container = doc_->FindContainer(VekDocument::PartContainerType);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->ContainsMember(root_->GetImpl()));
    VekBaseObject* impl = VekBaseObject::FromUnknown(root_.get());
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(impl->GetLookupType(), VekFindLateType("ASMPRODUCT"));
    EXPECT_EQ(product_->GetPartNumber(), "Assembly");
    EXPECT_TRUE(VekPrdIsItARootProduct(product_.get()));
    // No part behind it: the container names the product as its literals' root.
    VekISpecObject_var part;
    EXPECT_EQ(VekIPrtContainer_var(static_cast<VekIContainer*>(container))->GetPart(part), E_FAIL);
    EXPECT_EQ(VekILiteralsRoot_var(static_cast<VekIContainer*>(container))->GetRootIdentifier(), "Assembly");
}

TEST_F(ProductTest, ChildProductsAreHeldInOrderAndAreNotRoots) {
    VekIProduct* first = nullptr;
    VekIProduct* second = nullptr;
    ASSERT_EQ(product_->AddProduct("Wheel", &first), S_OK);
    ASSERT_EQ(product_->AddProduct("Axle", &second), S_OK);
    auto a = VekIProduct_var::Adopt(first);
    auto b = VekIProduct_var::Adopt(second);
    VekListValVekBaseUnknown_var children;
    ASSERT_EQ(product_->ListChildren(children), S_OK);
    ASSERT_EQ(children.Size(), 2);
    EXPECT_EQ(children[1]->GetImpl(), a->GetImpl());
    EXPECT_EQ(children[2]->GetImpl(), b->GetImpl());
    EXPECT_EQ(a->GetPartNumber(), "Wheel");
    EXPECT_FALSE(VekPrdIsItARootProduct(a.get()));
    VekIProduct_var father;
    ASSERT_EQ(a->GetFatherProduct(father), S_OK);
    EXPECT_EQ(father->GetImpl(), product_->GetImpl());
    // S_FALSE is a success code, so a SUCCEEDED test would let it through; the handle, which held
    // the assembly a moment ago, has to be empty for a root.
    ASSERT_EQ(product_->GetFatherProduct(father), S_FALSE);
    EXPECT_FALSE(father);
}

TEST_F(ProductTest, UndoOfAChildTakesItAwayAndRedoBringsItBack) {
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    VekIProduct* made = nullptr;
    ASSERT_EQ(product_->AddProduct("Wheel", &made), S_OK);
    auto child = VekIProduct_var::Adopt(made);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    VekListValVekBaseUnknown_var children;
    ASSERT_EQ(product_->ListChildren(children), S_OK);
    EXPECT_EQ(children.Size(), 0);
    // The handle keeps the undone child, which now answers as null and must not pass for a root
    // although it has left its father.
    EXPECT_TRUE(child->IsNull());
    EXPECT_FALSE(VekPrdIsItARootProduct(child.get()));
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    ASSERT_EQ(product_->ListChildren(children), S_OK);
    ASSERT_EQ(children.Size(), 1);
    EXPECT_EQ(children[1]->GetImpl(), child->GetImpl());
}

TEST_F(ProductTest, BadInputAnswersAStatusAndLogs) {
    EXPECT_FALSE(VekPrdIsItARootProduct(nullptr));
    EXPECT_EQ(product_->AddProduct("Lost", nullptr), E_INVALIDARG);
    // SetUp cleared the log, so both null calls together left one record under this check.
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", ""), 1);
    VekListValVekBaseUnknown_var children;
    ASSERT_EQ(product_->ListChildren(children), S_OK);
    // The refused call must not leave a child that nobody was given a pointer to.
    EXPECT_EQ(children.Size(), 0);
}

}  // namespace
