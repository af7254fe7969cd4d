/*
 * Checks three things that features offer through their interfaces: visualization properties kept
 * per property type, a view's name parameter, and a view's make-up settings. The property tests
 * write through one property type and read through others, to show which fields belong to which
 * type and how transactions bring them back. The view tests load small catalogs of their own where
 * a particular attribute or make-up type is needed. Refusals are checked by their return code and,
 * in several cases, by the number of matching log entries.
 */
#include <gtest/gtest.h>

#include "VekDraftingTestModel.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDibViewMakeUp.h"
#include "VekIViewNameOwner.h"
#include "VekIVisProperties.h"
#include "VekSpecAttrByName.h"

namespace {

// Adds nothing of its own: features, catalogs, transactions and log counts come from
// VekDraftingTestModel.
class VisPropertiesTest : public ::testing::Test, public VekDraftingTestModel {};

// Starts from default values, so a field that the given type does not fill comes back at its
// default. This is what lets the tests compare a whole result with the defaults.
VekVisPropertiesValues Read(VekIVisProperties* properties, int type) {
    VekVisPropertiesValues values;
    EXPECT_EQ(properties->GetProperties(values, type, 0, 0, 0), S_OK);
    return values;
}

// Each property type keeps its own fields: writing one type leaves the others at what they were.
TEST_F(VisPropertiesTest, EachTypeKeepsItsOwnFieldsOnAnyFeature) {
    VekIVisProperties_var properties(Make("TestPlain", "f"));
    ASSERT_TRUE(properties);
    const VekVisPropertiesValues defaults;
    EXPECT_EQ(Read(properties.get(), 8), defaults);
    // Fields of several types are set at once, so a write that stored more than its own type's
    // fields would show up when another type is read.
    VekVisPropertiesValues written;
    written.shown = false;
    written.pickable = false;
    written.red = 10;
    written.green = 20;
    written.blue = 30;
    written.opacity = 40;
    written.lineType = 4;
    written.thickness = 5;
    ASSERT_EQ(properties->SetProperties(written, 8, 0, 0, 0), S_OK);
    VekVisPropertiesValues colour = Read(properties.get(), 8);
    // Type 8 answers the colour and opacity just written, but lineType stays at the default
    // although written holds 4.
    EXPECT_EQ(colour.red, 10);
    EXPECT_EQ(colour.opacity, 40);
    EXPECT_EQ(colour.lineType, defaults.lineType) << "type 8 reads only its own fields";
    EXPECT_EQ(Read(properties.get(), 9), defaults) << "type 9 was not written";
    EXPECT_EQ(Read(properties.get(), 7), defaults);
    ASSERT_EQ(properties->SetProperties(written, 9, 0, 0, 0), S_OK);
    // Only now, after a write as type 9, does the thickness of 5 appear. In the same way, shown
    // turns false only after the write as type 7.
    EXPECT_EQ(Read(properties.get(), 9).thickness, 5);
    ASSERT_EQ(properties->SetProperties(written, 7, 0, 0, 0), S_OK);
    EXPECT_FALSE(Read(properties.get(), 7).shown);
}

TEST_F(VisPropertiesTest, UnknownTypesSelectorsAndColoursAreRefused) {
    VekIVisProperties_var properties(Make("TestPlain", "f"));
    ASSERT_TRUE(properties);
    VekVisPropertiesValues values;
    // The types used in these tests are 7, 8 and 9, so 6 and 10 are the nearest values on either
    // side.
    EXPECT_EQ(properties->GetProperties(values, 6, 0, 0, 0), E_INVALIDARG);
    EXPECT_EQ(properties->SetProperties(values, 10, 0, 0, 0), E_INVALIDARG);
    // A selector other than 0 is refused as well: here the first of the three, and on the next
    // call the third.
    EXPECT_EQ(properties->SetProperties(values, 8, 1, 0, 0), E_INVALIDARG);
    EXPECT_EQ(properties->GetProperties(values, 8, 0, 0, 2), E_INVALIDARG);
    // 256 is one more than a byte can hold, and is refused. The other fields are left at their
    // defaults, so the colour alone causes the refusal.
    values.red = 256;
    EXPECT_EQ(properties->SetProperties(values, 8, 0, 0, 0), E_INVALIDARG);
    EXPECT_EQ(Read(properties.get(), 8), VekVisPropertiesValues()) << "refused writes change nothing";
    // The entry carries the refused value, so only the call with type 6 matches. The one with type
    // 10 is not counted.
    EXPECT_EQ(LogCount("ON INT VALUE (VAL=6)", "Unknown visualization property type"), 1);
}

TEST_F(VisPropertiesTest, UndoAndRedoBringBackTheValuesOfEachType) {
    VekIVisProperties_var properties(Make("TestPlain", "f"));
    ASSERT_TRUE(properties);
    VekVisPropertiesValues first;
    first.red = 1;
    first.thickness = 3;
    ASSERT_EQ(Open("first"), S_OK);
    ASSERT_EQ(properties->SetProperties(first, 8, 0, 0, 0), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    VekVisPropertiesValues second;
    second.red = 2;
    second.thickness = 6;
    ASSERT_EQ(Open("second"), S_OK);
    // Both writes belong to the transaction "second", so a single Undo takes back the colour and
    // the thickness together.
    ASSERT_EQ(properties->SetProperties(second, 8, 0, 0, 0), S_OK);
    ASSERT_EQ(properties->SetProperties(second, 9, 0, 0, 0), S_OK);
    ASSERT_EQ(Commit(), S_OK);

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Read(properties.get(), 8).red, 1);
    // The thickness returns to the default and not to 3: first was written as type 8 only, so its
    // thickness was never stored for type 9.
    EXPECT_EQ(Read(properties.get(), 9).thickness, VekVisPropertiesValues().thickness) << "back to no value";
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Read(properties.get(), 8).red, VekVisPropertiesValues().red);
    // Two transactions were undone, so two Redo calls are needed to reach red 2 and thickness 6
    // again.
    ASSERT_EQ(Redo(), S_OK);
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Read(properties.get(), 8).red, 2);
    EXPECT_EQ(Read(properties.get(), 9).thickness, 6);
}

