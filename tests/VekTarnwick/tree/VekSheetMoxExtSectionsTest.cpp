// The layout sheet with section sub-views and view sets beside its plain views: placing views and sub-views,
// what a failed placement leaves, the model-event chains and creation events, the removal hook on sections,
// sub-views and sets, and the order check of its views.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "VekDftModelToolbox.h"
#include "VekDraftingRecorder.h"
#include "VekIDbiApplicativeRemoveLock.h"
#include "VekIDftReorderViews.h"
#include "VekIDftSheetViews.h"
#include "VekISheetViewsObservable.h"
#include "VekISheetViewsObserver.h"
#include "VekOsmSUHandler.h"
#include "VekSectionDouble.h"
#include "VekSheetMoxExt.h"
#include "VekSheetMoxExtTestSupport.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace sheet_test {
namespace {

using section_double::AddSubView;
using section_double::MakeSection;
using section_double::MakeUpOf;

// A view set listed on the sheet, holding the views given.
VekISpecObject_var MakeViewSet(VekISheet* sheet, const std::vector<VekISpecObject_var>& views) {
    VekISpecObject_var sheetFeature(sheet);
    VekISpecObject_var set;
    EXPECT_EQ(VekOsmSUHandler("ViewSetMox", "", "Pellwise.feat")
                  .Instanciate(set, sheetFeature->GetFeatContainer().get(), "Set"),
              S_OK);
    for (const VekISpecObject_var& view : views)
        EXPECT_EQ(VekSpecAttrByName::Append(set.get(), "ViewsInSet", view.get()), S_OK);
    EXPECT_EQ(VekSpecAttrByName::Append(sheet, "ViewSetsList", set.get()), S_OK);
    return set;
}

// A plain view of the type placed on the sheet by the basic view creation toolbox.
VekISpecObject_var PlaceView(VekISheet* sheet, int viewType, const char* name) {
    void* raw = nullptr;
    VekISpecObject_var sheetFeature(sheet);
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheetFeature.get(), viewType, 0.0, 0.0,
                                                                IID_VekISpecObject, &raw),
              S_OK);
    VekISpecObject_var view = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    if (view) {
        EXPECT_EQ(view->SetName(name), S_OK);
    }
    return view;
}

std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> out;
    for (const VekBaseUnknown_var& o : list) out.push_back(o ? o->GetImpl() : nullptr);
    return out;
}

class SheetSections : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        section_double::Register();
        drawing_ = MakeDrawing();
        sheet_ = MakeSheet(drawing_.get());
        ASSERT_TRUE(sheet_);
        ext_ = VekSheetMoxExt::FromUnknown(sheet_.get());
        ASSERT_NE(ext_, nullptr);
        section_double::Journal().clear();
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
    ASSERT_EQ(
        VekOsmSUHandler("View", "", "VekHost.feat").Instanciate(plain, sheetFeature->GetFeatContainer().get(), "Plain"),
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
    VekISpecObject_var view = PlaceView(sheet_.get(), 2, "V");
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
    EXPECT_EQ(Impls(sheet_->GetViewList()),
              (std::vector<VekBaseUnknown*>{fixed[1]->GetImpl(), fixed[2]->GetImpl(), a1->GetImpl(), a2->GetImpl(),
                                            view->GetImpl()}));
    ASSERT_EQ(VekSpecObjServices::Redo(doc), S_OK);
    EXPECT_EQ(Impls(sheet_->GetViewList()), after);
}

// (source, event, object, other) of the drafting records since the last clear, objects by implementation.
using Record = std::tuple<std::string, std::string, VekBaseUnknown*, VekBaseUnknown*>;
std::vector<Record> Records(const char* source = nullptr) {
    std::vector<Record> out;
    for (const VekDraftingRecord& r : VekDraftingRecorder::Instance().Records())
        if (source == nullptr || r.source == source)
            out.emplace_back(r.source, r.event, r.object.Peek() ? r.object.Peek()->GetImpl() : nullptr,
                             r.other.Peek() ? r.other.Peek()->GetImpl() : nullptr);
    return out;
}

