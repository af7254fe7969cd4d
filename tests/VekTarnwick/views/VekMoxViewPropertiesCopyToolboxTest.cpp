// Copy of every display property from one view or section onto another, step by step, with the refusals that copy
// nothing and the failures that stop one step only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekDisplayStandIns.h"
#include "VekIDibBansenOwner.h"
#include "VekIDibBansenProperties.h"
#include "VekIMoxClipping.h"
#include "VekIMoxRenderingMode.h"
#include "VekIMoxSection.h"
#include "VekIMoxSectionBoundaries.h"
#include "VekIMoxSectionBoundarySet.h"
#include "VekMoxViewPropertiesCopyTestSupport.h"
#include "VekMoxViewPropertiesCopyToolbox.h"
#include "VekPartStandIn.h"
#include "VekSectionDouble.h"
#include "VekTestLayout.h"

namespace {

using namespace copy_support;

using Seed = void (*)(VekBaseUnknown* object, int seed);
using Show = std::string (*)(VekBaseUnknown* object);

// The filters: features the stand-in accepts (planes of the part), by seed.
std::vector<VekISpecObject_var> filters;

// The seed is taken modulo the number of filters, so with the three planes seed 0 gives XY, seed 2
// gives ZX and seed 4 wraps round to YZ. The list must be filled first, since an empty one would
// mean a modulo by zero. The pointer is borrowed: the list keeps the reference.
VekBaseUnknown* FilterOf(int seed) { return filters[static_cast<std::size_t>(seed) % filters.size()].get(); }

// Fixture on the shared test layout. Tests build a source and a target with View or Section, seed
// them apart, run Copy, and then compare what the Show functions print for both.
class CopyPropertiesTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        display_standin::Register();
        section_double::Register();
        filters = {Plane(VekPartStandIn::PlaneXYName), Plane(VekPartStandIn::PlaneYZName),
                   Plane(VekPartStandIn::PlaneZXName)};
    }
    // The list is at namespace level and outlives the fixture, so its handles are dropped here,
    // before the layout they come from is torn down.
    void TearDown() override { filters.clear(); }
    VekISpecObject_var View() const { return PlaceView(1); }
    // Builds a section with n sub-views on the first sheet. The log is cleared afterwards, so that
    // messages from the building are not counted against the copy that a test runs next.
    section_double::SectionWithSubViews Section(const char* name, int n = 2) const {
        section_double::SectionWithSubViews made = section_double::MakeSectionWithSubViews(FirstSheet().get(), name, n);
        ClearLog();
        return made;
    }
    // Wraps both handles as the base type that the toolbox takes. An empty source handle is passed
    // on as it is, which lets a test check the answer to a null source.
    static HRESULT Copy(const VekISpecObject_var& source, const VekISpecObject_var& target) {
        return VekMoxViewPropertiesCopyToolbox::CopyViewProperties(VekBaseUnknown_var(source.get()),
                                                                   VekBaseUnknown_var(target.get()));
    }
};

// One copied family of values: how to write it from a seed and how to print it. Source and target
// are compared through the printed text, so a value that show leaves out is not checked.
struct StepRow {
    const char* step;
    Seed seed;
    Show show;
};

// Each step copies its family of values: the target, seeded apart from the source, ends with the source's values.
const StepRow viewRows[] = {
    {"HideIn3D", &SeedHideIn3D, &ShowHideIn3D},
    {"BckgndMode", &SeedBackground, &ShowBackground},
    {"Filter", [](VekBaseUnknown* o, int seed) { SeedFilter(o, FilterOf(seed)); }, &ShowFilter},
    {"3DGrid", [](VekBaseUnknown* o, int seed) { SeedGrid(o, FilterOf(seed + 1), seed); }, &ShowGrid},
    {"3DClipping", &SeedClipDepths, &ShowClipDepths},
    {"2DClipping", &SeedClipping2D, &ShowClipping2D},
    {"RenderStyle", &SeedRendering, &ShowRendering},
    {"MakeUp", &SeedMakeUp, &ShowMakeUp},
    {"Lock", [](VekBaseUnknown* o, int seed) { SeedLock(o, seed % 2 == 1); }, &ShowLock},
    {"Graphic", &SeedGraphic, &ShowGraphic},
};

