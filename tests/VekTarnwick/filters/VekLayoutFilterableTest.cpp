// Filterability of the layout's own objects: views by type, sheets as their layout, sections as sections, and
// objects of another layout's container.
#include <gtest/gtest.h>

#include "VekFilterTestSupport.h"
#include "VekMoxDataToolbox.h"
#include "VekSectionDouble.h"
#include "VekSpecAttrByName.h"

namespace filter_test {
namespace {

using LayoutFilterable = FilterTest;

// Uses a non-fatal check because a function with a return value cannot contain a fatal one;
// E_NOINTERFACE then stands for an object that has no filterability at all.
HRESULT Ask(VekBaseUnknown* object, const VekIDrawing_var& layout, const VekISpecObject_var& reference) {
    VekIMoxVisuFilterable_var filterable(object);
    EXPECT_TRUE(filterable);
    return filterable ? filterable->IsFilterable(layout.get(), reference.get()) : E_NOINTERFACE;
}

TEST_F(LayoutFilterable, ViewsByType) {
    struct Case {
        int viewType;
        HRESULT answer;
        bool unknown;
    };
    // Types 0 to 16 are known, whatever their answer; 17 and -1 lie just outside. Both kinds can
    // answer S_FALSE, so only the log line shows whether a type was recognised.
    const Case cases[] = {
        {0, S_FALSE, false},  {1, S_OK, false},     {2, S_OK, false},     {3, S_OK, false},     {4, S_OK, false},
        {5, S_OK, false},     {6, S_OK, false},     {7, S_OK, false},     {8, S_FALSE, false},  {9, S_OK, false},
        {10, S_OK, false},    {11, S_FALSE, false}, {12, S_FALSE, false}, {13, S_FALSE, false}, {14, S_FALSE, false},
        {15, S_FALSE, false}, {16, S_OK, false},    {17, S_FALSE, true},  {-1, S_FALSE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewType);
        const VekISpecObject_var view = View(c.viewType);
        // Comes after the view is made, so just the lines logged by the question are counted.
        ClearLog();
        EXPECT_EQ(Ask(view.get(), Layout(), Reference()), c.answer);
        EXPECT_EQ(LogCount("", "unknown view type"), c.unknown ? 1 : 0);
    }
    // The sheet's own fixed views.
    const auto fixedViews = FirstSheet()->GetViewList();
    // Fatal, because with an empty list the loop below would pass without checking anything.
    ASSERT_EQ(fixedViews.Size(), 2);
    for (const auto& fixed : fixedViews) EXPECT_EQ(Ask(fixed.get(), Layout(), Reference()), S_FALSE);
}

TEST_F(LayoutFilterable, TheLayoutAndItsSheetsAnswerAlike) {
    EXPECT_EQ(Ask(Layout().get(), Layout(), Reference()), S_OK);
    EXPECT_EQ(Ask(FirstSheet().get(), Layout(), Reference()), S_OK);
    ClearLog();
    // Calls the interface directly to pass a null layout; the reference is valid, so the refusal
    // is due to the layout alone.
    EXPECT_EQ(VekIMoxVisuFilterable_var(FirstSheet())->IsFilterable(nullptr, Reference().get()), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
}

TEST_F(LayoutFilterable, ObjectsOfAnotherLayoutsContainerAreNotFilterableWhateverTheirType) {
    // A second layout with a part of its own, so its container differs from the one holding the
    // objects asked about.
    VekTestLayout other("Other", "Part2");
    VekISpecObject_var otherReference;
    ASSERT_EQ(
        VekMoxDataToolbox::Get3DReferenceFeature(other.Layout().get(), VekOut<VekISpecObject>(otherReference), nullptr),
        S_OK);
    // The two types are chosen to give the order of checks away: 17 would log a line if its type
    // were read, and 2 would answer S_OK if its type decided.
    const VekISpecObject_var unknownType = View(17);
    const VekISpecObject_var filterableType = View(2);
    ClearLog();
    EXPECT_EQ(Ask(unknownType.get(), other.Layout(), otherReference), S_FALSE);
    EXPECT_EQ(Ask(filterableType.get(), other.Layout(), otherReference), S_FALSE);
    EXPECT_EQ(Ask(FirstSheet().get(), other.Layout(), otherReference), S_FALSE);
    EXPECT_EQ(Ask(Layout().get(), other.Layout(), otherReference), S_FALSE);
    EXPECT_EQ(LogCount("", "unknown view type"), 0);  // the type was not read
}

TEST_F(LayoutFilterable, Sections) {
    const VekISpecObject_var section = section_double::MakeSection(FirstSheet().get(), "Section");
    ASSERT_TRUE(section);
    EXPECT_EQ(Ask(section.get(), Layout(), Reference()), S_OK);

    const VekISpecObject_var refusing = section_double::MakeSection(FirstSheet().get(), "NoSection");
    // Makes the double withhold its section while the feature itself stays, so the question gets
    // past the feature and fails at the section.
    section_double::RefuseSection(refusing.get(), true);
    ClearLog();
    EXPECT_EQ(Ask(refusing.get(), Layout(), Reference()), E_FAIL);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    section_double::RefuseSection(refusing.get(), false);
    // The earlier E_FAIL is not remembered: the same object is evaluated anew once the section is
    // back.
    EXPECT_EQ(Ask(refusing.get(), Layout(), Reference()), S_OK);
}

}  // namespace
}  // namespace filter_test