// A plain view joins the chain view, make-up, sheet and only its make-up is announced; a sub-view joins view,
// make-up, section, sheet and is announced before its make-up.
TEST_F(SheetSections, AddedViewsAreChainedIntoTheModelEventsAndAnnounced) {
    VekISpecObject_var section = Section();
    VekDraftingRecorder::Instance().Clear();
    VekISpecObject_var view = PlaceView(sheet_.get(), 2, "V");
    ASSERT_TRUE(view);
    VekBaseUnknown* sheet = sheet_->GetImpl();
    VekBaseUnknown* viewMu = MakeUpOf(view.get())->GetImpl();
    EXPECT_EQ(Records("ModelEvents"), (std::vector<Record>{{"ModelEvents", "ConnectTo", view->GetImpl(), viewMu},
                                                           {"ModelEvents", "ConnectTo", viewMu, sheet}}));
    EXPECT_EQ(Records("VisuEvents"), (std::vector<Record>{{"VisuEvents", "Create", viewMu, sheet}}));

    VekDraftingRecorder::Instance().Clear();
    VekISpecObject_var sub = AddSubView(sheet_.get(), section, "A1");
    ASSERT_TRUE(sub);
    VekBaseUnknown* subMu = MakeUpOf(sub.get())->GetImpl();
    EXPECT_EQ(Records("ModelEvents"), (std::vector<Record>{{"ModelEvents", "ConnectTo", sub->GetImpl(), subMu},
                                                           {"ModelEvents", "ConnectTo", subMu, section->GetImpl()},
                                                           {"ModelEvents", "ConnectTo", section->GetImpl(), sheet}}));
    EXPECT_EQ(Records("VisuEvents"), (std::vector<Record>{{"VisuEvents", "Create", sub->GetImpl(), sheet},
                                                          {"VisuEvents", "Create", subMu, sheet}}));
}

// Tells the removal of a section into the journal the section's sub-view manager writes to.
class SectionWatcher : public VekImplements<VekBaseObject, VekISheetViewsObserver> {
public:
    HRESULT OnViewAdded(VekBaseUnknown*, VekBaseUnknown*) override { return S_OK; }
    HRESULT OnViewRemoved(VekBaseUnknown*, VekBaseUnknown*) override { return S_OK; }
    HRESULT OnViewsReordered(VekBaseUnknown*) override { return S_OK; }
    HRESULT OnSheetViewsEvent(VekBaseUnknown* sender, VekBaseUnknown* object, int kind) override {
        VekISpecObject_var what(object);
        section_double::Journal().push_back("Notice " + std::to_string(kind) + " " + what->GetName().str() +
                                            (VekIsEqual(sender, sheet) ? " from the sheet" : ""));
        return S_OK;
    }
    VekBaseUnknown* sheet = nullptr;
};

TEST_F(SheetSections, ASectionsRemovalIsAnnouncedBeforeItsSubViewsGo) {
    VekISpecObject_var section = Section("A");
    VekISpecObject_var a1 = AddSubView(sheet_.get(), section, "A1");
    VekISpecObject_var a2 = AddSubView(sheet_.get(), section, "A2");
    ASSERT_EQ(sheet_->GetViewList().Size(), 4);
    auto* watching = new SectionWatcher;
    watching->sheet = sheet_.get();
    VekISheetViewsObserver_var watcher = VekISheetViewsObserver_var::Adopt(watching);
    ASSERT_EQ(VekISheetViewsObservable_var(sheet_)->AddViewsListener(watcher.get()), S_OK);
    section_double::Journal().clear();

    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(section.get()), S_OK);
    EXPECT_EQ(section_double::Journal(), (std::vector<std::string>{"Notice 0 A from the sheet", "RemoveSubViews A"}));
    EXPECT_TRUE(a1->IsNull());
    EXPECT_TRUE(a2->IsNull());
    EXPECT_EQ(sheet_->GetViewList().Size(), 2);

    // The hook answers 1 whatever the notice and the removal gave.
    VekISpecObject_var other = Section("B");
    section_double::Journal().clear();
    EXPECT_EQ(ext_->OnRemoveView(other.get(), 0), S_FALSE);
    EXPECT_EQ(section_double::Journal(), (std::vector<std::string>{"Notice 0 B from the sheet", "RemoveSubViews B"}));
    section_double::Journal().clear();
    EXPECT_EQ(ext_->OnRemoveView(other.get(), 1), S_FALSE);
    EXPECT_TRUE(section_double::Journal().empty()) << "a non-zero flag does nothing";
}