// Each row gets a new pair of views, so values seeded for one family cannot hide a fault in the
// next.
TEST_F(CopyPropertiesTest, EachStepCopiesItsValuesFromViewToView) {
    for (const StepRow& row : viewRows) {
        SCOPED_TRACE(row.step);
        const VekISpecObject_var source = View();
        const VekISpecObject_var target = View();
        // Seeds 1 and 0 must give different values in each row. The grid row, for example, takes
        // FilterOf(2) for the source and FilterOf(1) for the target, and the lock row takes true
        // and false.
        row.seed(source.get(), 1);
        row.seed(target.get(), 0);
        const std::string before = row.show(target.get());
        ASSERT_NE(before, row.show(source.get())) << "the target starts apart from the source";
        // A dash is the text these tests treat as having no such values. Without this check a row
        // could compare nothing and still pass.
        ASSERT_NE(before, "-");
        ClearLog();
        EXPECT_EQ(Copy(source, target), S_OK);
        EXPECT_EQ(row.show(target.get()), row.show(source.get()));
        EXPECT_EQ(LogSize(), 0u);
    }
}

// Seeds of a section and of its sub-views, each sub-view apart from the others.
void SeedSubViews(VekBaseUnknown* section, int seed, void (*each)(VekBaseUnknown*, int)) {
    // The sub-view list counts from 1. With two sub-views, seed 1 passes 11 and 12 to each, and
    // seed 0 passes 1 and 2, so the numbers differ between the sections as well as within one. A
    // failed ASSERT leaves only this function, not the calling test.
    VekListValVekBaseUnknown_var subViews;
    ASSERT_EQ(VekIMoxSection_var(section)->GetSubViews(subViews), S_OK);
    for (int i = 1; i <= subViews.Size(); ++i) each(subViews[i].get(), seed * 10 + i);
}

// Gives a section two boundary sets whatever the seed, because the copy needs equal set counts on
// both sides. Colour, thickness, points, the size of the second set and its visibility do vary
// with the seed.
void SeedBoundaries(VekBaseUnknown* section, int seed) {
    VekMoxSectionBoundariesVP vp;
    vp.red = 50 + seed;
    vp.thickness = 2 + seed;
    ASSERT_EQ(VekIMoxSectionBoundaries_var(section)->SetBoundariesVP(vp), S_OK);
    // The expected index 1 also states a precondition: the section must have no boundary set
    // before it is seeded.
    ASSERT_EQ(section_double::AddBoundarySet(section, {{1.0 + seed, 2.0}, {3.0, 4.0 + seed}}), 1);
    // The second set holds 1 + seed boundaries: two for the source with seed 1, one for the target
    // with seed 0. The copy therefore has to make the target set grow, not just overwrite it.
    const int second = section_double::AddBoundarySet(
        section, std::vector<std::pair<double, double>>(static_cast<std::size_t>(1 + seed), {9.0, seed}));
    VekBaseUnknown_var set;
    ASSERT_EQ(VekIMoxSectionBoundaries_var(section)->GetBoundarySet(set, second), S_OK);
    // Even seeds show the second set and odd ones hide it, so the target starts visible and must
    // end hidden.
    ASSERT_EQ(VekIMoxSectionBoundarySet_var(set)->SetVisibility(seed % 2 == 0), S_OK);
}