// A view's name parameter is its attribute "Name"; a view type that declares none answers null, logged.
TEST_F(VisPropertiesTest, TheNameParameterOfAViewIsItsNameAttribute) {
    VekISpecObject_var makeUp;
    VekIViewNameOwner_var owner(MakeView(1, makeUp, "v"));
    ASSERT_TRUE(owner);
    EXPECT_FALSE(owner->GetNameParm());
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);

    // This view type declares the attribute that the first view lacked, so an empty Name can be
    // tested apart from an undeclared one.
    ASSERT_NE(LoadCatalog("TstNamedViews.feat",
                          "type TstNamedView : View\n  attr Name feature aggregating\n"
                          "startup TstNamedView TstNamedView\n"),
              nullptr);
    VekISpecObject_var named = VekTestPart::Make("TstNamedView", "TstNamedViews.feat", Container());
    VekIViewNameOwner_var namedOwner(named);
    ASSERT_TRUE(namedOwner);
    // Without this, the entry left by the first view would be counted too and the next count would
    // be 2.
    ClearLog();
    EXPECT_FALSE(namedOwner->GetNameParm()) << "declared, not valuated";
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    VekISpecObject_var parameter = Make("TestPlain", "p");
    ASSERT_EQ(VekSpecAttrByName::SetFeature(named.get(), "Name", parameter.get()), S_OK);
    VekBaseUnknown_var answered = namedOwner->GetNameParm();
    // Compared with VekIsEqual and not by address, because one object can be reached through
    // several interface pointers.
    EXPECT_TRUE(answered && VekIsEqual(answered.get(), parameter.get()));
}

// A view's make-up behaviour is the make-up that places it; a view without make-up refuses, logged.
TEST_F(VisPropertiesTest, AViewsMakeUpBehaviourIsItsMakeUps) {
    // The make-up type has to be loaded before VekTestPart::Make can create one further down.
    ASSERT_NE(LoadCatalog("TstDibMakeUps.feat",
                          "type TstDibMakeUp : DrwViewMakeUp\n"
                          "  attr ViewMakeUpView feature reference\n"
                          "startup TstDibMakeUp TstDibMakeUp\n"),
              nullptr);
    VekISpecObject_var unused;
    const VekISpecObject_var view = MakeView(1, unused, "v");
    VekIDibViewMakeUp_var behaviour(view);
    ASSERT_TRUE(behaviour);
    double angle = -1.0;
    EXPECT_EQ(behaviour->GetAngle(angle), E_FAIL) << "its test make-up is no drafting make-up";
    EXPECT_EQ(LogCount("", "The view has no make-up"), 1);

    const VekISpecObject_var other = Make("TestView", "w");
    const VekISpecObject_var makeUp = VekTestPart::Make("TstDibMakeUp", "TstDibMakeUps.feat", Container());
    // The link is stored on the make-up and points at the view. Setting it is what gives the view
    // "w" a make-up to answer for it.
    ASSERT_EQ(VekSpecAttrByName::SetFeature(makeUp.get(), "ViewMakeUpView", other.get()), S_OK);
    VekIDibViewMakeUp_var placed(other);
    ASSERT_EQ(placed->SetAngle(0.25), S_OK);
    ASSERT_EQ(placed->SetScale(3.0), S_OK);
    ASSERT_EQ(placed->SetFrameVisibility(false), S_OK);
    // Reads the make-up itself, to show that the values set through the view were stored there.
    // Scale starts at 0.0 and frame at true, so a getter that wrote nothing would fail the checks.
    VekIDftViewMakeUp_var direct(makeUp);
    double scale = 0.0;
    bool frame = true;
    ASSERT_EQ(direct->GetAngle(angle), S_OK);
    ASSERT_EQ(direct->GetScale(scale), S_OK);
    ASSERT_EQ(direct->IsFrameVisible(frame), S_OK);
    EXPECT_EQ(angle, 0.25);
    EXPECT_EQ(scale, 3.0);
    EXPECT_FALSE(frame);
    // 1.0e5 is out of bounds and the refused call leaves the earlier scale of 3.0 in place.
    EXPECT_EQ(placed->SetScale(1.0e5), E_INVALIDARG) << "the make-up's bounds hold";
    ASSERT_EQ(placed->GetScale(scale), S_OK);
    EXPECT_EQ(scale, 3.0);
    ASSERT_EQ(placed->GetFrameVisibility(frame), S_OK);
    EXPECT_FALSE(frame);
}

}  // namespace