TEST_F(SheetSections, ALockedSubViewIsLeftToItsSectionAndAFreeOneTouchesNoSet) {
    VekISpecObject_var section = Section();
    VekISpecObject_var sub = AddSubView(sheet_.get(), section, "A1");
    VekISpecObject_var view = PlaceView(sheet_.get(), 2, "V");
    VekISpecObject_var set = MakeViewSet(sheet_.get(), {view});
    VekIDbiApplicativeRemoveLock_var lock(sub);
    ASSERT_TRUE(lock);
    ASSERT_EQ(lock->SetLock(true), S_OK);
    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(ext_->OnRemoveView(sub.get(), 0), S_OK);
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());

    ASSERT_EQ(lock->SetLock(false), S_OK);
    EXPECT_EQ(ext_->OnRemoveView(sub.get(), 0), S_FALSE);
    // Its set interface refuses: a sub-view belongs to its section.
    EXPECT_EQ(LogCount("", "Illegal call"), 1);
    EXPECT_EQ(LogCount("BOOL IS FALSE", "Internal error"), 1);
    EXPECT_FALSE(set->IsNull());
}

TEST_F(SheetSections, AViewSetGoesWithItsLastView) {
    VekISpecObject_var single = PlaceView(sheet_.get(), 2, "Single");
    VekISpecObject_var first = PlaceView(sheet_.get(), 2, "First");
    VekISpecObject_var second = PlaceView(sheet_.get(), 3, "Second");
    VekISpecObject_var alone = MakeViewSet(sheet_.get(), {single});
    VekISpecObject_var pair = MakeViewSet(sheet_.get(), {first, second});
    VekAssertionLog::Instance().Clear();

    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(first.get()), S_OK);
    EXPECT_FALSE(pair->IsNull()) << "one of two views went";
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(single.get()), S_OK);
    EXPECT_TRUE(alone->IsNull()) << "the set went with its last view";
    // A flag other than 0 leaves the set alone; the last view of the pair takes it along.
    EXPECT_EQ(ext_->OnRemoveView(second.get(), 1), S_FALSE);
    EXPECT_FALSE(pair->IsNull());
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(second.get()), S_OK);
    EXPECT_TRUE(pair->IsNull());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

// Each placement check of the sheet's order check: sub-views stand together in their section's order; every
// misplaced entry is logged, and the host's check of the whole list is the answer.
TEST_F(SheetSections, TheOrderCheckLogsEachMisplacedSubViewAndAnswersTheHostsCheck) {
    const VekListValVekBaseUnknown_var fixed = sheet_->GetViewList();
    VekISpecObject_var section = Section("A");
    VekISpecObject_var a1 = AddSubView(sheet_.get(), section, "A1");
    VekISpecObject_var a2 = AddSubView(sheet_.get(), section, "A2");
    VekISpecObject_var view = PlaceView(sheet_.get(), 2, "V");
    HRESULT placed = S_OK;
    VekISpecObject_var orphan = AddSubView(sheet_.get(), nullptr, "Orphan", &placed);
    ASSERT_TRUE(orphan);
    ASSERT_EQ(placed, E_UNEXPECTED);
    VekISpecObject_var broken = Section("Broken");
    section_double::FailSubViews(broken.get(), true);
    VekISpecObject_var c1 = AddSubView(sheet_.get(), broken, "C1");
    VekISpecObject_var lost = section_double::MakeSubView(sheet_.get(), section, "Lost");
    ASSERT_TRUE(lost);
    section_double::FailSection(lost.get(), true);
    ASSERT_EQ(section_double::PlaceSubView(sheet_.get(), lost.get()), E_UNEXPECTED)
        << "a sub-view that cannot tell its section cannot be placed";
    VekBaseUnknown* b = fixed[1].get();
    VekBaseUnknown* m = fixed[2].get();
    struct Case {
        const char* what;
        std::vector<VekBaseUnknown*> order;
        int misplaced;  // "BOOL IS FALSE" lines
        int notViews;   // "NULL handler" lines
        HRESULT answer;
    };
    const Case cases[] = {
        // C1's section cannot list its sub-views: every list holds C1, which logs one check more.
        {"sub-views together in order", {b, m, a1.get(), a2.get(), view.get(), c1.get()}, 0 + 1, 0, S_OK},
        {"sub-views together first", {a1.get(), a2.get(), b, m, view.get(), c1.get()}, 0 + 1, 0, S_OK},
        {"sub-views swapped", {b, m, a2.get(), a1.get(), view.get(), c1.get()}, 2 + 1, 0, S_OK},
        // From A1 the section is walked twice: at A1 (A2 missing at 3) and at A2 (A1 missing at 4, A2 at 5).
        {"sub-views apart", {b, a1.get(), m, a2.get(), view.get(), c1.get()}, 3 + 1, 0, S_OK},
        {"the list ends inside the section", {b, m, view.get(), c1.get(), a1.get()}, 1 + 1, 0, E_INVALIDARG},
        {"an entry that is no view",
         {b, m, section.get(), a1.get(), a2.get(), view.get(), c1.get()},
         0 + 1,
         1,
         E_INVALIDARG},
        {"a sub-view of no section",
         {b, m, a1.get(), a2.get(), view.get(), c1.get(), orphan.get()},
         0 + 1,
         1,
         E_INVALIDARG},
        {"a sub-view that cannot tell its section",
         {b, m, a1.get(), a2.get(), view.get(), c1.get(), lost.get()},
         1 + 1,
         0,
         E_INVALIDARG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekListValVekBaseUnknown_var order;
        for (VekBaseUnknown* o : c.order) order.Append(VekBaseUnknown_var(o));
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(sheet_->ValidateViewOrder(order), c.answer);
        EXPECT_EQ(LogCount("BOOL IS FALSE", ""), c.misplaced);
        EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), c.notViews);
    }
}

