#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekIRedrawEvent.h"
#include "VekOsmSUHandler.h"
#include "VekRedrawRecorder.h"
#include "VekSpecCatalog.h"

namespace {

class RedrawRecorderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("RedrawTest.feat", "type RdwTstItem\nstartup RdwTstItem RdwTstItem\n"),
                  nullptr)
            << VekSpecCatalog::LastError();
    }
    void SetUp() override {
        doc_ = VekDocument::Create("Part");
        VekRedrawRecorder::Instance().Clear();
        VekAssertionLog::Instance().Clear();
    }
    void TearDown() override { VekRedrawRecorder::Instance().Clear(); }

    VekISpecObject_var Make(const char* name) {
        VekISpecObject_var out;
        EXPECT_EQ(VekOsmSUHandler("RdwTstItem", "", "RedrawTest.feat")
                      .Instanciate(out, static_cast<VekIContainer*>(doc_->FindContainer("VekPrtCont")), name),
                  S_OK);
        return out;
    }

    VekVar<VekDocument> doc_;
};

TEST_F(RedrawRecorderTest, EveryFeatureRedrawsIntoTheRecorderInOrder) {
    VekISpecObject_var a = Make("A");
    VekISpecObject_var b = Make("B");
    VekIRedrawEvent_var redrawA(a.get());
    VekIRedrawEvent_var redrawB(b.get());
    ASSERT_TRUE(redrawA);
    ASSERT_TRUE(redrawB);

    EXPECT_EQ(redrawA->Redraw(), S_OK);
    EXPECT_EQ(redrawB->Redraw(), S_OK);
    EXPECT_EQ(redrawA->Redraw(), S_OK);

    const VekRedrawRecorder& recorder = VekRedrawRecorder::Instance();
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(recorder.CountFor(a.get()), 2);
    EXPECT_EQ(recorder.CountFor(redrawB.get()), 1);  // any interface of the object
    EXPECT_EQ(recorder.CountFor(nullptr), 0);
    EXPECT_TRUE(VekIsEqual(recorder.Requests()[1].object.Peek(), b.get()));

    VekRedrawRecorder::Instance().Clear();
    EXPECT_TRUE(recorder.Requests().empty());
    EXPECT_EQ(recorder.CountFor(a.get()), 0);
}

TEST_F(RedrawRecorderTest, NullIsRefusedAndAGoneObjectNoLongerCounts) {
    EXPECT_EQ(VekRedrawRecorder::Instance().Record(nullptr), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", ""), 1);
    EXPECT_TRUE(VekRedrawRecorder::Instance().Requests().empty());

    VekISpecObject_var gone = Make("G");
    VekIRedrawEvent_var(gone.get())->Redraw();
    gone = nullptr;
    doc_ = nullptr;
    ASSERT_EQ(VekRedrawRecorder::Instance().Requests().size(), 1u);
    EXPECT_FALSE(VekRedrawRecorder::Instance().Requests()[0].object.IsAlive());
    EXPECT_EQ(VekRedrawRecorder::Instance().Names(), std::vector<std::string>{"G"});
}

}  // namespace
