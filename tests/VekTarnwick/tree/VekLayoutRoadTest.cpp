// The layout's road to its first sheet: a part gets its container, its root and its first sheet with the two fixed
// views, current, and one undo takes the whole layout back while one redo brings the same tree again.
#include <gtest/gtest.h>

#include <functional>

#include "VekDftModelToolbox.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIView.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMoxDataToolbox.h"
#include "VekSheetMoxExtTestSupport.h"
#include "VekSpecObjServices.h"
#include "VekTreeDump.h"

namespace sheet_test {
namespace {

class LayoutRoad : public LayoutFixture {
protected:
    // Hands the status back unchecked, because one test expects E_FAIL from it and the others
    // S_OK.
    HRESULT Create(const VekUnicodeString& name, VekIDrawing_var& layout) {
        return VekLayoutMoxToolbox::CreateLayoutMox(PartContainer(), name, IID_VekIDrawing,
                                                    VekOut<VekBaseUnknown>(layout));
    }
    bool HasLayoutContainer() {
        VekIContainer* raw = nullptr;
        const HRESULT rc = VekMoxDataToolbox::GetContainer(PartContainer(), &raw);
        // The raw pointer is adopted whatever the status, so a reference that was handed out is
        // released on return. The answer itself rests on the status alone.
        VekIContainer_var held = VekIContainer_var::Adopt(raw);
        return rc == S_OK;
    }
};

// The whole dump is compared as text, so a change in the order of the views, the format, the
// current marks, or a view's position, scale or angle fails the tests that use it. The view of
// type 13 comes first and is the current one.
constexpr const char* FirstSheetTree =
    "layout \"\" Version 52100\n"
    "  sheet 1 \"\" format \"A4\" current\n"
    "    view 1 \"\" type 13 current makeup \"\" at (0.000, 0.000) scale 1.000 angle 0.000\n"
    "    view 2 \"\" type 0 makeup \"\" at (0.000, 0.000) scale 1.000 angle 0.000\n";

TEST_F(LayoutRoad, APartWithoutLayoutGetsItsRootAndFirstSheet) {
    VekIDrawing_var layout;
    ASSERT_EQ(Create("", layout), S_OK);
    ASSERT_TRUE(layout);
    EXPECT_TRUE(HasLayoutContainer());
    VekISpecObject_var root(layout);
    EXPECT_TRUE(root->IsAKindOfType("LayoutMox"));
    EXPECT_EQ(VekDumpLayoutTree(layout.get()), FirstSheetTree);
    // The layout depends on its sheet, the sheet on its two views.
    const VekListValVekBaseUnknown_var sheets = layout->GetSheetList();
    // Asserted before the list is indexed. These lists count from 1, so sheets[1] is the first and
    // here the only sheet.
    ASSERT_EQ(sheets.Size(), 1);
    ASSERT_NE(NodeOf(layout.get()), nullptr);
    // One sheet gives the layout 1 dependency, two views give the sheet 2, and the sheet's single
    // impact is the link back to the layout.
    EXPECT_EQ(NodeOf(layout.get())->GetComponent().GetDependencyCount(), 1);
    EXPECT_EQ(NodeOf(sheets[1].get())->GetComponent().GetDependencyCount(), 2);
    EXPECT_EQ(NodeOf(sheets[1].get())->GetComponent().GetImpactCount(), 1);
}

TEST_F(LayoutRoad, ASecondCreationMakesNothingAndHandsOutTheExistingRoot) {
    VekIDrawing_var first;
    ASSERT_EQ(Create("", first), S_OK);
    const std::string before = VekDumpLayoutTree(first.get());
    VekIDrawing_var second;
    // E_FAIL does not mean an empty result here: the out pointer is filled with the root that
    // already exists, and a caller that receives it must release it as after a success.
    EXPECT_EQ(Create("Other", second), E_FAIL);
    ASSERT_TRUE(second);
    EXPECT_TRUE(VekIsEqual(first.get(), second.get()));
    // An unchanged dump shows that the refused call added no second sheet and did not put "Other"
    // in place of the empty name.
    EXPECT_EQ(VekDumpLayoutTree(first.get()), before);
}

TEST_F(LayoutRoad, ANameBecomesTheDrawingName) {
    VekIDrawing_var layout;
    ASSERT_EQ(Create("Plan", layout), S_OK);
    EXPECT_EQ(VekISpecObject_var(layout)->GetName(), VekUnicodeString("Plan"));
    EXPECT_EQ(layout->GetSheetList().Size(), 1);
}

TEST_F(LayoutRoad, ADrawingWithoutFormatsGetsNoSheet) {
    // Through the two halves, on a drawing whose standard offers no format.
    const std::vector<std::string> none;
    VekIDrawing_var drawing = MakeDrawing(&none);
    EXPECT_EQ(VekLayoutMoxToolbox::DoPostProcess(drawing.get()), E_FAIL);
    EXPECT_EQ(drawing->GetSheetList().Size(), 0);
    EXPECT_EQ(CountOfType("SheetMox"), 0);
    // Only the sheet step fails. The drawing root made before it stays, and no half-made sheet is
    // left next to it.
    EXPECT_EQ(CountOfType("LayoutMox"), 1);
}

TEST_F(LayoutRoad, OneUndoTakesTheLayoutBackAndOneRedoBringsTheSameTree) {
    // Container, root, sheet and views are all made inside this one transaction, which is why a
    // single Undo below removes them together.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(Doc(), "layout"), S_OK);
    VekIDrawing_var layout;
    ASSERT_EQ(Create("", layout), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(Doc()), S_OK);
    const std::string made = VekDumpLayoutTree(layout.get());
    EXPECT_EQ(made, FirstSheetTree);

    ASSERT_EQ(VekSpecObjServices::Undo(Doc()), S_OK);
    EXPECT_FALSE(HasLayoutContainer());
    // The test keeps its handle across the undo. The object behind it then reads as null, and
    // after the redo the same handle must match the root that is fetched anew.
    EXPECT_TRUE(VekISpecObject_var(layout)->IsNull());

    ASSERT_EQ(VekSpecObjServices::Redo(Doc()), S_OK);
    EXPECT_TRUE(HasLayoutContainer());
    VekIDrawing_var again;
    ASSERT_EQ(VekLayoutMoxToolbox::GetLayoutMox(PartContainer(), IID_VekIDrawing, VekOut<VekBaseUnknown>(again)), S_OK);
    EXPECT_TRUE(VekIsEqual(again.get(), layout.get()));
    EXPECT_EQ(VekDumpLayoutTree(again.get()), made);
}

// The layout's sheets are removed, reordered and listed through the drawing's own operations, each one undo step.
TEST_F(LayoutRoad, SheetsAreRemovedAndReorderedThroughTheDrawingUndoably) {
    VekIDrawing_var layout;
    ASSERT_EQ(Create("", layout), S_OK);
    VekISheet_var second = MakeSheet(layout.get(), "A3");
    VekISheet_var third = MakeSheet(layout.get(), "A2");
    const VekListValVekBaseUnknown_var sheets = layout->GetSheetList();
    ASSERT_EQ(sheets.Size(), 3);
    // Runs one call in a transaction of its own and returns the call's status, so each Undo below
    // takes back exactly one call. The checks are EXPECT because ASSERT cannot be used in a lambda
    // that returns a value.
    auto step = [&](const std::function<HRESULT()>& call) {
        EXPECT_EQ(VekSpecObjServices::OpenTransaction(Doc()), S_OK);
        const HRESULT rc = call();
        EXPECT_EQ(VekSpecObjServices::CommitTransaction(Doc()), S_OK);
        return rc;
    };
    VekListValVekBaseUnknown_var reordered;
    // With the sheets first, second, third, the positions 3, 1, 2 give third, first, second. No
    // sheet keeps its place, so a reorder that did nothing could not pass.
    for (int pos : {3, 1, 2}) reordered.Append(sheets[pos]);
    EXPECT_EQ(step([&] { return layout->ReorderSheets(reordered); }), S_OK);
    EXPECT_EQ(layout->GetSheetList(), reordered);
    EXPECT_EQ(step([&] { return layout->RemoveSheet(second.get()); }), S_OK);
    EXPECT_TRUE(VekISpecObject_var(second)->IsNull());
    // Third and first are left.
    EXPECT_EQ(layout->GetSheetList().Size(), 2);
    // The layout's node forgets nothing it still lists, and holds nothing back for the sheet that went.
    EXPECT_TRUE(VekIDrwUpdateObservable_var(layout)->IsUpToDate());

    // Takes back the removal only: the list is third, first, second again, and the removed sheet
    // returns as the same object with both its views.
    ASSERT_EQ(VekSpecObjServices::Undo(Doc()), S_OK);
    EXPECT_EQ(layout->GetSheetList(), reordered);
    EXPECT_FALSE(VekISpecObject_var(second)->IsNull());
    EXPECT_EQ(second->GetViewList().Size(), 2);
    // Takes back the reorder, which leads to first, second, third with the first sheet current.
    ASSERT_EQ(VekSpecObjServices::Undo(Doc()), S_OK);
    EXPECT_EQ(layout->GetSheetList(), sheets);
    EXPECT_TRUE(VekIsEqual(layout->GetCurrentSheet().get(), sheets[1].get()));
}

}  // namespace
}  // namespace sheet_test
