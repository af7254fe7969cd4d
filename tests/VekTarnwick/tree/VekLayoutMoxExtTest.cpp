#include <gtest/gtest.h>

#include <functional>

#include "VekDftModelToolbox.h"
#include "VekDraftingRecorder.h"
#include "VekIAlias.h"
#include "VekIDftDrawingFormats.h"
#include "VekIZandorRemove.h"
#include "VekLayoutMoxExt.h"
#include "VekLayoutTestPart.h"
#include "VekSpecObjServices.h"
#include "VekTestLayout.h"

using namespace layout_test;

namespace {

// The layout root extension behind a drawing.
VekLayoutMoxExt* Ext(VekIDrawing* drawing) { return VekLayoutMoxExt::FromUnknown(drawing); }

class LayoutMoxExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        part_.MakeLayoutContainer();
        root_ = part_.MakeRoot(RootType, "Layout");
        ASSERT_TRUE(root_);
        ASSERT_NE(Ext(root_.get()), nullptr);
        VekAssertionLog::Instance().Clear();
    }
    VekISheet_var Add(const char* name, VekIDrawing::DfsSheetParam param, HRESULT expected = S_OK,
                      const char* type = NodeSheetType) {
        VekISheet_var sheet = part_.MakeSheet(type, name);
        EXPECT_EQ(root_->AppendSheet(sheet.get(), VekIDrawing::DfsStandardSheet, param), expected) << name;
        return sheet;
    }

    Part part_;
    VekIDrawing_var root_;
};