// The three selections of a sheet's views with a section: its sub-views stand for it once, where the first is.
TEST_F(SheetSections, SelectionsOfViewsSectionsAndSubViews) {
    const VekListValVekBaseUnknown_var fixed = sheet_->GetViewList();
    VekISpecObject_var section = Section("A");
    VekISpecObject_var a1 = AddSubView(sheet_.get(), section, "A1");
    VekISpecObject_var view = PlaceView(sheet_.get(), 2, "V");
    VekISpecObject_var a2 = AddSubView(sheet_.get(), section, "A2");
    VekIDftSheetViews_var views(sheet_);
    ASSERT_TRUE(views);
    VekBaseUnknown* b = fixed[1]->GetImpl();
    VekBaseUnknown* m = fixed[2]->GetImpl();
    VekBaseUnknown* a = section->GetImpl();
    struct Case {
        const char* what;
        HRESULT (VekIDftSheetViews::*method)(VekListValVekBaseUnknown_var&);
        std::vector<VekBaseUnknown*> expected;
    };
    const Case cases[] = {
        {"views, sections and sub-views",
         &VekIDftSheetViews::GetViewsSectionsAndSubViews,
         {b, m, a, a1->GetImpl(), view->GetImpl(), a2->GetImpl()}},
        {"the raw list", &VekIDftSheetViews::GetViews, {b, m, a1->GetImpl(), view->GetImpl(), a2->GetImpl()}},
        {"sections", &VekIDftSheetViews::GetSections, {a}},
        {"views and sections", &VekIDftSheetViews::GetViewsAndSections, {b, m, a, view->GetImpl()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekListValVekBaseUnknown_var list;
        EXPECT_EQ((views.get()->*c.method)(list), S_OK);
        EXPECT_EQ(Impls(list), c.expected);
    }

    // The host's reorder gives views and sections; the library gives views, each section by its sub-views.
    VekIDftReorderViews_var reorder(sheet_);
    VekListValVekISpecObject_var moved;
    moved.Append(VekISpecObject_var(fixed[1]));
    VekListValVekISpecObject_var ordered;
    EXPECT_EQ(reorder->GetReorderedViews(moved, VekBaseUnknown_var(view.get()), 1, ordered), S_OK);
    std::vector<VekBaseUnknown*> got;
    for (const VekISpecObject_var& o : ordered) got.push_back(o->GetImpl());
    EXPECT_EQ(got, (std::vector<VekBaseUnknown*>{m, a1->GetImpl(), a2->GetImpl(), view->GetImpl(), b}));
}

}  // namespace
}  // namespace sheet_test
