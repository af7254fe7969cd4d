// Names of a section's sub-views tied to the section's name through their naming formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekIJopActivable.h"
#include "VekIMoxSection.h"
#include "VekITuvParm.h"
#include "VekITuvRelationExp.h"
#include "VekIView.h"
#include "VekIViewName.h"
#include "VekLifErrorManager.h"
#include "VekMoxViewNameToolbox.h"
#include "VekSectionDouble.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"
#include "VekTestLayout.h"

namespace {

// The tests call LinkSectionViewNameTogether on a section and read the outcome from each
// sub-view's naming formula: its expression, inputs, activity and resulting text. The fixture
// builds a fresh section with old formulas of the form a1+a2+a3, and a successful link leaves
// a1+a2. Sub-views are handled from last to first, so after a failure those behind the faulty one
// are linked and those before it are not. The error manager's journal and the log show what
// happened on the way, so both are emptied once the section is built.
VekIViewName_var NameOf(const VekISpecObject_var& subView) {
    return VekIViewName_var(VekIView_var(subView)->GetViewName());
}

VekITuvRelationExp_var FormulaOf(const VekISpecObject_var& subView) {
    return VekITuvRelationExp_var(NameOf(subView)->GetParameter("Formula"));
}

// Starting from -1 keeps a failed read from passing for an inactive (0) or active (1) formula.
int ActivityOf(const VekISpecObject_var& subView) {
    int activity = -1;
    EXPECT_EQ(VekIJopActivable_var(FormulaOf(subView))->GetActivity(activity), S_OK);
    return activity;
}

std::string TextOf(const VekISpecObject_var& subView) { return VekIView_var(subView)->GetViewNameAsLiteral().str(); }

// The inputs of a formula, by identity.
bool InputsAre(const VekITuvRelationExp_var& formula, VekBaseUnknown* first, VekBaseUnknown* second) {
    const VekListValVekBaseUnknown_var inputs = formula->GetInputs();
    // The size is tested before the entries are read, and the list counts from 1. Order matters:
    // the first input is a1 in the expression and the second is a2.
    return inputs.Size() == 2 && VekIsEqual(inputs[1].get(), first) && VekIsEqual(inputs[2].get(), second);
}

// Before each test: a section "A" whose two sub-views have the suffixes ".1" and ".2", names made of knowledge
// parts; the error manager starts empty.
class ViewNameToolboxTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        section_double::Register();
        made_ = section_double::MakeSectionWithSubViews(FirstSheet().get(), "A", 2);
        ASSERT_EQ(made_.subViews.size(), 2u);
        section_double::GiveNames(made_, "A", {".1", ".2"});
        // Emptied after the section is built and named, so that the journal and the log hold only
        // what the test itself causes.
        VekLifErrorManager::Instance()->Reset();
        ClearLog();
    }
    VekBaseUnknown* SectionName() const { return VekSpecAttrByName::GetFeature(made_.section.get(), "Name").get(); }
    VekBaseUnknown* SuffixOf(int i) const { return NameOf(made_.subViews[i])->GetParameter("Suffix").get(); }
    section_double::SectionWithSubViews made_;
};

TEST_F(ViewNameToolboxTest, EachSubViewsFormulaJoinsTheSectionNameAndItsOwnSuffixLastSubViewFirst) {
    // Each rewrite runs inside one collection of knowledge errors.
    ASSERT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(made_.section)), S_OK);
    for (int i = 0; i < 2; ++i) {
        VekITuvRelationExp_var formula = FormulaOf(made_.subViews[i]);
        EXPECT_EQ(formula->GetExpression().str(), "a1+a2") << i;
        // With a1 the section's name and a2 the sub-view's own suffix, the expression yields "A" +
        // ".1" = "A.1" for the first sub-view and "A.2" for the second.
        EXPECT_TRUE(InputsAre(formula, SectionName(), SuffixOf(i))) << i;
        EXPECT_EQ(ActivityOf(made_.subViews[i]), 1) << "an active formula is active again";
    }
    EXPECT_EQ(TextOf(made_.subViews[0]), "A.1");
    EXPECT_EQ(TextOf(made_.subViews[1]), "A.2");
    // Three entries for each of the two sub-views. The first collection ends before the second
    // begins, so the collections are not nested.
    EXPECT_EQ(VekLifErrorManager::Instance()->Journal(),
              (std::vector<std::string>{"BeginCollect", "DiscardErrors VekLifError 2", "EndCollect 2", "BeginCollect",
                                        "DiscardErrors VekLifError 2", "EndCollect 2"}));
    EXPECT_EQ(LogSize(), 0u);

    // The names follow the section's name from now on.
    ASSERT_EQ(VekITuvParm_var(SectionName())->SetValue("B"), S_OK);
    // The name is updated explicitly before it is read. The formula then joins the new "B" with
    // the unchanged suffix ".2".
    ASSERT_EQ(VekISpecObject_var(NameOf(made_.subViews[1]))->Update(VekISpecObject_var()), S_OK);
    EXPECT_EQ(TextOf(made_.subViews[1]), "B.2");
}

TEST_F(ViewNameToolboxTest, TheSecondSubViewIsRewrittenBeforeTheFirst) {
    // The first sub-view's formula is gone: the second is already linked when the first stops the call.
    ASSERT_EQ(VekSpecAttrByName::SetFeature(NameOf(made_.subViews[0]).get(), "ViewNameFormula", nullptr), S_OK);
    // The call fails as a whole, but the work already done on the second sub-view is not taken
    // back.
    EXPECT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(made_.section)), E_UNEXPECTED);
    EXPECT_EQ(FormulaOf(made_.subViews[1])->GetExpression().str(), "a1+a2");
    EXPECT_TRUE(InputsAre(FormulaOf(made_.subViews[1]), SectionName(), SuffixOf(1)));
    // Exactly one entry: the call stops at the first missing formula.
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

