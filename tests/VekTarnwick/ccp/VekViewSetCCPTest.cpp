// Cut, copy and paste of views and view sets: what an extraction holds, where the copies land, which views a
// pasted set keeps, the fixed views that cannot go, the set that goes with its last views, and undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VekCCPEngine.h"
#include "VekContainer.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrwUpdateObservable.h"
#include "VekLayoutCCPFixture.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecIsClipSource.h"

namespace {

class ViewSetCCPTest : public ::testing::Test, public VekLayoutCCPFixture {
protected:
    static int Count(const std::vector<std::string>& types, const char* type) {
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }
    static bool Same(const VekListValVekBaseUnknown_var& list, std::initializer_list<VekBaseUnknown*> expected) {
        if (list.Size() != static_cast<int>(expected.size())) return false;
        int pos = 1;
        for (VekBaseUnknown* e : expected)
            if (!VekIsEqual(list[pos++].get(), e)) return false;
        return true;
    }
    static bool Lists(VekBaseUnknown* sheet, const char* attr, VekBaseUnknown* object) {
        for (const VekBaseUnknown_var& o : VekSpecAttrByName::GetList(sheet, attr))
            if (VekIsEqual(o.get(), object)) return true;
        return false;
    }
    // The view pasted from a source, by the make-up it lies on: the copy's make-up names it.
    static VekISpecObject_var MakeUpFeature(VekBaseUnknown* view) { return VekISpecObject_var(MakeUpOf(view)); }
};

TEST_F(ViewSetCCPTest, CopyingAViewTakesItsMakeUpAndItsSetOnly) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    const std::vector<std::string> types = ClipboardTypes();
    EXPECT_EQ(Count(types, "ViewMox"), 1);
    EXPECT_EQ(Count(types, "ViewMakeUpMox"), 1);
    EXPECT_EQ(Count(types, "ViewSetMox"), 1);
    EXPECT_EQ(Count(types, "SheetMox"), 0);
    EXPECT_EQ(Count(types, "LayoutMox"), 0);
    // Copying to the clipboard changes nothing of the layout, and the clipboard's set is on no sheet.
    for (const VekBaseUnknown_var& o : ClipboardContent()) {
        VekISpecObject_var spec(o);
        if (spec->GetType() == "ViewSetMox") {
            EXPECT_FALSE(spec->GetFather());
        }
    }
    EXPECT_EQ(SetsOf(SecondSheet().get()).Size(), 0);
    EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get(), R().get()}));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ViewSetCCPTest, APastedViewLandsOnTheSheetWithItsMakeUpInACopyOfItsSet) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    const std::string firstSheet = Dump();
    ASSERT_EQ(PasteOn({SecondSheet().get()}), S_OK);
    const auto views = PastedOfType("ViewMox");
    const auto sets = PastedOfType("ViewSetMox");
    ASSERT_EQ(views.size(), 1u);
    ASSERT_EQ(sets.size(), 1u);
    const VekBaseUnknown_var& p2 = views[0];
    EXPECT_FALSE(VekIsEqual(p2.get(), P().get()));
    EXPECT_TRUE(Same(SetsOf(SecondSheet().get()), {sets[0].get()}));
    EXPECT_TRUE(Same(ViewsOf(sets[0].get()), {p2.get()}));
    EXPECT_TRUE(Lists(SecondSheet().get(), "ViewList", p2.get()));
    VekISpecObject_var makeUp = MakeUpFeature(p2.get());
    ASSERT_TRUE(makeUp);
    EXPECT_TRUE(Lists(SecondSheet().get(), "MakeUpList", makeUp.get()));
    EXPECT_TRUE(VekIsEqual(VekISpecObject_var(p2)->GetFather().get(), SecondSheet().get()));
    // The source set keeps both its views.
    EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get(), R().get()}));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ViewSetCCPTest, ACopiedSetBringsItsViewsInTheirOrder) {
    ASSERT_EQ(Copy({SetA().get()}), S_OK);
    EXPECT_EQ(Count(ClipboardTypes(), "ViewMox"), 2);
    ASSERT_EQ(PasteOn({SecondSheet().get()}), S_OK);
    const auto views = PastedOfType("ViewMox");
    const auto sets = PastedOfType("ViewSetMox");
    ASSERT_EQ(views.size(), 2u);
    ASSERT_EQ(sets.size(), 1u);
    const VekListValVekBaseUnknown_var inSet = ViewsOf(sets[0].get());
    ASSERT_EQ(inSet.Size(), 2);
    // P' and R', in that order: the copies of A's views.
    EXPECT_EQ(VekIView_var(inSet[1])->GetViewType(), P()->GetViewType());
    EXPECT_EQ(VekIView_var(inSet[2])->GetViewType(), R()->GetViewType());
    for (const VekBaseUnknown_var& v : inSet) EXPECT_TRUE(Lists(SecondSheet().get(), "ViewList", v.get()));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ViewSetCCPTest, ASetPastedElsewhereThanOnOneSheetJoinsNoSheet) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    const std::string before = Dump();
    const int views = CountOfType("ViewMox"), sets = CountOfType("ViewSetMox");
    EXPECT_EQ(PasteOn({SecondSheet().get(), FirstSheet().get()}), S_FALSE);
    EXPECT_EQ(Dump(), before);
    // Nothing of the paste stays in the container.
    EXPECT_EQ(CountOfType("ViewMox"), views);
    EXPECT_EQ(CountOfType("ViewSetMox"), sets);
    EXPECT_EQ(LogCount("", "A pasted view lands on no sheet"), 1);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 2);  // the set's sheet, then its update
}

