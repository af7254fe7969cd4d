/*
 * Checks how a view name gets its text from knowledge parameters and a formula, and how the
 * knowledge error manager holds and publishes errors. GiveViewNameParts creates the prefix, ident
 * and suffix parameters and a formula over them; updating the view name evaluates the formula and
 * stores the result in the attribute "ViewNameText". Changing a parameter only makes the name out
 * of date, so an update has to follow before the text changes. The error manager is one shared
 * instance, and SetUp resets it so that counts start from zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "VekIJopActivable.h"
#include "VekITuvParm.h"
#include "VekITuvRelationExp.h"
#include "VekIViewName.h"
#include "VekIViewNameOwner.h"
#include "VekKnowledgeParts.h"
#include "VekLifErrorManager.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekTestPart.h"

namespace {

std::string Value(VekBaseUnknown* parameter) {
    VekITuvParm_var parm(parameter);
    VekUnicodeString value;
    if (!parm || FAILED(parm->GetValue(value))) return "<none>";
    return value.str();
}

// Reads the stored text and does not evaluate the formula, so it shows what the last update wrote.
std::string Text(VekBaseUnknown* viewName) {
    VekUnicodeString text;
    (void)VekSpecAttrByName::GetString(viewName, "ViewNameText", text);
    return text.str();
}

// Before each test: a part with a layout container, a view name in it, and a fresh knowledge error manager.
class ViewNamePartsTest : public ::testing::Test, public VekTestPart {
protected:
    void SetUp() override {
        container_ = MakeLayoutContainer();
        ASSERT_TRUE(container_);
        ASSERT_EQ(VekOsmSUHandler("DrwViewName", "", "VekDraftingViews.feat").Instanciate(name_, container_.get(), "N"),
                  S_OK);
        // Errors published or held by an earlier test would otherwise still be counted here.
        VekLifErrorManager::Instance()->Reset();
    }
    // Uses EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns one.
    VekISpecObject_var Parameter(const char* name, const char* value) {
        VekISpecObject_var parameter;
        EXPECT_EQ(VekKnowledgeParts::CreateParameter(container_.get(), name, value, parameter), S_OK);
        return parameter;
    }
    VekIContainer_var container_;
    VekISpecObject_var name_;
};

TEST_F(ViewNamePartsTest, AViewNameGetsItsThreeParametersAndAFormulaOverThem) {
    VekIViewName_var viewName(name_);
    ASSERT_TRUE(viewName);
    EXPECT_FALSE(viewName->GetParameter("Ident")) << "no parts yet";
    ASSERT_EQ(VekKnowledgeParts::GiveViewNameParts(name_.get(), "Section ", "B", ".2"), S_OK);
    EXPECT_EQ(Value(viewName->GetParameter("Prefix").get()), "Section ");
    EXPECT_EQ(Value(viewName->GetParameter("Ident").get()), "B");
    EXPECT_EQ(Value(viewName->GetParameter("Suffix").get()), ".2");
    EXPECT_FALSE(viewName->GetParameter("Other"));
    EXPECT_FALSE(viewName->GetParameter(nullptr));
    // "Formula" is a fourth name that GetParameter knows, and it answers the formula in place of a
    // parameter.
    VekITuvRelationExp_var formula(viewName->GetParameter("Formula"));
    ASSERT_TRUE(formula);
    // The names stand for the inputs by position, starting at 1: a1 is "Section ", a2 is "B" and
    // a3 is ".2", which join to "Section B.2".
    EXPECT_EQ(formula->GetExpression().str(), "a1+a2+a3");
    EXPECT_EQ(formula->GetInputs().Size(), 3);
    VekUnicodeString value;
    EXPECT_EQ(formula->Evaluate(value), S_OK);
    EXPECT_EQ(value.str(), "Section B.2");
    EXPECT_EQ(VekKnowledgeParts::GiveViewNameParts(name_.get(), "", "", ""), E_FAIL) << "parts are given once";
    // A plain parameter is no view name, so this is refused as a bad argument and not as parts
    // given twice.
    EXPECT_EQ(VekKnowledgeParts::GiveViewNameParts(Parameter("p", "").get(), "", "", ""), E_INVALIDARG);
}

// The update of a view name writes its active formula's value into its text, and follows the formula's inputs.
TEST_F(ViewNamePartsTest, AnUpdateWritesTheActiveFormulasValueAndFollowsItsInputs) {
    ASSERT_EQ(VekKnowledgeParts::GiveViewNameParts(name_.get(), "View ", "A", ""), S_OK);
    ASSERT_EQ(name_->Update(VekISpecObject_var()), S_OK);
    EXPECT_EQ(Text(name_.get()), "View A");
    VekIViewName_var viewName(name_);
    // The write changes only the parameter. The name's text stays "View A" until the update below
    // evaluates the formula again.
    ASSERT_EQ(VekITuvParm_var(viewName->GetParameter("Ident"))->SetValue("C"), S_OK);
    EXPECT_FALSE(name_->IsUpToDate(VekISpecObject_var())) << "the name depends on its formula's inputs";
    ASSERT_EQ(name_->Update(VekISpecObject_var()), S_OK);
    EXPECT_EQ(Text(name_.get()), "View C");

    VekIJopActivable_var activable(viewName->GetParameter("Formula"));
    ASSERT_TRUE(activable);
    ASSERT_EQ(activable->SetActivity(0), S_OK);
    ASSERT_EQ(VekITuvParm_var(viewName->GetParameter("Ident"))->SetValue("D"), S_OK);
    // The update succeeds without evaluating the formula, so the text keeps the "C" of the last
    // active update although the ident is now "D".
    ASSERT_EQ(name_->Update(VekISpecObject_var()), S_OK);
    EXPECT_EQ(Text(name_.get()), "View C") << "an inactive formula is not applied";
}

TEST_F(ViewNamePartsTest, AFormulaKeepsItsExpressionAndInputsAndConcatenatesTheInputsItNames) {
    VekISpecObject_var made;
    ASSERT_EQ(VekKnowledgeParts::CreateFormula(container_.get(), "F", made), S_OK);
    VekITuvRelationExp_var formula(made);
    ASSERT_TRUE(formula);
    VekListValVekBaseUnknown_var inputs;
    inputs.Append(VekBaseUnknown_var(Parameter("a", "A").get()));
    inputs.Append(VekBaseUnknown_var(Parameter("b", ".1").get()));
    // Each row gives the expression, the answer of Evaluate, the value on success and the number
    // of errors published. "a3" is well formed but there are only two inputs: it fails without an
    // error. The remaining failures, such as "a1+" or "a0", publish one error each.
    struct Case {
        const char* expression;
        HRESULT answer;
        const char* value;
        int errors;
    } cases[] = {
        {"a1+a2", S_OK, "A.1", 0}, {"a2+a1", S_OK, ".1A", 0}, {"a1+a1+a2", S_OK, "AA.1", 0},
        {"a3", E_FAIL, "", 0},     {"a1-a2", E_FAIL, "", 1},  {"", E_FAIL, "", 1},
        {"a1+", E_FAIL, "", 1},    {"b1", E_FAIL, "", 1},     {"a0", E_FAIL, "", 1},
    };
    for (const Case& c : cases) {
        // Reset for each row, so that the count at the end of the loop belongs to that expression
        // alone.
        VekLifErrorManager::Instance()->Reset();
        // Modify stores even an expression that cannot be evaluated, such as "a1-a2" or an empty
        // one. The failure shows only in Evaluate.
        ASSERT_EQ(formula->Modify(c.expression, inputs, nullptr, false), S_OK) << c.expression;
        EXPECT_EQ(formula->GetExpression().str(), c.expression);
        EXPECT_EQ(formula->GetInputs().Size(), 2);
        VekUnicodeString value("unchanged");
        EXPECT_EQ(formula->Evaluate(value), c.answer) << c.expression;
        // The value is compared only on success; for failing rows the test says nothing about what
        // is left in it.
        if (c.answer == S_OK) {
            EXPECT_EQ(value.str(), c.value) << c.expression;
        }
        EXPECT_EQ(static_cast<int>(VekLifErrorManager::Instance()->Published().size()), c.errors) << c.expression;
    }
    VekListValVekBaseUnknown_var notParameters;
    // The formula itself is given as the input, and it is not a parameter.
    notParameters.Append(VekBaseUnknown_var(made.get()));
    EXPECT_EQ(formula->Modify("a1", notParameters, nullptr, false), E_INVALIDARG);
    EXPECT_EQ(formula->GetInputs().Size(), 2) << "a refused rewrite keeps the inputs";
}

TEST_F(ViewNamePartsTest, AFormulasActivityIsSetGotAndUndone) {
    VekISpecObject_var made;
    ASSERT_EQ(VekKnowledgeParts::CreateFormula(container_.get(), "F", made), S_OK);
    VekIJopActivable_var activable(made);
    ASSERT_TRUE(activable);
    int activity = -1;
    ASSERT_EQ(activable->GetActivity(activity), S_OK);
    EXPECT_EQ(activity, 1) << "a new formula is active";
    ASSERT_EQ(Open("off"), S_OK);
    ASSERT_EQ(activable->SetActivity(0), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_EQ(activable->GetActivity(activity), S_OK);
    EXPECT_EQ(activity, 0);
    // Only 0 and 1 are accepted. The refused value appears in the log entry checked next.
    EXPECT_EQ(activable->SetActivity(2), E_INVALIDARG);
    EXPECT_EQ(LogCount("ON INT VALUE (VAL=2)", "Activity is 0 or 1"), 1);
    // Takes back the transaction "off", so the activity returns to the 1 of a new formula.
    ASSERT_EQ(Undo(), S_OK);
    ASSERT_EQ(activable->GetActivity(activity), S_OK);
    EXPECT_EQ(activity, 1);
}

// Errors reported while a collection is open are held; the caller drops some, and the end publishes the rest at or
// above its level.
TEST_F(ViewNamePartsTest, TheErrorManagerHoldsDiscardsAndPublishesReportedErrors) {
    VekLifErrorManager* manager = VekLifErrorManager::Instance();
    VekISpecObject_var object = Parameter("p", "");
    // No collection is open yet, so the error is published without being held. It is the first of
    // the two entries counted at the end.
    manager->Report({"Other", 1, nullptr, "published at once"});
    EXPECT_EQ(manager->Published().size(), 1u);
    manager->BeginCollect();
    manager->Report({VekLifError::ClassName, 2, VekBaseUnknown_var(object.get()), "dropped"});
    manager->Report({VekLifError::ClassName, 3, nullptr, "kept"});
    manager->Report({"Other", 1, nullptr, "below the level"});
    EXPECT_EQ(manager->Held().size(), 3u);
    // A null object matches errors whatever their object: "dropped" was reported with an object
    // and is still removed. "kept" has level 3 and "Other" another class, so both stay held.
    EXPECT_EQ(manager->DiscardErrors(VekLifError::ClassName, 2, VekBaseUnknown_var()), S_OK);
    // Nothing matches any more, which is answered with S_FALSE.
    EXPECT_EQ(manager->DiscardErrors(VekLifError::ClassName, 2, VekBaseUnknown_var()), S_FALSE);
    // With level 2, "kept" (3) is published and "below the level" (1) is not. Together with the
    // error published at the start this makes 2.
    EXPECT_EQ(manager->EndCollect(2), S_OK);
    ASSERT_EQ(manager->Published().size(), 2u);
    EXPECT_EQ(manager->Published()[1].message, "kept");
    EXPECT_TRUE(manager->Held().empty());
    // The collection is already closed, so a second end fails.
    EXPECT_EQ(manager->EndCollect(2), E_FAIL);
    // The journal lists the calls that begin, discard and end, including the discard that found
    // nothing and the end that failed. Reports do not appear in it.
    EXPECT_EQ(manager->Journal(),
              (std::vector<std::string>{"BeginCollect", "DiscardErrors VekLifError 2", "DiscardErrors VekLifError 2",
                                        "EndCollect 2", "EndCollect 2"}));
}

TEST_F(ViewNamePartsTest, DiscardingErrorsOfOneObjectKeepsThoseOfOthers) {
    VekLifErrorManager* manager = VekLifErrorManager::Instance();
    VekISpecObject_var first = Parameter("p", "");
    VekISpecObject_var second = Parameter("q", "");
    manager->BeginCollect();
    manager->Report({VekLifError::ClassName, 2, VekBaseUnknown_var(first.get()), "first"});
    manager->Report({VekLifError::ClassName, 2, VekBaseUnknown_var(second.get()), "second"});
    // The two errors share class and level, so only the object given here decides which one is
    // dropped.
    EXPECT_EQ(manager->DiscardErrors(VekLifError::ClassName, 2, VekBaseUnknown_var(first.get())), S_OK);
    ASSERT_EQ(manager->Held().size(), 1u);
    EXPECT_EQ(manager->Held()[0].message, "second");
    EXPECT_EQ(manager->EndCollect(2), S_OK);
}

}  // namespace
