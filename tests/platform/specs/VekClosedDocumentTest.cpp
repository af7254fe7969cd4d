// A closed document has no model any more: the transaction services refuse it instead of making a fresh model
// behind the caller's back and answering success.
#include <gtest/gtest.h>

#include <functional>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekSpecObjServices.h"

namespace {

// Runs five transaction services through a table of lambdas, each on a fresh document that is
// closed while its transaction is still open, and expects E_UNEXPECTED with one logged check. The
// model data is compared with null before the call, after it, and again after the two queries,
// because a service that created a model on demand would leave it non-null.
TEST(ClosedDocument, TransactionsUndoAndRedoRefuseAndMakeNoFreshModel) {
    struct Case {
        const char* name;
        std::function<HRESULT(VekDocument*)> call;
    };
    const Case cases[] = {
        {"open", [](VekDocument* d) { return VekSpecObjServices::OpenTransaction(d, "late"); }},
        {"commit", [](VekDocument* d) { return VekSpecObjServices::CommitTransaction(d); }},
        {"abort", [](VekDocument* d) { return VekSpecObjServices::AbortTransaction(d); }},
        {"undo", [](VekDocument* d) { return VekSpecObjServices::Undo(d); }},
        {"redo", [](VekDocument* d) { return VekSpecObjServices::Redo(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VekVar<VekDocument> doc = VekDocument::Create("Part");
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc.get(), "first"), S_OK);
        doc->Close();
        ASSERT_TRUE(doc->IsClosed());
        ASSERT_EQ(doc->GetModelData(), nullptr);
        // Emptied after the setup steps, so the count of 1 below belongs to the call under test.
        VekAssertionLog::Instance().Clear();

        EXPECT_EQ(c.call(doc.get()), E_UNEXPECTED);
        EXPECT_EQ(VekAssertionLog::Instance().Count("", "The document is closed"), 1);
        EXPECT_EQ(doc->GetModelData(), nullptr);
        // Unlike the five calls, these queries answer null and 0.
        EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(doc.get())), nullptr);
        EXPECT_EQ(VekSpecObjServices::GetUndoCount(doc.get()), 0);
        EXPECT_EQ(doc->GetModelData(), nullptr);
    }
}

}  // namespace
