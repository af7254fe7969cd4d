/*
 * Tests how a drawing adds, selects and removes sheets, mostly by comparing the recorded order of
 * hooks. Each test starts from a fresh model with one drawing and two sheets that are not in it
 * yet. Calls go through the VekIDrawing interface into the recording adapter, whose lines are read
 * back from Hooks(), while page notifications are read from the recorder. Both logs are shared and
 * keep growing, so tests clear them between arranging the sheets and making the call they examine.
 * Refused calls are also checked for leaving the sheet list and the current sheet unchanged.
 */
#include <gtest/gtest.h>

#include "VekDraftingRecorder.h"
#include "VekDraftingTestModel.h"
#include "VekIAlias.h"
#include "VekIDescendants.h"
#include "VekSpecObjServices.h"

namespace {

using Hooks = std::vector<std::string>;

std::vector<std::string> Names(const VekListValVekBaseUnknown_var& list) {
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(VekDraftingTestModel::Name(e.get()));
    return names;
}

std::string PageEvents() {
    std::string text;
    // Other sources write to the same recorder, so only page manager records are kept. Each gives
    // "event:name" and a space, which is why the expected strings end in a space.
    for (const auto& r : VekDraftingRecorder::Instance().Records())
        if (r.source == "PageManager") text += r.event + ":" + VekDraftingTestModel::Name(r.object.Peek()) + " ";
    return text;
}

class DrawingAdapter : public ::testing::Test {
protected:
    // Declared first because the drawing and sheets below are made from it; members are destroyed
    // in reverse order, so their handles go before the model does.
    VekDraftingTestModel model;
    VekIDrawing_var drawing = model.MakeDrawing("Drawing");
    VekISheet_var s1 = model.MakeSheet("S1");
    VekISheet_var s2 = model.MakeSheet("S2");
};

TEST_F(DrawingAdapter, AppendSheetMakingItCurrentRunsTheHooksInOrder) {
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    // The two numbers after the sheet are its type and the current-sheet choice: DfsStandardSheet
    // and DfsMakeCurrent both show as 0. The checks all come before OnAddSheet, and the sheet is
    // announced before it is made current.
    EXPECT_EQ(VekDraftingTestModel::Hooks(),
              (Hooks{"CheckSheetHandle(S1)=1", "IsFormatObject(S1)=1", "IsDrawingBeingRemoved()=0",
                     "CheckSheetToAdd(S1,0,0)=0", "OnAddSheet(S1,0,0)", "OnSheetAdded(S1)", "OnSheetMadeCurrent(S1)"}));
    EXPECT_EQ(Names(drawing->GetSheetList()), (std::vector<std::string>{"S1"}));
    EXPECT_TRUE(VekIsEqual(drawing->GetCurrentSheet().get(), s1.get()));
    // The sheet's way back to its drawing is not set by the test; it follows from being put in the
    // list.
    EXPECT_TRUE(VekIsEqual(s1->GetDrawing().get(), drawing.get())) << "the sheet list aggregates";
    EXPECT_EQ(PageEvents(), "SheetAdded:S1 SheetMadeCurrent:S1 ");
}

TEST_F(DrawingAdapter, AppendSheetKeepingTheCurrentSheetOnlyAnnouncesTheSheet) {
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsKeepCurrent), S_OK);
    EXPECT_EQ(VekDraftingTestModel::Hooks().back(), "OnSheetAdded(S1)");
    // Even the first sheet of an empty drawing does not become current by itself, so a drawing can
    // have sheets and no current one.
    EXPECT_FALSE(drawing->GetCurrentSheet());
    EXPECT_EQ(PageEvents(), "SheetAdded:S1 ");
}

TEST_F(DrawingAdapter, ACheckAnsweringOneAddsNothing) {
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    VekDraftingTestModel::Hooks().clear();
    // Appending a listed sheet again is not an error. The check answers 1, which is S_FALSE, and
    // AppendSheet returns it without reaching OnAddSheet, so the list keeps one entry.
    EXPECT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_FALSE);
    EXPECT_EQ(VekDraftingTestModel::Hooks().back(), "CheckSheetToAdd(S1,0,0)=1");
    EXPECT_EQ(drawing->GetSheetList().Size(), 1);
}

TEST_F(DrawingAdapter, AFailingCheckIsTheAnswerAndNothingIsWritten) {
    // The base check still runs and accepts the sheet; just its answer is replaced, which shows
    // that AppendSheet obeys the hook's code and passes it on unchanged.
    VekDraftingTestModel::Overrides().push_back({"CheckSheetToAdd", E_FAIL});
    EXPECT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), E_FAIL);
    EXPECT_EQ(drawing->GetSheetList().Size(), 0);
    EXPECT_FALSE(drawing->GetCurrentSheet());
}