TEST_F(ViewSetCCPTest, ASetUpdateAnswersZeroOutsideTheLayoutFormatAndForASetWithAFather) {
    VekICutAndPastable_var ccp(SetA());
    VekBaseUnknown_Associations pairs;
    VekListValVekBaseUnknown_var targets = List({SecondSheet().get()});
    EXPECT_EQ(ccp->Update(pairs, VekFormat::GetRegisteredFormat("VekPrtCont"), &targets), 0);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(ccp->Update(pairs, nullptr, &targets), 0);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    // A has its sheet for father: it is not added to another one, and its views stay.
    EXPECT_EQ(ccp->Update(pairs, Mox(), &targets), 1);
    EXPECT_EQ(SetsOf(SecondSheet().get()).Size(), 0);
    EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get(), R().get()}));
}

TEST_F(ViewSetCCPTest, TheFixedViewsCanBeNeitherCutNorDeletedButCopied) {
    const VekListValVekBaseUnknown_var views = FirstSheet()->GetViewList();
    for (int pos = 1; pos <= 2; ++pos) {
        VekIView_var fixed(views[pos]);
        SCOPED_TRACE(fixed->GetViewType());
        ClearLog();
        const std::string before = Dump();
        VekListValVekBaseUnknown_var removal;
        EXPECT_EQ(VekICutAndPastable_var(fixed)->BoundaryRemove(removal, nullptr, Mox()), 0);
        EXPECT_EQ(removal.Size(), 0);
        EXPECT_EQ(Delete({fixed.get()}), S_FALSE);
        EXPECT_EQ(Cut({fixed.get()}), S_FALSE);
        EXPECT_FALSE(fixed->IsNull());
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(LogCount("", "Cutting/delete such a view (main/back) is forbiden."), 3);
        // A copy of it is no fault: it belongs to no set by design.
        ClearLog();
        EXPECT_EQ(Copy({fixed.get()}), S_OK);
        EXPECT_EQ(Count(ClipboardTypes(), "ViewSetMox"), 0);
        EXPECT_EQ(LogSize(), 0u);
        // In another format the host's removal runs unchanged.
        removal.RemoveAll();
        EXPECT_EQ(VekICutAndPastable_var(fixed)->BoundaryRemove(removal, nullptr,
                                                                VekFormat::GetRegisteredFormat("VekSpecCont")),
                  1);
        EXPECT_EQ(removal.Size(), 2);  // the view and its make-up
        EXPECT_EQ(LogCount("", "A view is not in its native context."), 1);
    }
}

TEST_F(ViewSetCCPTest, ASetGoesWithItsLastViews) {
    struct Case {
        const char* label;
        bool both;
    };
    const int makeUps = CountOfType("ViewMakeUpMox");
    for (const Case& c : {Case{"one of two", false}, Case{"both", true}}) {
        SCOPED_TRACE(c.label);
        ClearLog();
        if (c.both) {
            EXPECT_EQ(Delete({P().get(), R().get()}), S_OK);
            EXPECT_TRUE(SetA()->IsNull());
        } else {
            EXPECT_EQ(Delete({R().get()}), S_OK);
            EXPECT_FALSE(SetA()->IsNull());
            EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get()}));
        }
        EXPECT_TRUE(R()->IsNull());
        EXPECT_EQ(P()->IsNull(), c.both);
        // Their make-ups go with them.
        EXPECT_EQ(CountOfType("ViewMakeUpMox"), makeUps - (c.both ? 2 : 1));
        EXPECT_EQ(LogSize(), 0u);
        ASSERT_EQ(Undo(), S_OK);
        EXPECT_FALSE(SetA()->IsNull());
        EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get(), R().get()}));
    }
    // The removal of both, as the protocol sees it: the set joins it once.
    VekListValVekBaseUnknown_var removal = List({P().get(), R().get()});
    EXPECT_EQ(Container()->BoundaryRemove(removal, nullptr, Mox()), 1);
    int sets = 0;
    for (const VekBaseUnknown_var& o : removal) sets += VekIsEqual(o.get(), SetA().get()) ? 1 : 0;
    EXPECT_EQ(sets, 1);
}