// Sections go through the view families too, but filter, lock and graphic values are compared
// sub-view by sub-view. The display of sub-views and the boundaries are checked for sections
// alone.
const StepRow sectionRows[] = {
    {"HideIn3D", &SeedHideIn3D, &ShowHideIn3D},
    {"BckgndMode", &SeedBackground, &ShowBackground},
    {"Filter per sub-view pair, in list order",
     [](VekBaseUnknown* o, int seed) {
         SeedFilter(o, FilterOf(seed));
         // Seed 1 gives the sub-views FilterOf(11) and FilterOf(12), which are ZX and XY. Seed 0
         // gives them YZ and ZX. Each pair starts apart, and a copy that swapped the sub-views
         // would show.
         SeedSubViews(o, seed, [](VekBaseUnknown* s, int i) { SeedFilter(s, FilterOf(i)); });
     },
     [](VekBaseUnknown* o) { return ShowFilter(o) + ShowSubViews(o, &ShowFilter); }},
    {"3DGrid", [](VekBaseUnknown* o, int seed) { SeedGrid(o, FilterOf(seed + 1), seed); }, &ShowGrid},
    {"3DClipping", &SeedClipDepths, &ShowClipDepths},
    {"2DClipping", &SeedClipping2D, &ShowClipping2D},
    {"RenderStyle", &SeedRendering, &ShowRendering},
    {"SubViewNodes",
     [](VekBaseUnknown* o, int seed) { ASSERT_EQ(VekIMoxSection_var(o)->SetDisplaySubViews(seed % 2 == 1), S_OK); },
     &ShowSubViewDisplay},
    {"Boundaries", &SeedBoundaries, &ShowBoundaries},
    {"MakeUp", &SeedMakeUp, &ShowMakeUp},
    {"Lock per sub-view pair, in list order",
     [](VekBaseUnknown* o, int seed) {
         // Adding i / 10 flips the pattern between the seeds. Seed 1 passes 11 and 12, giving 12
         // and 13: locked, unlocked. Seed 0 passes 1 and 2: unlocked, locked. With i % 2 alone
         // both sections would start with the same locks.
         SeedSubViews(o, seed, [](VekBaseUnknown* s, int i) { SeedLock(s, (i + i / 10) % 2 == 0); });
     },
     [](VekBaseUnknown* o) { return ShowSubViews(o, &ShowLock); }},
    {"Graphic per sub-view pair, in list order",
     [](VekBaseUnknown* o, int seed) { SeedSubViews(o, seed, &SeedGraphic); },
     [](VekBaseUnknown* o) { return ShowSubViews(o, &ShowGraphic); }},
};

// Sections are made anew for each row, which SeedBoundaries relies on. Both have two sub-views,
// since unequal numbers would be refused before any step ran.
TEST_F(CopyPropertiesTest, EachStepCopiesItsValuesFromSectionToSection) {
    for (const StepRow& row : sectionRows) {
        SCOPED_TRACE(row.step);
        const section_double::SectionWithSubViews source = Section("S");
        const section_double::SectionWithSubViews target = Section("T");
        row.seed(source.section.get(), 1);
        row.seed(target.section.get(), 0);
        const std::string before = row.show(target.section.get());
        ASSERT_NE(before, row.show(source.section.get())) << "the target starts apart from the source";
        ClearLog();
        EXPECT_EQ(Copy(source.section, target.section), S_OK);
        EXPECT_EQ(row.show(target.section.get()), row.show(source.section.get()));
        EXPECT_EQ(LogSize(), 0u);
    }
}