TEST_F(ViewNameToolboxTest, AnInactiveFormulaStaysInactiveAndAnActiveOneIsOffOnlyDuringTheRewrite) {
    ASSERT_EQ(VekIJopActivable_var(FormulaOf(made_.subViews[0]))->SetActivity(0), S_OK);
    ASSERT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(made_.section)), S_OK);
    // The link puts back the activity it found and does not switch every formula on.
    EXPECT_EQ(ActivityOf(made_.subViews[0]), 0);
    EXPECT_EQ(ActivityOf(made_.subViews[1]), 1);
    EXPECT_EQ(FormulaOf(made_.subViews[0])->GetExpression().str(), "a1+a2") << "an inactive formula is rewritten too";
    EXPECT_EQ(TextOf(made_.subViews[1]), "A.2");
    // The new expression is stored but not evaluated, so the text of this sub-view does not become
    // "A.1".
    EXPECT_NE(TextOf(made_.subViews[0]), "A.1") << "an inactive formula is not applied";
}

// An active formula is written off and on again around its rewrite: two more records than an inactive one, whose
// activity is never written; one undo gives the old formulas back.
TEST_F(ViewNameToolboxTest, AnActiveFormulaIsSwitchedOffForTheRewriteAndBackOnAfter) {
    // Returns the number of records one link writes. The undo at the end restores the old
    // formulas, so each run starts from the same expressions and the counts can be compared.
    const auto recordsOfLink = [this]() {
        EXPECT_EQ(Open("link"), S_OK);
        EXPECT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(made_.section)), S_OK);
        // Read before Commit, while the transaction opened above is still the current one.
        const int records = VekSpecObjServices::GetCurrentTransaction(made_.section.get())->GetRecordCount();
        EXPECT_EQ(Commit(), S_OK);
        EXPECT_EQ(Undo(), S_OK);
        return records;
    };
    const int bothActive = recordsOfLink();
    EXPECT_EQ(FormulaOf(made_.subViews[0])->GetExpression().str(), "a1+a2+a3") << "undo gives the old formula back";
    EXPECT_EQ(ActivityOf(made_.subViews[0]), 1);
    // Done outside the lambda's Open and Commit, so the records of this change are not part of the
    // second count.
    ASSERT_EQ(VekIJopActivable_var(FormulaOf(made_.subViews[0]))->SetActivity(0), S_OK);
    const int oneInactive = recordsOfLink();
    // The rest of the work is the same in both runs and cancels out. What remains is the one write
    // to 0 and the one write back to 1 that the inactive formula does without.
    EXPECT_EQ(bothActive - oneInactive, 2);
}

TEST_F(ViewNameToolboxTest, ASectionWithoutSubViewsAnswersSOkAndChangesNothing) {
    const VekISpecObject_var empty = section_double::MakeSection(FirstSheet().get(), "E");
    // The section gets a name but no sub-views, so a refusal for a missing name is ruled out and
    // only the empty list is tested.
    section_double::SectionWithSubViews bare{empty, {}};
    section_double::GiveNames(bare, "E", {});
    // The dump is taken after the naming, so the comparison below covers the link call alone.
    const std::string before = Dump();
    VekLifErrorManager::Instance()->Reset();
    EXPECT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(empty)), S_OK);
    EXPECT_EQ(Dump(), before);
    // No collection of errors is opened when there is no sub-view to rewrite.
    EXPECT_TRUE(VekLifErrorManager::Instance()->Journal().empty());
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ViewNameToolboxTest, RefusalsBeforeAnySubView) {
    EXPECT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var()), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    ClearLog();
    // A section without name parameter.
    const section_double::SectionWithSubViews unnamed =
        section_double::MakeSectionWithSubViews(FirstSheet().get(), "U", 1);
    ClearLog();
    EXPECT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(unnamed.section)), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    ClearLog();
    // Sub-views that cannot be listed.
    section_double::FailSubViews(made_.section.get(), true);
    // A failing list is an error, unlike an empty one, which answers S_OK.
    EXPECT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(made_.section)), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    // The last sub-view is the first to be rewritten. Its old expression shows that the call
    // stopped before the loop.
    EXPECT_EQ(FormulaOf(made_.subViews[1])->GetExpression().str(), "a1+a2+a3");
}

TEST_F(ViewNameToolboxTest, ASubViewWithoutFormulaStopsTheCallAfterTheSubViewsBehindIt) {
    // Three sub-views are needed to have one on each side of the faulty one. The call links index
    // 2, stops at index 1 and does not reach index 0.
    const section_double::SectionWithSubViews three =
        section_double::MakeSectionWithSubViews(FirstSheet().get(), "T", 3);
    section_double::GiveNames(three, "T", {".1", ".2", ".3"});
    ASSERT_EQ(VekSpecAttrByName::SetFeature(NameOf(three.subViews[1]).get(), "ViewNameFormula", nullptr), S_OK);
    ClearLog();
    EXPECT_EQ(VekMoxViewNameToolbox::LinkSectionViewNameTogether(VekIMoxSection_var(three.section)), E_UNEXPECTED);
    EXPECT_EQ(FormulaOf(three.subViews[2])->GetExpression().str(), "a1+a2") << "behind it: linked";
    EXPECT_EQ(FormulaOf(three.subViews[0])->GetExpression().str(), "a1+a2+a3") << "before it: untouched";
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

}  // namespace
