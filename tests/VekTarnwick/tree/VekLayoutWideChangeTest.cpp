// A change that reaches every view of a layout at once: a plane that the sketch of every view lies on, and that
// every view imports an arc of, moves. Undo and redo of it restore every node's status, each node asking for its
// redraw once the step is over: after an undo in the reverse order of the change, after a redo in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "VekIDrwUpdateObservable.h"
#include "VekISketch.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekTestLayout.h"

namespace {

constexpr int ViewsPerSheet = 20;  // a sheet node of more dependencies than a short list holds

class WideChangeTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        plane_ = AddPlane("Common");
        ASSERT_TRUE(plane_);
        VekISpecObject_var second;
        ASSERT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(Layout().get(), "A3", IID_VekISpecObject,
                                                             VekOut<VekBaseUnknown>(second)),
                  S_OK);
        sheets_ = {VekBaseUnknown_var(FirstSheet().get()), VekBaseUnknown_var(second.get())};
        Label(Layout().get(), "L");
        for (std::size_t s = 0; s < sheets_.size(); ++s) {
            Label(sheets_[s].get(), "S" + std::to_string(s + 1));
            for (int v = 1; v <= ViewsPerSheet; ++v) {
                VekISpecObject_var view = PlaceViewOn(sheets_[s], 2, 10.0 * v, 0.0);
                ASSERT_TRUE(view);
                ASSERT_EQ(VekISketch_var(view)->AttachToPlane(plane_.get()), S_OK);
                ASSERT_TRUE(ImportArc(view, plane_));
                Label(view.get(), "S" + std::to_string(s + 1) + "V" + std::to_string(v));
                views_.push_back(view);
            }
        }
        ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
        ASSERT_EQ(Statuses(), Every(1));
        ClearRecords();
    }
    void TearDown() override {
        views_.clear();
        sheets_.clear();
        plane_ = nullptr;
    }

    void Label(VekBaseUnknown* object, const std::string& label) { labels_[object->GetImpl()] = label; }
    // The status of the layout, each sheet and each placed view, in that order, as 0 and 1.
    std::string Statuses() {
        std::string s = Status(Layout().get());
        for (const auto& sheet : sheets_) s += Status(sheet.get());
        for (const auto& view : views_) s += Status(view.get());
        return s;
    }
    static std::string Status(VekBaseUnknown* node) {
        VekIDrwUpdateObservable_var observable(node);
        return observable ? (observable->IsUpToDate() ? "1" : "0") : "?";
    }
    std::string Every(int status) const {
        return std::string(1 + sheets_.size() + views_.size(), static_cast<char>('0' + status));
    }
    // The redraws asked for since the last clear, by label ("?" for an object not labelled).
    std::vector<std::string> RedrawLabels() {
        std::vector<std::string> out;
        for (VekBaseUnknown* object : RedrawnObjects()) {
            auto it = labels_.find(object);
            out.push_back(it == labels_.end() ? "?" : it->second);
        }
        ClearRecorders();
        return out;
    }
    // The order in which the nodes went out of date during the move: a view first, then (for the first view of
    // a sheet) its sheet, then (for the first sheet) the layout. Each asks for its redraw after those that depend
    // on it, so the move's own redraws come layout, sheet, view.
    std::vector<std::string> OrderOfChange() const {
        std::vector<std::string> order;
        for (std::size_t s = 1; s <= sheets_.size(); ++s) {
            for (int v = 1; v <= ViewsPerSheet; ++v) {
                order.push_back("S" + std::to_string(s) + "V" + std::to_string(v));
                if (v == 1) order.push_back("S" + std::to_string(s));
                if (v == 1 && s == 1) order.push_back("L");
            }
        }
        return order;
    }

    VekISpecObject_var plane_;
    std::vector<VekBaseUnknown_var> sheets_;
    std::vector<VekISpecObject_var> views_;
    std::map<VekBaseUnknown*, std::string> labels_;
};

TEST_F(WideChangeTest, UndoAndRedoRestoreEveryStatusAndAskForEachRedrawOnceInOrder) {
    ASSERT_EQ(Open("Move"), S_OK);
    ASSERT_EQ(MovePlane(plane_, 5.0), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(Statuses(), Every(0));
    // The move's own requests: within one chain the nodes that depend ask first, so layout, sheet, view.
    std::vector<std::string> moved;
    for (std::size_t s = 1; s <= sheets_.size(); ++s) {
        if (s == 1) moved.push_back("L");
        moved.push_back("S" + std::to_string(s));
        for (int v = 1; v <= ViewsPerSheet; ++v) moved.push_back("S" + std::to_string(s) + "V" + std::to_string(v));
    }
    EXPECT_EQ(RedrawLabels(), moved);

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Statuses(), Every(1));
    std::vector<std::string> reversed = OrderOfChange();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(RedrawLabels(), reversed);

    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Statuses(), Every(0));
    EXPECT_EQ(RedrawLabels(), OrderOfChange());

    // A second round gives the same answers: nothing of the first one lingers.
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Statuses(), Every(1));
    EXPECT_EQ(RedrawLabels(), reversed);
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(RedrawLabels(), OrderOfChange());

    // The update after the redone move brings every node back.
    ASSERT_EQ(Open("Update"), S_OK);
    EXPECT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(Statuses(), Every(1));
}

}  // namespace