TEST_F(ViewSetCCPTest, ADeletedSetTakesItsViewsAlong) {
    const std::string before = Dump();
    EXPECT_EQ(Delete({SetA().get()}), S_OK);
    EXPECT_TRUE(SetA()->IsNull());
    EXPECT_TRUE(P()->IsNull());
    EXPECT_TRUE(R()->IsNull());
    EXPECT_EQ(FirstSheet()->GetViewList().Size(), 2);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Dump(), before);
}

TEST_F(ViewSetCCPTest, NothingCanBeCutOrDeletedInTheClipboard) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    for (const VekBaseUnknown_var& o : ClipboardContent()) {
        if (!VekIView_var(o)) continue;
        VekListValVekBaseUnknown_var removal;
        EXPECT_EQ(VekICutAndPastable_var(o)->BoundaryRemove(removal, nullptr, Mox()), 0);
        EXPECT_EQ(removal.Size(), 0);
    }
    EXPECT_EQ(LogCount("", "Performing a cut/delete in the clipboard is forbiden"), 1);
}

TEST_F(ViewSetCCPTest, OneUndoTakesAPasteBackAndACutIsUndoneWhole) {
    ASSERT_EQ(Copy({SetA().get()}), S_OK);
    const std::string before = Dump();
    ASSERT_EQ(PasteOn({SecondSheet().get()}), S_OK);
    EXPECT_NE(Dump(), before);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(SetsOf(SecondSheet().get()).Size(), 0);
    EXPECT_EQ(SecondSheet()->GetViewList().Size(), 2);

    ASSERT_EQ(Cut({R().get()}), S_OK);
    EXPECT_TRUE(R()->IsNull());
    EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get()}));
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get(), R().get()}));

    ASSERT_EQ(Cut({SetA().get()}), S_OK);
    EXPECT_TRUE(SetA()->IsNull() && P()->IsNull() && R()->IsNull());
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(Same(SetsOf(FirstSheet().get()), {SetA().get()}));
    EXPECT_TRUE(Same(ViewsOf(SetA().get()), {P().get(), R().get()}));
}

TEST_F(ViewSetCCPTest, ACutSetPastedElsewhereComesBackWithItsViews) {
    ASSERT_EQ(Cut({SetA().get()}), S_OK);
    ClearLog();
    ASSERT_EQ(PasteOn({SecondSheet().get()}), S_OK);
    const auto sets = PastedOfType("ViewSetMox");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(ViewsOf(sets[0].get()).Size(), 2);
    EXPECT_EQ(SecondSheet()->GetViewList().Size(), 4);
    // The views they were copied from are gone with their make-ups: positioned on nothing, they leave their copies
    // as they are, and nothing is logged.
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ViewSetCCPTest, APastedViewFollowsTheGeometryItWasCopiedWith) {
    ASSERT_EQ(Open("arc"), S_OK);
    VekISpecObject_var plane = AddPlane("Arc plane");
    ASSERT_TRUE(ImportArc(VekBaseUnknown_var(P().get()), VekBaseUnknown_var(plane.get())));
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_EQ(Copy({P().get()}), S_OK);
    ASSERT_EQ(PasteOn({SecondSheet().get()}), S_OK);
    const auto views = PastedOfType("ViewMox");
    ASSERT_EQ(views.size(), 1u);
    VekIDrwUpdateObservable_var copy(views[0]), sheet(SecondSheet());
    ASSERT_TRUE(copy && sheet);
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    ASSERT_TRUE(copy->IsUpToDate());
    ASSERT_EQ(Open("move"), S_OK);
    ASSERT_EQ(MovePlane(VekBaseUnknown_var(plane.get()), 7.0), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    // The copy's arc is an arc of the same plane: the copy, its sheet and the layout go out of date.
    EXPECT_FALSE(copy->IsUpToDate());
    EXPECT_FALSE(sheet->IsUpToDate());
}

}  // namespace
