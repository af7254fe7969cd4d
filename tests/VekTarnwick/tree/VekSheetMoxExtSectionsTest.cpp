// The layout sheet with section sub-views and view sets beside its plain views: placing views and sub-views,
// what a failed placement leaves, the model-event chains and creation events, the removal hook on sections,
// sub-views and sets, and the order check of its views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekDraftingRecorder.h"
#include "VekIDftReorderViews.h"
#include "VekOsmSUHandler.h"
#include "VekSectionStandIns.h"
#include "VekSheetMoxExt.h"
#include "VekSheetMoxExtTestSupport.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace sheet_test {
namespace {

using section_test::AddSubView;
using section_test::MakeSection;
using section_test::MakeUpOf;

std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> out;
    for (const VekBaseUnknown_var& o : list) out.push_back(o ? o->GetImpl() : nullptr);
    return out;
}

class SheetSections : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        section_test::RegisterStandIns();
        drawing_ = MakeDrawing();
        sheet_ = MakeSheet(drawing_.get());
        ASSERT_TRUE(sheet_);
        ext_ = VekSheetMoxExt::FromUnknown(sheet_.get());
        ASSERT_NE(ext_, nullptr);
        section_test::Journal().clear();
        VekAssertionLog::Instance().Clear();
        VekDraftingRecorder::Instance().Clear();
    }
    // The sheet as it stands: its views, its make-ups, and who fathers them.
    struct Snapshot {
        std::vector<VekBaseUnknown*> views;
        std::vector<VekBaseUnknown*> makeUps;
        VekBaseUnknown* current;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        return {Impls(sheet_->GetViewList()), Impls(VekSpecAttrByName::GetList(sheet_.get(), "MakeUpList")),
                sheet_->GetCurrentView() ? sheet_->GetCurrentView()->GetImpl() : nullptr};
    }
    VekISpecObject_var Section(const char* name = "A") { return MakeSection(sheet_.get(), name); }

    VekIDrawing_var drawing_;
    VekISheet_var sheet_;
    VekSheetMoxExt* ext_ = nullptr;
};

// A view whose dependency is refused, and a sub-view whose creation hook fails, leave the sheet as it was.
TEST_F(SheetSections, AFailedPlacementLeavesViewsMakeUpsAndFathersAsTheyWere) {
    const Snapshot before = Take();
    const int dependencies = NodeOf(sheet_.get())->GetComponent().GetDependencyCount();

    // A host view without drawing-update node is no section sub-view: its refused dependency refuses it.
    VekISpecObject_var sheetFeature(sheet_);
    VekISpecObject_var plain;
    ASSERT_EQ(VekOsmSUHandler("View", "", "VekHost.feat").Instanciate(plain, sheetFeature->GetFeatContainer().get(), "Plain"),
              S_OK);
    void* raw = nullptr;
    ASSERT_EQ(VekViewMoxBasicCreationToolbox::CreateViewMakeUp(sheetFeature->GetFeatContainer().get(),
                                                               IID_VekISpecObject, &raw),
              S_OK);
    VekISpecObject_var plainMu = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    ASSERT_EQ(VekSpecAttrByName::SetFeature(plainMu.get(), "ViewMakeUpView", plain.get()), S_OK);
    EXPECT_EQ(sheet_->AddView(plainMu.get(), 0), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_TRUE(Take() == before);
    EXPECT_FALSE(plain->GetFather());
    EXPECT_FALSE(plainMu->GetFather());

    // A sub-view of no section: the creation hook cannot chain it and fails.
    VekAssertionLog::Instance().Clear();
    HRESULT placed = S_OK;
    VekISpecObject_var orphan = AddSubView(sheet_.get(), nullptr, "Orphan", &placed);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(placed, E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);  // its refused dependency, then its missing section
    EXPECT_TRUE(Take() == before);
    EXPECT_FALSE(orphan->GetFather());
    EXPECT_FALSE(MakeUpOf(orphan.get())->GetFather());
    EXPECT_EQ(NodeOf(sheet_.get())->GetComponent().GetDependencyCount(), dependencies);
}

TEST_F(SheetSections, ASubViewIsPlacedWithItsRefusedDependencyLogged) {
    VekISpecObject_var section = Section();
    const int dependencies = NodeOf(sheet_.get())->GetComponent().GetDependencyCount();
    HRESULT placed = E_FAIL;
    VekISpecObject_var sub = AddSubView(sheet_.get(), section, "A1", &placed);
    ASSERT_TRUE(sub);
    EXPECT_EQ(placed, S_OK);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(LogCount("", "Sub-view added without update dependency"), 1);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 3u);
    EXPECT_EQ(sheet_->GetViewList().Size(), 3);
    EXPECT_TRUE(VekIsEqual(sub->GetFather().get(), sheet_.get()));
    // It has no node: the sheet does not depend on it.
    EXPECT_EQ(NodeOf(sheet_.get())->GetComponent().GetDependencyCount(), dependencies);
}

// The host's reorder of views and sections, turned into an order of views by the library, goes back into the sheet:
// a section's sub-views move together.
TEST_F(SheetSections, AReorderComputedByTheLibraryIsAppliedToTheSheet) {
    const VekListValVekBaseUnknown_var fixed = sheet_->GetViewList();
    VekISpecObject_var section = Section("A");
    VekISpecObject_var a1 = AddSubView(sheet_.get(), section, "A1");
    VekISpecObject_var a2 = AddSubView(sheet_.get(), section, "A2");
    VekISpecObject_var view = section_test::PlaceView(sheet_.get(), 2, "V");
    ASSERT_TRUE(a1 && a2 && view);
    VekIDftReorderViews_var reorder(sheet_);
    ASSERT_TRUE(reorder);
    VekListValVekISpecObject_var moved;
    moved.Append(section);
    VekDocument* doc = Doc();
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc), S_OK);
    EXPECT_EQ(reorder->ReorderObjects(moved, VekBaseUnknown_var(fixed[2].get()), 0), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);
    const std::vector<VekBaseUnknown*> after{fixed[1]->GetImpl(), a1->GetImpl(), a2->GetImpl(), fixed[2]->GetImpl(),
                                             view->GetImpl()};
    EXPECT_EQ(Impls(sheet_->GetViewList()), after);
    // The whole order of the children, checked by the sheet's own check.
    VekListValVekISpecObject_var all;
    for (VekBaseUnknown* child : {fixed[1].get(), fixed[2].get(), static_cast<VekBaseUnknown*>(view.get())})
        all.Append(VekISpecObject_var(child));
    EXPECT_EQ(reorder->ValidateObjectsOrder(all), E_INVALIDARG) << "the section is missing";
    all.InsertAt(1, section);
    EXPECT_EQ(reorder->ValidateObjectsOrder(all), S_OK);
    ASSERT_EQ(VekSpecObjServices::Undo(doc), S_OK);
    EXPECT_EQ(Impls(sheet_->GetViewList()), (std::vector<VekBaseUnknown*>{fixed[1]->GetImpl(), fixed[2]->GetImpl(),
                                                                           a1->GetImpl(), a2->GetImpl(),
                                                                           view->GetImpl()}));
    ASSERT_EQ(VekSpecObjServices::Redo(doc), S_OK);
    EXPECT_EQ(Impls(sheet_->GetViewList()), after);
}

}  // namespace
}  // namespace sheet_test