// A view and a section, either way round, and two sections of two and three sub-views: nothing is copied.
TEST_F(CopyPropertiesTest, MismatchedViewsAndSectionsAreRefusedWithTheTargetUnchanged) {
    const VekISpecObject_var view = View();
    const section_double::SectionWithSubViews two = Section("S");
    const section_double::SectionWithSubViews three = Section("T", 3);
    // The view is seeded with 1 and the sections with 2, so a value that slipped from one kind to
    // the other would change the printed text. Rows that print a dash do not apply to the object
    // and are skipped.
    for (const VekISpecObject_var& seeded : {view, two.section, three.section})
        for (const StepRow& row : viewRows)
            if (row.show(seeded.get()) != "-") row.seed(seeded.get(), seeded.get() == view.get() ? 1 : 2);
    const struct {
        const char* name;
        VekISpecObject_var source;
        VekISpecObject_var target;
    } cases[] = {{"view onto section", view, two.section},
                 {"section onto view", two.section, view},
                 {"two onto three sub-views", two.section, three.section},
                 {"three onto two sub-views", three.section, two.section}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = ShowAll(c.target.get());
        ClearLog();
        EXPECT_EQ(Copy(c.source, c.target), E_UNEXPECTED);
        EXPECT_EQ(ShowAll(c.target.get()), before);
        // A refusal is logged once. A higher count would mean that the copy had gone on to further
        // checks after refusing.
        EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    }
    // Both sections have three sub-views here, so a difference in number cannot be the cause of
    // the refusal: it comes from the listing that fails.
    section_double::FailSubViews(three.section.get(), true);
    const section_double::SectionWithSubViews other = Section("U", 3);
    const std::string before = ShowAll(other.section.get());
    EXPECT_EQ(Copy(three.section, other.section), E_UNEXPECTED) << "sub-views that cannot be listed";
    EXPECT_EQ(ShowAll(other.section.get()), before);
    EXPECT_EQ(Copy(VekISpecObject_var(), other.section), E_UNEXPECTED);
}

// The source is left unseeded, so its mode is inherited. Writing that inherited number into the
// target would print a similar value but leave it with a mode of its own, hence the separate check
// of IsRenderingModeSet.
TEST_F(CopyPropertiesTest, AnInheritedRenderingModeResetsTheTargetsOwn) {
    const VekISpecObject_var source = View();
    const VekISpecObject_var target = View();
    SeedRendering(target.get(), 2);
    EXPECT_EQ(Copy(source, target), S_OK);
    EXPECT_FALSE(VekIMoxRenderingMode_var(target)->IsRenderingModeSet());
    EXPECT_EQ(ShowRendering(target.get()), "inherited " + std::to_string(display_standin::InheritedRenderingMode));
}

TEST_F(CopyPropertiesTest, ASourceWithoutGridRemovesTheTargetsSupportAndStillCopiesShownAndProperties) {
    const VekISpecObject_var source = View();
    const VekISpecObject_var target = View();
    SeedGrid(target.get(), FilterOf(0), 1);
    ASSERT_FALSE(VekIDibBansenOwner_var(source)->HasBansen());
    EXPECT_EQ(Copy(source, target), S_OK);
    VekBaseUnknown_var support;
    ASSERT_EQ(VekIDibBansenOwner_var(target)->GetSupport(support), S_OK);
    EXPECT_FALSE(support);
    EXPECT_FALSE(VekIDibBansenOwner_var(target)->GetShown());
    // Starting from -1 proves that the 0 checked below was written by the call and not left over
    // from the declaration.
    int h = -1;
    ASSERT_EQ(VekIDibBansenProperties_var(target)->GetHLabelPosition(h), S_OK);
    EXPECT_EQ(h, 0) << "the source's answer without grid";
    VekMathPoint2D low, high;
    EXPECT_EQ(VekIDibBansenProperties_var(target)->Get2DBox(low, high), S_FALSE) << "no box: the target's unset";

    // A grid without 2D box, onto a target with one.
    const VekISpecObject_var boxless = View();
    ASSERT_EQ(VekIDibBansenOwner_var(boxless)->SetSupport(FilterOf(2)), S_OK);
    // The first copy unset the target's box, so the grid is seeded again to have one to lose. Its
    // support is FilterOf(0) against FilterOf(2) of the source, so the comparison of the printed
    // grids also proves that the support was replaced.
    SeedGrid(target.get(), FilterOf(0), 1);
    EXPECT_EQ(Copy(boxless, target), S_OK);
    EXPECT_EQ(VekIDibBansenProperties_var(target)->Get2DBox(low, high), S_FALSE);
    EXPECT_EQ(ShowGrid(target.get()), ShowGrid(boxless.get()));
}

