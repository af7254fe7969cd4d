#include <gtest/gtest.h>

#include "VekDfsVisuEventsToolbox.h"
#include "VekDraftingRecorder.h"
#include "VekDraftingTestModel.h"
#include "VekIModelEvents.h"

namespace {

std::string Dispatched() {
    std::string text;
    for (const auto& r : VekDraftingRecorder::Instance().Of("Redraw")) text += r.objectName + " ";
    return text;
}

TEST(ModelEvents, ANotificationTravelsUpTheChainAndStopsOnACycle) {
    VekDraftingTestModel model;
    VekISheet_var a = model.MakeSheet("A"), b = model.MakeSheet("B"), c = model.MakeSheet("C");
    VekIModelEvents_var ea(a), eb(b), ec(c);
    ASSERT_TRUE(ea && eb && ec);
    ASSERT_EQ(ea->ConnectTo(b.get()), S_OK);
    ASSERT_EQ(eb->ConnectTo(c.get()), S_OK);
    ASSERT_EQ(ea->Dispatch("Redraw"), S_OK);
    EXPECT_EQ(Dispatched(), "A B C ");

    VekDraftingRecorder::Instance().Clear();
    ASSERT_EQ(ec->ConnectTo(a.get()), S_OK);
    ASSERT_EQ(eb->Dispatch("Redraw"), S_OK);
    EXPECT_EQ(Dispatched(), "B C A ") << "each object is told once";

    EXPECT_EQ(ea->ConnectTo(a.get()), E_INVALIDARG);
    EXPECT_EQ(ea->Dispatch(nullptr), E_INVALIDARG);
    VekBaseUnknown* parent = nullptr;
    ASSERT_EQ(ea->GetConnection(&parent), S_OK);
    VekBaseUnknown_var held = VekBaseUnknown_var::Adopt(parent);
    EXPECT_TRUE(VekIsEqual(held.get(), b.get())) << "a refused connection keeps the earlier one";
}

TEST(VisuEvents, EachDispatchIsRecordedAndNullIsRefused) {
    VekDraftingTestModel model;
    VekISheet_var sheet = model.MakeSheet("S");
    VekISpecObject_var makeUp;
    VekISpecObject_var view = model.MakeView(0, makeUp, "V");
    EXPECT_EQ(VekDfsVisuEventsToolbox::DispatchCreate(makeUp.get(), sheet.get()), S_OK);
    EXPECT_EQ(VekDfsVisuEventsToolbox::DispatchModifyPositionMatrix(view.get(), makeUp.get(), 3), S_OK);
    EXPECT_EQ(VekDfsVisuEventsToolbox::DispatchModify(nullptr, IID_VekBaseUnknown), E_INVALIDARG);
    EXPECT_EQ(VekDraftingTestModel::LogCount("ON POINTER ", ""), 1);
    EXPECT_EQ(VekDraftingRecorder::Instance().Text(),
              "VisuEvents Create V.mu S\nVisuEvents ModifyPositionMatrix V V.mu 3\n");
}

}  // namespace