TEST_F(DrawingAdapter, BadSheetsAreRefusedAndLogged) {
    // A second model has a document of its own, so its sheet is foreign to the drawing under test.
    // Creating it clears the shared hook lines, which this test does not read.
    VekDraftingTestModel other;
    VekIDrawing_var drawing2 = model.MakeDrawing("Other");
    VekISheet_var foreign = other.MakeSheet("Foreign");
    // Gives s2 a father, so that appending it to the first drawing is the case of a sheet owned
    // elsewhere.
    ASSERT_EQ(drawing2->AppendSheet(s2.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    VekAssertionLog::Instance().Clear();
    struct Case {
        const char* what;
        VekISheet* sheet;
        const char* check;
        const char* message;
    } cases[] = {
        {"null", nullptr, "ON POINTER ", "NULL handler"},
        {"sheet of another drawing", s2.get(), "", "The sheet belongs to another drawing"},
        {"sheet of another document", foreign.get(), "", "The sheet is not a sheet feature of this docum"},
    };
    for (const Case& c : cases) {
        // Cleared in every round, so the count of 1 below belongs to this case alone.
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(drawing->AppendSheet(c.sheet, VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent),
                  E_INVALIDARG)
            << c.what;
        // Messages are compared by their first 40 characters. The third is 46 long and is cut
        // after "of this"; the second has 36 and is used whole.
        EXPECT_EQ(VekDraftingTestModel::LogCount(c.check, std::string(c.message).substr(0, 40)), 1) << c.what;
        EXPECT_EQ(drawing->GetSheetList().Size(), 0) << c.what;
        EXPECT_FALSE(drawing->GetCurrentSheet()) << c.what;
    }
    // The refused append did not take s2 away from the drawing that owns it.
    EXPECT_EQ(drawing2->GetSheetList().Size(), 1);
}

TEST_F(DrawingAdapter, SetCurrentSheetRunsItsHookAndRefusesSheetsNotListed) {
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    ASSERT_EQ(drawing->AppendSheet(s2.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsKeepCurrent), S_OK);
    VekDraftingTestModel::Hooks().clear();
    ASSERT_EQ(drawing->SetCurrentSheet(s2.get()), S_OK);
    // The sheets have no format: the hook is asked, and its refusal keeps the current sheet.
    EXPECT_EQ(VekDraftingTestModel::Hooks(),
              (Hooks{"CheckSheetHandle(S2)=1", "CheckCurrentSheetFormat()=0", "OnSheetMadeCurrent(S2)"}));
    EXPECT_TRUE(s2->IsCurrent());
    // The override stays in force for the rest of the test, so later calls that got as far as the
    // format check would answer E_FAIL.
    VekDraftingTestModel::Overrides().push_back({"CheckCurrentSheetFormat", E_FAIL});
    EXPECT_EQ(drawing->SetCurrentSheet(s1.get()), E_FAIL);
    EXPECT_TRUE(s2->IsCurrent());
    EXPECT_FALSE(s1->IsCurrent());

    VekISheet_var loose = model.MakeSheet("Loose");
    // E_INVALIDARG in spite of the E_FAIL override shows that an unlisted or null sheet is refused
    // before the format hook has a say.
    EXPECT_EQ(drawing->SetCurrentSheet(loose.get()), E_INVALIDARG);
    EXPECT_EQ(drawing->SetCurrentSheet(nullptr), E_INVALIDARG);
    EXPECT_TRUE(VekIsEqual(drawing->GetCurrentSheet().get(), s2.get()));
}

TEST_F(DrawingAdapter, UndoOfAnAppendRestoresSheetListAndCurrentSheet) {
    // Appended outside the transaction, so the undo below takes back the second sheet and leaves
    // this one.
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    VekDocument* doc = model.Doc();
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc), S_OK);
    ASSERT_EQ(drawing->AppendSheet(s2.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);

    // One undo reverts everything the append wrote: the list entry, the sheet's link to its
    // drawing and the change of current sheet from S1 to S2.
    ASSERT_EQ(VekSpecObjServices::Undo(doc), S_OK);
    EXPECT_EQ(Names(drawing->GetSheetList()), (std::vector<std::string>{"S1"}));
    EXPECT_TRUE(VekIsEqual(drawing->GetCurrentSheet().get(), s1.get()));
    EXPECT_FALSE(s2->GetDrawing()) << "the sheet has no father any more";

    // Redo has to restore the father link as well as the list, which is why the sheet is asked for
    // its drawing again.
    ASSERT_EQ(VekSpecObjServices::Redo(doc), S_OK);
    EXPECT_EQ(Names(drawing->GetSheetList()), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_TRUE(VekIsEqual(drawing->GetCurrentSheet().get(), s2.get()));
    EXPECT_TRUE(VekIsEqual(s2->GetDrawing().get(), drawing.get()));
}

TEST_F(DrawingAdapter, RemovingTheCurrentSheetHandsOverBeforeTheSheetLeaves) {
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    ASSERT_EQ(drawing->AppendSheet(s2.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsKeepCurrent), S_OK);
    VekDraftingTestModel::Hooks().clear();
    VekDraftingRecorder::Instance().Clear();
    // Deleting the feature itself, not calling the drawing, still runs the drawing's removal
    // hooks.
    ASSERT_EQ(VekSpecObjServices::Delete(s1.get()), S_OK);
    // S2 becomes current first, and the notification for S1 still counts two sheets. A listener
    // told about the removal can therefore find the leaving sheet in the list while the drawing
    // already has a valid current sheet.
    EXPECT_EQ(VekDraftingTestModel::Hooks(),
              (Hooks{"IsDrawingBeingRemoved()=0", "DefaultSuccessHook()", "DefaultFalseHook()",
                     "OnSheetMadeCurrent(S2)", "NotifySheetPage(S1,1) sheets=2"}));
    EXPECT_EQ(Names(drawing->GetSheetList()), (std::vector<std::string>{"S2"}));
    EXPECT_TRUE(VekIsEqual(drawing->GetCurrentSheet().get(), s2.get()));
    EXPECT_EQ(PageEvents(), "SheetMadeCurrent:S2 SheetChanged:S1 ");
}

TEST_F(DrawingAdapter, RemovingTheDrawingLeavesItsSheetsAlone) {
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    VekDraftingTestModel::Hooks().clear();
    ASSERT_EQ(VekSpecObjServices::Delete(drawing.get()), S_OK);
    // The answer 1 ends the removal handling at once. No other sheet is made current and no page
    // notification is sent for a drawing that is going away itself.
    EXPECT_EQ(VekDraftingTestModel::Hooks(), (Hooks{"IsDrawingBeingRemoved()=1"}));
    EXPECT_TRUE(s1->IsNull()) << "the sheet went with its drawing";
}

TEST_F(DrawingAdapter, TextsAndNameAreKept) {
    EXPECT_EQ(drawing->SetComment("first issue"), S_OK);
    EXPECT_EQ(drawing->SetResponsible("J. Doe"), S_OK);
    EXPECT_EQ(drawing->GetComment(), "first issue");
    EXPECT_EQ(drawing->GetResponsible(), "J. Doe");
    VekIAlias_var alias(drawing);
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->GetAlias(), "Drawing");
    alias->SetAlias("Layout of part");
    // The alias is what the feature displays, so a name set through one interface is seen through
    // the other.
    EXPECT_EQ(VekISpecObject_var(drawing)->GetDisplayName(), "Layout of part");
}

TEST_F(DrawingAdapter, DescendantsAreTheSheetsThenWhatTheyHold) {
    ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
    VekISpecObject_var makeUp;
    VekISpecObject_var view = model.MakeView(0, makeUp, "V");
    // The sheet is given the make-up, yet the view is what appears below it in the descendants.
    ASSERT_EQ(s1->AddView(makeUp.get(), 1), S_OK);
    VekIDescendants_var children(drawing);
    ASSERT_TRUE(children);
    // Only direct children are counted: the one sheet, not the view and make-up beneath it.
    EXPECT_EQ(children->GetNumberOfChildren(), 1);
    // Positions start at 1, so the first sheet is not at 0.
    EXPECT_EQ(children->GetPosition(VekISpecObject_var(s1).get()), 1);
    VekListValVekISpecObject_var all;
    ASSERT_EQ(children->GetAllChildren("", all), S_OK);
    std::vector<std::string> names;
    for (const auto& c : all) names.push_back(c->GetName().str());
    // Parents come before what they hold: the sheet, then its view, then the view's make-up.
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "V", "V.mu"}));
    EXPECT_EQ(children->GetAllChildren("NoSuchInterface", all), E_INVALIDARG);
}

TEST_F(DrawingAdapter, OperationsNothingCallsAnswerNotImplemented) {
    VekListValVekBaseUnknown_var list;
    // All six calls run while the array is initialised, so the log already holds six "Not
    // Implemented" entries when the loop compares the answers.
    const std::pair<const char*, HRESULT> cases[] = {
        {"AddSheet", drawing->AddSheet(s1.get())},
        {"SetDimAssociativity", drawing->SetDimAssociativity(true)},
        {"SetDimUnicity", drawing->SetDimUnicity(1)},
        {"AddTechnoFeature", drawing->AddTechnoFeature(s1.get())},
        {"RemoveTechnoFeature", drawing->RemoveTechnoFeature(s1.get())},
        {"GetTechnoFeatures", drawing->GetTechnoFeatures(list)},
    };
    for (const auto& [what, rc] : cases) EXPECT_EQ(rc, E_NOTIMPL) << what;
    EXPECT_EQ(VekDraftingTestModel::LogCount("", "Not Implemented"), static_cast<int>(std::size(cases)));
    // AddSheet is among the six and must not have put s1 in the list; AppendSheet is the working
    // way in.
    EXPECT_EQ(drawing->GetSheetList().Size(), 0);
}

}  // namespace