TEST_F(CopyPropertiesTest, TheClipModeIsSetAfterTheShapesSoACircleModeReachesATargetWithoutCircle) {
    const VekISpecObject_var source = View();
    const VekISpecObject_var target = View();
    VekIMoxClipping_var clip(source);
    ASSERT_EQ(clip->SetClipCircle({2.0, 3.0}, 4.0), S_OK);
    ASSERT_EQ(clip->SetClipMode(1), S_OK);
    // Starts as true, so that the false checked below can only be the target's own answer.
    bool defined = true;
    ASSERT_EQ(VekIMoxClipping_var(target)->IsClipCircleDefined(defined), S_OK);
    ASSERT_FALSE(defined);
    // Shows the rule that fixes the order of the copy: mode 1 is rejected while no circle is
    // defined. If the mode were copied before the circle, the copy would meet this same failure.
    EXPECT_EQ(VekIMoxClipping_var(target)->SetClipMode(1), E_FAIL) << "the stand-in needs the shape";
    EXPECT_EQ(Copy(source, target), S_OK);
    int mode = 0;
    ASSERT_EQ(VekIMoxClipping_var(target)->GetClipMode(mode), S_OK);
    EXPECT_EQ(mode, 1);
}

// The target's set of four boundaries ends with exactly the source's one.
TEST_F(CopyPropertiesTest, ATargetSetTakesExactlyTheSourcesBoundaries) {
    // Both sections have one set, so the counts match and the step runs. Going from four
    // boundaries to one means that the surplus three must be removed as well as the first
    // replaced.
    const section_double::SectionWithSubViews source = Section("S");
    const section_double::SectionWithSubViews target = Section("T");
    section_double::AddBoundarySet(source.section.get(), {{7.0, 8.0}});
    section_double::AddBoundarySet(target.section.get(), {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(Copy(source.section, target.section), S_OK);
    EXPECT_EQ(section_double::Boundaries(target.section.get(), 1),
              (std::vector<std::pair<double, double>>{{7.0, 8.0}}));
}

// Unequal numbers of sub-views refuse the whole copy, but unequal numbers of boundary sets, here
// one against none, fail the boundary step alone. The make-up is seeded because its step comes
// after the boundaries.
TEST_F(CopyPropertiesTest, BoundarySetsOfDifferentCountsFailTheStepOnly) {
    const section_double::SectionWithSubViews source = Section("S");
    const section_double::SectionWithSubViews target = Section("T");
    section_double::AddBoundarySet(source.section.get(), {{7.0, 8.0}});
    SeedMakeUp(source.section.get(), 1);
    EXPECT_EQ(Copy(source.section, target.section), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(ShowMakeUp(target.section.get()), ShowMakeUp(source.section.get())) << "the later steps ran";
}

// A boundary of the source that cannot be read leaves that target set as it was; the other sets are copied.
TEST_F(CopyPropertiesTest, AFailingBoundaryReadKeepsTheTargetsBoundaries) {
    const section_double::SectionWithSubViews source = Section("S");
    const section_double::SectionWithSubViews target = Section("T");
    section_double::AddBoundarySet(source.section.get(), {{7.0, 8.0}, {9.0, 10.0}});
    section_double::AddBoundarySet(source.section.get(), {{5.0, 6.0}});
    section_double::AddBoundarySet(target.section.get(), {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    section_double::AddBoundarySet(target.section.get(), {{1, 1}});
    // Set 1, boundary 2: the first boundary of that set can still be read. The target keeps its
    // four all the same, so the source set has to be read whole before the target's is touched.
    section_double::FailBoundaryRead(source.section.get(), 1, 2);
    SeedGraphic(source.subViews[0].get(), 3);
    EXPECT_EQ(Copy(source.section, target.section), E_UNEXPECTED);
    EXPECT_EQ(section_double::Boundaries(target.section.get(), 1),
              (std::vector<std::pair<double, double>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(section_double::Boundaries(target.section.get(), 2), (std::vector<std::pair<double, double>>{{5, 6}}));
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(ShowGraphic(target.subViews[0].get()), ShowGraphic(source.subViews[0].get())) << "later steps ran";

    // A boundary the target cannot make is skipped, logged.
    section_double::FailBoundaryRead(source.section.get(), 1, 2, false);
    section_double::FailBoundaryCreation(target.section.get(), 1);
    ClearLog();
    // Unlike a failed read, a boundary that cannot be made does not change the answer. The
    // target's four old boundaries are gone and neither of the source's two could be made, which
    // leaves the set empty with two log entries.
    EXPECT_EQ(Copy(source.section, target.section), S_OK);
    EXPECT_TRUE(section_double::Boundaries(target.section.get(), 1).empty());
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 2);
}

// One failing step: the steps after it still run, and the answer is its failure.
TEST_F(CopyPropertiesTest, AFailingStepLeavesTheOthersRunningAndGivesItsAnswer) {
    const VekISpecObject_var source = View();
    const VekISpecObject_var target = View();
    // Only the source is seeded. The target keeps its initial values, so those of the steps that
    // ran can have come from the copy alone.
    for (const StepRow& row : viewRows) row.seed(source.get(), 1);
    display_standin::FailOperation(target.get(), "SetBckgndVisuMode");
    const std::string background = ShowBackground(target.get());
    EXPECT_EQ(Copy(source, target), E_UNEXPECTED);
    EXPECT_EQ(ShowBackground(target.get()), background) << "the step stopped at its first write";
    for (const StepRow& row : viewRows)
        if (std::string(row.step) != "BckgndMode") {
            EXPECT_EQ(row.show(target.get()), row.show(source.get())) << row.step;
        }
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);

    // A target without the step's interface: logged as a missing handle, the rest copied.
    const section_double::SectionWithSubViews a = Section("A");
    const section_double::SectionWithSubViews b = Section("B");
    // The sub-view display is set on the source to have a value whose arrival can be checked,
    // although the failing SetAngle makes the whole copy answer with a failure.
    VekIMoxSection_var(a.section)->SetDisplaySubViews(true);
    section_double::FailOperation(b.section.get(), "SetAngle");
    ClearLog();
    EXPECT_EQ(Copy(a.section, b.section), E_UNEXPECTED);
    EXPECT_EQ(ShowSubViewDisplay(b.section.get()), "displayed");
}

// One undo takes the whole copy back: make-up, lock and graphic values of the target.
TEST_F(CopyPropertiesTest, OneUndoRestoresTheTargetsMakeUpLockAndGraphicValues) {
    const VekISpecObject_var source = View();
    const VekISpecObject_var target = View();
    SeedMakeUp(source.get(), 1);
    SeedLock(source.get(), true);
    SeedGraphic(source.get(), 1);
    // The graphic values of the target are seeded before the transaction opens, so undo has to
    // return to these values and not to the initial ones.
    SeedGraphic(target.get(), 0);
    const std::string before = ShowMakeUp(target.get()) + ShowLock(target.get()) + ShowGraphic(target.get());
    ASSERT_EQ(Open("copy"), S_OK);
    ASSERT_EQ(Copy(source, target), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    const std::string after = ShowMakeUp(target.get()) + ShowLock(target.get()) + ShowGraphic(target.get());
    ASSERT_EQ(after, ShowMakeUp(source.get()) + ShowLock(source.get()) + ShowGraphic(source.get()));
    // Without a real change, an undo that did nothing would pass the next check.
    ASSERT_NE(after, before);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(ShowMakeUp(target.get()) + ShowLock(target.get()) + ShowGraphic(target.get()), before);
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(ShowMakeUp(target.get()) + ShowLock(target.get()) + ShowGraphic(target.get()), after);
}

}  // namespace