TEST_F(LayoutMoxExtTest, RefusedDrawingOperationsLogTheirMessageAndChangeNothing) {
    VekISheet_var kept = Add("S1", VekIDrawing::DfsMakeCurrent);
    VekISheet_var other = part_.MakeSheet(NodeSheetType, "S2");
    VekISpecObject_var spec(root_);
    const int stamp = spec->GetTimeStamp();
    VekListValVekBaseUnknown_var untouched;
    untouched.Append(VekBaseUnknown_var(kept->GetImpl()));
    struct Case {
        const char* method;
        std::function<long()> call;
        const char* message;
        long answer;
    };
    const Case cases[] = {
        {"GetDimAssociativity", [&] { return long(root_->GetDimAssociativity()); },
         "GetDimAssociativity is mox_deprecated", 0},
        {"GetDimUnicity", [&] { return long(root_->GetDimUnicity()); }, "GetDimUnicity is mox_deprecated", 0},
        {"SetDimAssociativity", [&] { return long(root_->SetDimAssociativity(true)); },
         "SetDimAssociativity is mox_deprecated", E_FAIL},
        {"SetDimUnicity", [&] { return long(root_->SetDimUnicity(2)); }, "SetDimUnicity is mox_deprecated", E_FAIL},
        {"AddSheet", [&] { return long(root_->AddSheet(other.get())); }, "AddSheet is mox_deprecated.", E_FAIL},
        {"GetFormatList", [&] { return long(root_->GetFormatList().Size()); }, "GetFormatList is mox_deprecated", 0},
        {"AddTechnoFeature", [&] { return long(root_->AddTechnoFeature(other.get())); },
         "AddTechnoFeature is mox_deprecated", E_FAIL},
        {"RemoveTechnoFeature", [&] { return long(root_->RemoveTechnoFeature(kept.get())); },
         "RemoveTechnoFeature is mox_deprecated", E_FAIL},
        {"GetTechnoFeatures", [&] { return long(root_->GetTechnoFeatures(untouched)); },
         "GetTechnoFeatures is mox_deprecated", E_FAIL},
        {"GetAvalaibleFormatList", [&] { return long(root_->GetAvalaibleFormatList("A4").Size()); },
         "GetAvalaibleFormatList is mox_deprecated", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(c.call(), c.answer);
        EXPECT_EQ(VekTestPart::LogCount("", c.message), 1);
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
        EXPECT_EQ(VekTestLayout::SheetNames(root_.get()), std::vector<std::string>{"S1"});
        EXPECT_EQ(VekTestLayout::CurrentSheetName(root_.get()), "S1");
        EXPECT_EQ(spec->GetTimeStamp(), stamp);
        ASSERT_EQ(untouched.Size(), 1);
    }
    // The drawing offers formats to its sheets; the refusal is only of the drawing's own format lists.
    VekListValVekBaseUnknown_var formats;
    ASSERT_EQ(VekIDftDrawingFormats_var(root_)->GetFormats(formats), S_OK);
    EXPECT_GT(formats.Size(), 0);
}

TEST_F(LayoutMoxExtTest, CheckBeforeAppendingASheet) {
    VekLayoutMoxExt* ext = Ext(root_.get());
    VekISheet_var first = part_.MakeSheet(NodeSheetType, "S1");
    // The first sheet with "keep current": an empty list is not asked for a current sheet.
    EXPECT_EQ(ext->CheckSheetToAdd(first.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsKeepCurrent), S_OK);
    Add("S0", VekIDrawing::DfsKeepCurrent);
    EXPECT_EQ(VekTestLayout::CurrentSheetName(root_.get()), "");
    VekAssertionLog::Instance().Clear();
    VekISheet_var listed(root_->GetSheetList()[1]);
    struct Case {
        const char* what;
        VekISheet* sheet;
        VekIDrawing::DfsSheetParam param;
        HRESULT answer;
        const char* check;
        std::string message;
    };
    const Case cases[] = {
        {"null sheet", nullptr, VekIDrawing::DfsMakeCurrent, E_UNEXPECTED, "ON POINTER ", "NULL handler"},
        {"keep current without a current sheet", first.get(), VekIDrawing::DfsKeepCurrent, E_FAIL, "",
         VekTestPart::Shown("There is no current Sheet in this drawing, so you can t request the previous current "
                            "Sheet to remain current")},
        {"already listed", listed.get(), VekIDrawing::DfsMakeCurrent, S_FALSE, "",
         VekTestPart::Shown("Trying to add a Sheet that is already in the Sheet list of this drawing.")},
        {"new sheet made current", first.get(), VekIDrawing::DfsMakeCurrent, S_OK, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(ext->CheckSheetToAdd(c.sheet, VekIDrawing::DfsStandardSheet, c.param), c.answer);
        if (c.check) {
            EXPECT_EQ(VekTestPart::LogCount(c.check, c.message), 1);
        } else {
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        }
    }
    // Through the drawing: an already listed sheet is not added twice and the hook is not reached.
    EXPECT_EQ(root_->AppendSheet(listed.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_FALSE);
    EXPECT_EQ(VekTestLayout::SheetNames(root_.get()), std::vector<std::string>{"S0"});
}

TEST_F(LayoutMoxExtTest, AppendingMakesTheLayoutDependOnTheSheetAndTellsThePageManager) {
    struct Case {
        VekIDrawing::DfsSheetParam param;
        std::string current;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {VekIDrawing::DfsMakeCurrent, "S1", {"SheetAdded S1", "SheetMadeCurrent S1"}},
        {VekIDrawing::DfsKeepCurrent, "", {"SheetAdded S1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        Part part;
        part.MakeLayoutContainer();
        VekIDrawing_var root = part.MakeRoot(RootType, "Layout");
        VekISheet_var sheet = part.MakeSheet(NodeSheetType, "S1");
        EXPECT_EQ(root->AppendSheet(sheet.get(), VekIDrawing::DfsStandardSheet, c.param), S_OK);
        EXPECT_EQ(VekTestLayout::SheetNames(root.get()), std::vector<std::string>{"S1"});
        EXPECT_EQ(VekTestLayout::CurrentSheetName(root.get()), c.current);
        EXPECT_EQ(Dependencies(), std::vector<std::string>{"Layout -> S1"});
        EXPECT_EQ(VekTestPart::Events("PageManager"), c.pages);
        EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    }
}

TEST_F(LayoutMoxExtTest, ASheetThatCannotBeDependedOnStaysListedAndTheFailureIsAnswered) {
    VekISheet_var plain = Add("P1", VekIDrawing::DfsMakeCurrent, E_FAIL, PlainSheetType);
    EXPECT_EQ(VekTestPart::LogCount("", "Failure during event dispatching."), 1);
    EXPECT_EQ(VekTestLayout::SheetNames(root_.get()), std::vector<std::string>{"P1"});
    EXPECT_EQ(VekTestLayout::CurrentSheetName(root_.get()), "P1");
    EXPECT_TRUE(Dependencies().empty());
    EXPECT_TRUE(VekTestPart::Events("PageManager").empty())
        << "the page manager is told only once the dependency holds";
}

TEST_F(LayoutMoxExtTest, HooksAnswerAsTheLayoutDecides) {
    VekLayoutMoxExt* ext = Ext(root_.get());
    VekISheet_var sheet = Add("S1", VekIDrawing::DfsMakeCurrent);
    VekListValVekBaseUnknown_var formats;
    ASSERT_EQ(VekIDftDrawingFormats_var(root_)->GetFormats(formats), S_OK);
    ASSERT_GT(formats.Size(), 0);
    struct Case {
        const char* hook;
        std::function<long()> call;
        long answer;
        const char* check;
        std::string message;
    };
    const Case cases[] = {
        {"IsFormatObject(format)", [&] { return long(ext->IsFormatObject(formats[1].get())); }, S_OK, nullptr, ""},
        {"IsFormatObject(sheet)", [&] { return long(ext->IsFormatObject(sheet.get())); }, S_FALSE, nullptr, ""},
        {"IsFormatObject(null)", [&] { return long(ext->IsFormatObject(nullptr)); }, E_UNEXPECTED, "ON POINTER ", ""},
        {"CheckCurrentSheetFormat", [&] { return long(ext->CheckCurrentSheetFormat()); }, E_FAIL, "",
         VekTestPart::Shown("Corrupted model: current sheet has no format.")},
        {"DefaultSuccessHook", [&] { return long(ext->DefaultSuccessHook()); }, S_OK, nullptr, ""},
        {"DefaultFalseHook", [&] { return long(ext->DefaultFalseHook()); }, 0, nullptr, ""},
        {"CheckSheetHandle(sheet)", [&] { return long(ext->CheckSheetHandle(sheet)); }, 1, nullptr, ""},
        {"CheckSheetHandle(null)", [&] { return long(ext->CheckSheetHandle(VekISheet_var())); }, 0, "ON POINTER ",
         "NULL handler"},
        {"OnSheetMadeCurrent(null)", [&] { return long(ext->OnSheetMadeCurrent(nullptr)); }, E_UNEXPECTED,
         "ON POINTER ", "NULL handler"},
        {"OnAddSheet(null)",
         [&] { return long(ext->OnAddSheet(nullptr, VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent)); },
         E_UNEXPECTED, "ON POINTER ", "NULL handler"},
        {"IsDrawingBeingRemoved", [&] { return long(ext->IsDrawingBeingRemoved()); }, 0, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(c.call(), c.answer);
        if (c.check) {
            EXPECT_EQ(VekTestPart::LogCount(c.check, c.message), 1);
        } else {
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        }
    }
    // The page manager's own answers and records come back through the hooks.
    VekDraftingRecorder::Instance().Clear();
    EXPECT_EQ(ext->OnSheetAdded(sheet.get()), S_OK);
    EXPECT_EQ(ext->OnSheetMadeCurrent(sheet.get()), S_OK);
    EXPECT_EQ(ext->NotifySheetPage(sheet.get(), 1), S_OK);
    EXPECT_EQ(VekTestPart::Events("PageManager"),
              (std::vector<std::string>{"SheetAdded S1", "SheetMadeCurrent S1", "SheetChanged S1"}));
    // The drawing's name is the feature's, also through its alias.
    ext->SetDrawingName("Plan");
    EXPECT_EQ(ext->GetDrawingName(), "Plan");
    EXPECT_EQ(VekIAlias_var(root_)->GetAlias(), "Plan");
    EXPECT_EQ(VekISpecObject_var(root_)->GetDisplayName(), "Plan");
}

TEST_F(LayoutMoxExtTest, UpdateBringsTheSheetsUpToDateInOrderBeforeTheLayout) {
    struct Case {
        std::vector<const char*> sheets;
        HRESULT answer;
    };
    // A change answers 1; a failure is passed on, the first one, and every sheet is still updated.
    const Case cases[] = {
        {{"S1", "S2changed", "S3"}, S_FALSE},
        {{"S1", "S2", "S3"}, S_OK},
        {{"S1", "S2failed", "S3changed"}, E_FAIL},
        {{"S1changed", "S2failed", "S3"}, E_FAIL},
        {{"S1denied", "S2failed", "S3"}, E_ACCESSDENIED},
    };
    for (const Case& c : cases) {
        Part part;
        part.MakeLayoutContainer();
        VekIDrawing_var root = part.MakeRoot(RootType, "Layout");
        std::vector<std::string> names;
        for (const char* name : c.sheets) {
            VekISheet_var sheet = part.MakeSheet(NodeSheetType, name);
            ASSERT_EQ(root->AppendSheet(sheet.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
            names.push_back(name);
        }
        SheetUpdates().clear();
        VekISpecObject_var spec(root);
        ASSERT_FALSE(spec->IsUpToDate());
        EXPECT_EQ(spec->Update(nullptr), c.answer) << c.sheets[1];
        EXPECT_EQ(SheetUpdates(), names);
        EXPECT_TRUE(spec->IsUpToDate());
        for (const auto& s : root->GetSheetList()) EXPECT_TRUE(VekISpecObject_var(s)->IsUpToDate());
    }
}

TEST_F(LayoutMoxExtTest, UpdateReadsTheSheetListOnceAndPassesOverASheetTakenOutMeanwhile) {
    VekISheet_var first = Add("S1", VekIDrawing::DfsMakeCurrent);
    VekISheet_var doomed = Add("S2", VekIDrawing::DfsKeepCurrent);
    VekISheet_var last = Add("S3", VekIDrawing::DfsKeepCurrent);
    VekISheet_var added;
    SheetUpdateHook() = [&](const std::string& name) {
        if (name != "S1") return;
        ASSERT_EQ(VekSpecObjServices::Delete(doomed.get()), S_OK);
        added = Add("S4", VekIDrawing::DfsKeepCurrent);
    };
    SheetUpdates().clear();

    EXPECT_EQ(VekISpecObject_var(root_)->Update(nullptr), S_OK);

    // The deleted sheet is not updated; the sheet added meanwhile waits for the next update.
    EXPECT_EQ(SheetUpdates(), (std::vector<std::string>{"S1", "S3"}));
    EXPECT_EQ(VekTestLayout::SheetNames(root_.get()), (std::vector<std::string>{"S1", "S3", "S4"}));
    SheetUpdateHook() = nullptr;
    SheetUpdates().clear();
    EXPECT_EQ(VekISpecObject_var(root_)->Update(nullptr), S_OK);
    EXPECT_EQ(SheetUpdates(), (std::vector<std::string>{"S1", "S3", "S4"}));
}

TEST_F(LayoutMoxExtTest, BeingRemovedFlagIsTheLayoutsUntilTheRemovalSetsIt) {
    VekIZandorRemove_var remove(root_);
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->IsBeingRemoved(), 0);
    EXPECT_EQ(Ext(root_.get())->IsDrawingBeingRemoved(), 0);
    EXPECT_EQ(remove->SetBeingRemoved(1), S_OK);
    EXPECT_EQ(remove->IsBeingRemoved(), 1);
    // The host reads it through its hook: a layout being removed takes no new sheet.
    EXPECT_EQ(Ext(root_.get())->IsDrawingBeingRemoved(), 1);
    Add("S1", VekIDrawing::DfsMakeCurrent, E_ACCESSDENIED);
    EXPECT_TRUE(VekTestLayout::SheetNames(root_.get()).empty());
    // Another layout keeps its own flag.
    VekIDrawing_var other = part_.MakeRoot(RootType, "Other");
    EXPECT_EQ(VekIZandorRemove_var(other)->IsBeingRemoved(), 0);
}

}  // namespace
