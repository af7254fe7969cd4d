/*
 * Checks what a layout sheet reports about its views and how it works out a new view order.
 * Expected results are built from the sheet's own GetViewList, so the tests compare against the
 * real order instead of a fixed one. Both Impls overloads reduce handles to implementation
 * pointers, which lets lists of different interfaces be compared entry by entry.
 */
#include <gtest/gtest.h>

#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIDftReorderViews.h"
#include "VekIDftSheetViews.h"
#include "VekIMoxSheet.h"

using namespace nodes_test;

namespace {

using SheetViewsTest = NodesFixture;

// A null entry stays in as nullptr, so size and positions match the list. The pointers are
// borrowed: the vector keeps no object alive.
std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> out;
    for (const VekBaseUnknown_var& o : list) out.push_back(o ? o->GetImpl() : nullptr);
    return out;
}

std::vector<VekBaseUnknown*> Impls(const VekListValVekISpecObject_var& list) {
    std::vector<VekBaseUnknown*> out;
    for (const VekISpecObject_var& o : list) out.push_back(o ? o->GetImpl() : nullptr);
    return out;
}

TEST_F(SheetViewsTest, SheetWithoutSectionsGivesItsViewsAndAppends) {
    VekISpecObject_var view = AddView(2);
    VekIDftSheetViews_var views(FirstSheet());
    ASSERT_TRUE(views);
    const std::vector<VekBaseUnknown*> raw = Impls(FirstSheet()->GetViewList());
    // One view was added, so the sheet already had two of its own.
    ASSERT_EQ(raw.size(), 3u);

    struct Case {
        HRESULT (VekIDftSheetViews::*method)(VekListValVekBaseUnknown_var&);
        bool givesViews;
    };
    for (const Case& c :
         {Case{&VekIDftSheetViews::GetViewsSectionsAndSubViews, true}, Case{&VekIDftSheetViews::GetViews, true},
          Case{&VekIDftSheetViews::GetSections, false}, Case{&VekIDftSheetViews::GetViewsAndSections, true}}) {
        VekListValVekBaseUnknown_var list;
        // An entry put in beforehand shows that the getters append and do not replace: GetViews
        // must end with four entries, the plane and three views, and GetSections with the plane
        // alone.
        list.Append(VekBaseUnknown_var(plane_.get()));
        EXPECT_EQ((views.get()->*c.method)(list), S_OK);
        std::vector<VekBaseUnknown*> expected{plane_->GetImpl()};
        if (c.givesViews) expected.insert(expected.end(), raw.begin(), raw.end());
        EXPECT_EQ(Impls(list), expected);
    }
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST_F(SheetViewsTest, ReorderPlacesTheMovedViewsNextToTheTarget) {
    VekISpecObject_var a = AddView(2);
    VekISpecObject_var b = AddView(3);
    const VekListValVekBaseUnknown_var raw = FirstSheet()->GetViewList();
    // In order: the sheet's two own views, then a, then b.
    ASSERT_EQ(raw.Size(), 4);
    VekIDftReorderViews_var reorder(FirstSheet());
    ASSERT_TRUE(reorder);
    VekListValVekISpecObject_var moved;
    moved.Append(b);

    VekListValVekISpecObject_var before;
    // Position 0 places the moved view before the target: from (1, 2, a, b), moving b to view 1
    // gives (b, 1, 2, a).
    EXPECT_EQ(reorder->GetReorderedViews(moved, VekBaseUnknown_var(raw[1]), 0, before), S_OK);
    EXPECT_EQ(Impls(before),
              (std::vector<VekBaseUnknown*>{b->GetImpl(), raw[1]->GetImpl(), raw[2]->GetImpl(), a->GetImpl()}));

    VekListValVekISpecObject_var last;
    moved.RemoveAll();
    moved.Append(VekISpecObject_var(raw[1]));
    // Without a target, position 1 means the end: moving view 1 gives (2, a, b, 1). The start is
    // again the original order, since the first call only computed a list.
    EXPECT_EQ(reorder->GetReorderedViews(moved, nullptr, 1, last), S_OK);
    EXPECT_EQ(Impls(last),
              (std::vector<VekBaseUnknown*>{raw[2]->GetImpl(), a->GetImpl(), b->GetImpl(), raw[1]->GetImpl()}));

    // A target among the moved objects cannot be honoured.
    VekListValVekISpecObject_var refused;
    // The moved list still holds raw[1], which is now the target as well.
    EXPECT_EQ(reorder->GetReorderedViews(moved, VekBaseUnknown_var(raw[1]), 0, refused), E_UNEXPECTED);
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(LogCount("", "Objects to move are not sheet children"), 1);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
}

// The marker interface belongs to the sheet alone; neither the layout above it nor a view on it
// answers.
TEST_F(SheetViewsTest, OnlyLayoutSheetsAreMarked) {
    VekISpecObject_var view = AddView(2);
    EXPECT_TRUE(VekIMoxSheet_var(FirstSheet()));
    EXPECT_FALSE(VekIMoxSheet_var(Layout()));
    EXPECT_FALSE(VekIMoxSheet_var(view));
}

}  // namespace
