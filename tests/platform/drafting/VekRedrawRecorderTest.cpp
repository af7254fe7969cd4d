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
    void TearDown() override {
        VekRedrawRecorder::Instance().SetCapacity(VekRedrawRecorder::DefaultCapacity);
        VekRedrawRecorder::Instance().Clear();
    }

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

TEST_F(RedrawRecorderTest, KeepsTheNewestThousandAndCountsThemAll) {
    VekRedrawRecorder& recorder = VekRedrawRecorder::Instance();
    EXPECT_EQ(recorder.Capacity(), 1000u);
    VekISpecObject_var first = Make("First");
    VekISpecObject_var other = Make("Other");
    VekISpecObject_var last = Make("Last");
    ASSERT_EQ(recorder.Record(first.get()), S_OK);
    for (int i = 0; i < 1003; ++i) ASSERT_EQ(recorder.Record(other.get()), S_OK);
    ASSERT_EQ(recorder.Record(last.get()), S_OK);

    EXPECT_EQ(recorder.TotalCount(), 1005u);
    ASSERT_EQ(recorder.Requests().size(), 1000u);
    EXPECT_EQ(recorder.CountFor(first.get()), 0) << "the oldest requests go first";
    EXPECT_EQ(recorder.CountFor(other.get()), 999);
    EXPECT_TRUE(VekIsEqual(recorder.Requests().back().object.Peek(), last.get()));
    EXPECT_EQ(recorder.Names().size(), 1000u);

    // A smaller bound drops the oldest of the kept requests and keeps the count.
    recorder.SetCapacity(2);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"Other", "Last"}));
    EXPECT_EQ(recorder.TotalCount(), 1005u);
    ASSERT_EQ(recorder.Record(first.get()), S_OK);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"Last", "First"}));
    EXPECT_EQ(recorder.TotalCount(), 1006u);

    recorder.Clear();
    EXPECT_EQ(recorder.TotalCount(), 0u);
    EXPECT_TRUE(recorder.Requests().empty());
}

}  // namespace
