// The drawing's and the sheet's order operations on the platform's model: removing and reordering sheets, the
// writing half of the drawing's child list, view idents and names, reordering views and applying a reorder of a
// sheet's children. Each is undoable.
#include <gtest/gtest.h>

#include <functional>

#include "VekDftReorderViewsAdapter.h"
#include "VekDictionary.h"
#include "VekDraftingRecorder.h"
#include "VekDraftingTestModel.h"
#include "VekIDescendants.h"
#include "VekIDftReorderViews.h"
#include "VekIDftSheetViews.h"
#include "VekIDrwFactory.h"
#include "VekIView.h"
#include "VekRegistrationRow.h"
#include "VekSheetViewsAdapter.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace {

using Hooks = std::vector<std::string>;
using Names = std::vector<std::string>;

Names NamesOf(const VekListValVekBaseUnknown_var& list) {
    Names names;
    for (const auto& e : list) names.push_back(VekDraftingTestModel::Name(e.get()));
    return names;
}

// Starts each test with S1, S2 and S3 in the drawing and S1 current. S4 exists but belongs to no
// drawing, so it serves both as a sheet to add and as a stranger to refuse.
class DrawingOperations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drawing->AppendSheet(s1.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsMakeCurrent), S_OK);
        ASSERT_EQ(drawing->AppendSheet(s2.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsKeepCurrent), S_OK);
        ASSERT_EQ(drawing->AppendSheet(s3.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsKeepCurrent), S_OK);
        // Drops what the three appends logged, so tests see just the lines of their own calls. The
        // appends also ran outside a transaction, which keeps them out of the undo steps.
        VekDraftingTestModel::Hooks().clear();
        VekDraftingRecorder::Instance().Clear();
        VekAssertionLog::Instance().Clear();
    }
    Names Sheets() { return NamesOf(drawing->GetSheetList()); }
    std::string Current() { return VekDraftingTestModel::Name(drawing->GetCurrentSheet().get()); }
    VekListValVekBaseUnknown_var List(std::initializer_list<VekBaseUnknown*> items) {
        VekListValVekBaseUnknown_var out;
        // A null pointer becomes an empty handle in the list and is not skipped; the "null entry"
        // cases depend on that.
        for (VekBaseUnknown* i : items) out.Append(VekBaseUnknown_var(i));
        return out;
    }
    // Runs a call in a transaction; once it is done, undo must give back `before` and redo `after`.
    void CheckUndoRedo(const std::function<HRESULT()>& call, HRESULT answer, const Names& after) {
        const Names before = Sheets();
        const std::string current = Current();
        // A failed ASSERT leaves this helper but not the loop that called it, so the remaining
        // cases still run.
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(model.Doc()), S_OK);
        EXPECT_EQ(call(), answer);
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(model.Doc()), S_OK);
        EXPECT_EQ(Sheets(), after);
        const std::string currentAfter = Current();
        // A transaction in which nothing was written leaves no undo step. Refused calls stop here,
        // after the check that the sheets are as expected, since there is nothing to undo.
        if (VekSpecObjServices::GetUndoCount(model.Doc()) == 0) return;  // nothing written
        ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
        EXPECT_EQ(Sheets(), before);
        EXPECT_EQ(Current(), current);
        ASSERT_EQ(VekSpecObjServices::Redo(model.Doc()), S_OK);
        EXPECT_EQ(Sheets(), after);
        EXPECT_EQ(Current(), currentAfter);
        // The closing undo puts the drawing back as it was before the call, so the cases of a
        // table can run one after another on the same model.
        ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
    }

    VekDraftingTestModel model;
    VekIDrawing_var drawing = model.MakeDrawing("Drawing");
    VekISheet_var s1 = model.MakeSheet("S1");
    VekISheet_var s2 = model.MakeSheet("S2");
    VekISheet_var s3 = model.MakeSheet("S3");
    VekISheet_var s4 = model.MakeSheet("S4");
};

// An order is accepted only as a full permutation of the listed sheets. With S1, S2, S3 listed,
// {S3, S1, S2} passes, while {S3, S1, S1} fails although its length is right.
TEST_F(DrawingOperations, ReorderSheetsTakesEverySheetOnceAndNothingElse) {
    struct Case {
        const char* what;
        VekListValVekBaseUnknown_var order;
        HRESULT answer;
        Names after;
    };
    const Case cases[] = {
        {"every sheet once", List({s3.get(), s1.get(), s2.get()}), S_OK, {"S3", "S1", "S2"}},
        {"the same order", List({s1.get(), s2.get(), s3.get()}), S_OK, {"S1", "S2", "S3"}},
        {"a sheet missing", List({s3.get(), s1.get()}), E_INVALIDARG, {"S1", "S2", "S3"}},
        {"a sheet twice", List({s3.get(), s1.get(), s1.get()}), E_INVALIDARG, {"S1", "S2", "S3"}},
        {"a sheet of no drawing", List({s3.get(), s1.get(), s4.get()}), E_INVALIDARG, {"S1", "S2", "S3"}},
        {"a null entry", List({s3.get(), s1.get(), nullptr}), E_INVALIDARG, {"S1", "S2", "S3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        // Validation is called by itself first, so its answer and its log entry are checked before
        // ReorderSheets can add to either.
        EXPECT_EQ(drawing->ValidateSheetOrder(c.order), c.answer);
        EXPECT_EQ(VekDraftingTestModel::LogCount("", "The order does not hold each sheet once"),
                  c.answer == S_OK ? 0 : 1);
        CheckUndoRedo([&] { return drawing->ReorderSheets(c.order); }, c.answer, c.after);
        // Reordering moves sheets without changing which one is current. S1 stays current even in
        // the case that puts S3 first.
        EXPECT_EQ(Current(), "S1");
        // The sheets are still owned by the drawing after their list was rewritten and restored.
        EXPECT_TRUE(VekIsEqual(s2->GetDrawing().get(), drawing.get()));
    }
}

TEST_F(DrawingOperations, RemoveSheetDeletesAListedSheetThroughTheRemovalHook) {
    // The helper ends with an undo, so s1 is back in the drawing and the same handle can be used
    // to remove it again below.
    CheckUndoRedo([&] { return drawing->RemoveSheet(s1.get()); }, S_OK, {"S2", "S3"});
    // The removal handed the current sheet over and told the page manager, while the sheet was still listed.
    ASSERT_EQ(drawing->RemoveSheet(s1.get()), S_OK);
    // RemoveSheet deletes the sheet and does not merely unlist it; the child list's RemoveChild,
    // tested below, leaves the sheet alive.
    EXPECT_TRUE(s1->IsNull());
    EXPECT_EQ(Current(), "S2");
    EXPECT_EQ(VekDraftingTestModel::Hooks().back(), "NotifySheetPage(S1,1) sheets=3");
    struct Case {
        const char* what;
        VekISheet* sheet;
        const char* check;
        const char* message;
    };
    // These cases run after S1 is gone, so an untouched list reads S2, S3.
    const Case refused[] = {
        {"null", nullptr, "ON POINTER ", "NULL handler"},
        {"not listed", s4.get(), "", "The sheet is not a sheet of this drawing"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(drawing->RemoveSheet(c.sheet), E_INVALIDARG);
        EXPECT_EQ(VekDraftingTestModel::LogCount(c.check, c.message), 1);
        EXPECT_EQ(Sheets(), (Names{"S2", "S3"}));
    }
    // A refused sheet must survive: the membership check has to come before the deletion.
    EXPECT_FALSE(s4->IsNull());
}

TEST_F(DrawingOperations, TheChildListIsWrittenThroughTheSheetOperations) {
    VekIDescendants_var children(drawing);
    ASSERT_TRUE(children);
    // The handle returned is a temporary that lives until the end of the full expression, so the
    // pointer taken from it with get() stays valid throughout the call it is passed to.
    auto spec = [](const VekISheet_var& sheet) { return VekISpecObject_var(sheet); };
    VekISpecObject_var notASheet = model.Make("TestPlain", "Plain");
    struct Case {
        const char* what;
        std::function<HRESULT()> call;
        HRESULT answer;
        Names after;
    };
    // The calls are stored as lambdas and run inside the loop, since each expects to start from
    // S1, S2, S3. Positions count from 1: AddChild at 2 gives S1, S4, S2, S3. With three sheets,
    // AddChild refuses 5 and ChangePosition refuses 4. Adding a listed sheet or removing a
    // stranger answers S_FALSE, while moving a stranger is an error.
    const Case cases[] = {
        {"Append", [&] { return children->Append(spec(s4).get()); }, S_OK, {"S1", "S2", "S3", "S4"}},
        {"Prepend", [&] { return children->Prepend(spec(s4).get()); }, S_OK, {"S4", "S1", "S2", "S3"}},
        {"AddChild at 2", [&] { return children->AddChild(spec(s4).get(), 2); }, S_OK, {"S1", "S4", "S2", "S3"}},
        {"AddChild past the end",
         [&] { return children->AddChild(spec(s4).get(), 5); },
         E_INVALIDARG,
         {"S1", "S2", "S3"}},
        {"AddChild of a listed sheet",
         [&] { return children->AddChild(spec(s2).get(), 1); },
         S_FALSE,
         {"S1", "S2", "S3"}},
        {"Append of no sheet", [&] { return children->Append(notASheet.get()); }, E_INVALIDARG, {"S1", "S2", "S3"}},
        {"ChangePosition to 1", [&] { return children->ChangePosition(spec(s3).get(), 1); }, S_OK, {"S3", "S1", "S2"}},
        {"ChangePosition past the end",
         [&] { return children->ChangePosition(spec(s3).get(), 4); },
         E_INVALIDARG,
         {"S1", "S2", "S3"}},
        {"ChangePosition of no child",
         [&] { return children->ChangePosition(spec(s4).get(), 1); },
         E_INVALIDARG,
         {"S1", "S2", "S3"}},
        {"RemoveChild", [&] { return children->RemoveChild(spec(s2).get()); }, S_OK, {"S1", "S3"}},
        {"RemoveChild of no child", [&] { return children->RemoveChild(spec(s4).get()); }, S_FALSE, {"S1", "S2", "S3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheckUndoRedo(c.call, c.answer, c.after);
        // Confirms that every case, accepted or refused, left the starting order behind for the
        // next.
        EXPECT_EQ(Sheets(), (Names{"S1", "S2", "S3"}));
    }
    // An appended child joins as a sheet does, keeping the current sheet.
    VekDraftingTestModel::Hooks().clear();
    // Done outside a transaction, so S4 stays in front for the removal below. The last 1 in the
    // hook lines is DfsKeepCurrent, which is why OnSheetMadeCurrent is absent.
    ASSERT_EQ(children->AddChild(spec(s4).get(), 1), S_OK);
    EXPECT_EQ(VekDraftingTestModel::Hooks(),
              (Hooks{"CheckSheetHandle(S4)=1", "IsFormatObject(S4)=1", "IsDrawingBeingRemoved()=0",
                     "CheckSheetToAdd(S4,0,1)=0", "OnAddSheet(S4,0,1)", "OnSheetAdded(S4)"}));
    EXPECT_EQ(Current(), "S1");
    // A removed child leaves with the drawing's hooks, and is not deleted.
    VekDraftingTestModel::Hooks().clear();
    ASSERT_EQ(children->RemoveChild(spec(s1).get()), S_OK);
    // The list was S4, S1, S2, S3, hence sheets=4 while S1 is still in it. The current sheet
    // passes to S2, the one after S1, and not to S4 at the head of the list.
    EXPECT_EQ(VekDraftingTestModel::Hooks(),
              (Hooks{"IsDrawingBeingRemoved()=0", "DefaultSuccessHook()", "DefaultFalseHook()",
                     "OnSheetMadeCurrent(S2)", "NotifySheetPage(S1,1) sheets=4"}));
    EXPECT_EQ(Current(), "S2");
    EXPECT_FALSE(s1->IsNull());
    // Having no father is what separates the removed sheet from a listed one; the feature itself
    // still exists.
    EXPECT_FALSE(s1->GetDrawing());
}

// A view named through the drawing factory of the container, on a sheet of the drawing.
class ViewIdents : public DrawingOperations {
protected:
    // Builds a view whose name is a separate child object: the factory makes the object, it is
    // appended to the view, and its ViewNameText receives the text. The view then goes on the
    // sheet through its make-up. Passing s4 gives a named view outside the drawing.
    VekISpecObject_var NamedView(const VekISheet_var& sheet, const char* name) {
        VekISpecObject_var makeUp;
        VekISpecObject_var view = model.MakeView(2, makeUp, name);
        void* raw = nullptr;
        // EXPECT is used in this helper because the fatal ASSERT macros can only stand in
        // functions that return void.
        EXPECT_EQ(VekIDrwFactory_var(model.Container())->CreateViewName(IID_VekISpecObject, &raw), S_OK);
        // The factory returns its object through an untyped pointer, which Adopt puts under the
        // handle's ownership.
        VekISpecObject_var nameObject = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
        EXPECT_EQ(VekIDescendants_var(view)->Append(nameObject.get()), S_OK);
        EXPECT_EQ(VekSpecAttrByName::SetString(nameObject.get(), "ViewNameText", name), S_OK);
        EXPECT_EQ(sheet->AddView(makeUp.get(), 1), S_OK);
        return view;
    }
};

// Idents run A to Z and then AA. A letter is taken when it stands as a word of its own in the name
// of a view on one of the drawing's sheets.
TEST_F(ViewIdents, TheFirstFreeIdentIsTheFirstCapitalLetterWordNoViewNameHolds) {
    VekUnicodeString ident;
    ASSERT_EQ(drawing->GetFirstFreeViewIdent(ident), S_OK);
    EXPECT_EQ(ident, "A");
    NamedView(s1, "Front view 2");
    NamedView(s1, "Section view A");
    NamedView(s3, "Detail B");
    ASSERT_EQ(drawing->GetFirstFreeViewIdent(ident), S_OK);
    // "Section view A" on S1 and "Detail B" on S3 take A and B, so C is free. "Front view 2" takes
    // nothing, because the capital F is part of a longer word.
    EXPECT_EQ(ident, "C");
    // Adds 24 views, C to Z. With the A and B from above all 26 single letters are used up, and
    // the search goes on to two letters.
    for (char c = 'C'; c <= 'Z'; ++c) NamedView(s2, (std::string("View ") + c).c_str());
    ASSERT_EQ(drawing->GetFirstFreeViewIdent(ident), S_OK);
    EXPECT_EQ(ident, "AA");
    // A view on a sheet of no drawing does not count.
    NamedView(s4, "View AA");
    ASSERT_EQ(drawing->GetFirstFreeViewIdent(ident), S_OK);
    EXPECT_EQ(ident, "AA");
}

// The search covers all sheets of the drawing, leaves out the view passed in and compares case.
// S_OK means that the name is taken, so a caller looking for a free name has to wait for S_FALSE.
TEST_F(ViewIdents, AnExistingNameIsOneAnotherViewOfTheDrawingBears) {
    VekISpecObject_var a = NamedView(s1, "Section view A");
    VekISpecObject_var b = NamedView(s3, "Detail B");
    VekISpecObject_var loose = NamedView(s4, "Loose");
    struct Case {
        const char* what;
        VekBaseUnknown* view;
        const char* name;
        HRESULT answer;
    };
    const Case cases[] = {
        {"borne by another view", b.get(), "Section view A", S_OK},
        {"borne by the view itself only", a.get(), "Section view A", S_FALSE},
        {"borne by no view", a.get(), "Section view C", S_FALSE},
        {"compared exactly", b.get(), "section view A", S_FALSE},
        {"borne off the drawing", a.get(), "Loose", S_FALSE},
        {"no view to leave out", nullptr, "Detail B", S_OK},
        {"an empty name", a.get(), "", E_INVALIDARG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        // The null case leaves out no view, so "Detail B" is found on b itself.
        EXPECT_EQ(drawing->ExistingViewName(c.view, c.name), c.answer);
        // Just the empty name is logged as a mistake; a name that nobody bears is an ordinary
        // answer and leaves the log empty.
        EXPECT_EQ(VekDraftingTestModel::LogCount("", "An empty view name"), c.answer == E_INVALIDARG ? 1 : 0);
    }
}

// The host's sheet-views and reorder adapters, as a drafting sheet of the host answers them.
class TstSheetViews : public VekSheetViewsAdapter {
    VEK_DECLARE_CLASS(TstSheetViews)
};
// Adds a further extension to TestSheet, next to the recording adapter, so sheets made by the
// model can also be asked for the sheet-views interface.
VEK_DEFINE_CLASS(TstSheetViews, VekMetaClass::KindStatelessExtension, VekSheetViewsAdapter::MetaObject(), "TestSheet",
                 "DraftingTests")
class TstReorder : public VekDftReorderViewsAdapter {
    VEK_DECLARE_CLASS(TstReorder)
};
VEK_DEFINE_CLASS(TstReorder, VekMetaClass::KindStatelessExtension, VekDftReorderViewsAdapter::MetaObject(), "TestSheet",
                 "DraftingTests")

class SheetOrder : public ::testing::Test {
protected:
    // Runs before the first test of the suite, and so before any fixture creates its sheet. The
    // static keeps the rows from being added twice if the suite is run again in one process.
    static void SetUpTestSuite() {
        static const bool registered = [] {
            VekDictionary::Instance().AddRows({
                VEK_ROW_DIRECT(TstSheetViews, VekIDftSheetViews),
                VEK_ROW_DIRECT(TstReorder, VekIDftReorderViews),
            });
            return true;
        }();
        (void)registered;
    }
    void SetUp() override {
        // The first pair fixes the element type, so the plain braces after it convert to the same
        // pair of type and name.
        for (const auto& [type, name] : {std::pair{13, "Back"}, {0, "Main"}, {2, "Third"}}) {
            VekISpecObject_var makeUp;
            // The vector keeps the order of creation and does not follow later reorders: views[2]
            // is "Third" wherever the sheet lists it.
            views.push_back(model.MakeView(type, makeUp, name));
            ASSERT_EQ(sheet->AddView(makeUp.get(), 1), S_OK);
        }
        VekAssertionLog::Instance().Clear();
    }
    Names Views() { return NamesOf(sheet->GetViewList()); }
    VekListValVekBaseUnknown_var List(std::initializer_list<int> positions) {
        VekListValVekBaseUnknown_var out;
        // Numbers are 1-based positions in the order of creation, and 0 stands for a null entry:
        // {3, 1, 0} gives Third, Back and an empty handle.
        for (int p : positions) out.Append(p ? VekBaseUnknown_var(views[p - 1].get()) : VekBaseUnknown_var());
        return out;
    }
    VekListValVekISpecObject_var Specs(std::initializer_list<int> positions) {
        VekListValVekISpecObject_var out;
        // There is no null entry here as in List, so each position must lie between 1 and the
        // number of views.
        for (int p : positions) out.Append(views[p - 1]);
        return out;
    }

    VekDraftingTestModel model;
    VekISheet_var sheet = model.MakeSheet("S");
    std::vector<VekISpecObject_var> views;
};

// Follows the rule for sheets: an order must hold each view once, and one that does not is refused
// without changing the list.
TEST_F(SheetOrder, ReorderViewsWritesAnOrderTheSheetAcceptsUndoably) {
    struct Case {
        const char* what;
        VekListValVekBaseUnknown_var order;
        HRESULT answer;
        Names after;
    };
    const Case cases[] = {
        {"every view once", List({3, 1, 2}), S_OK, {"Third", "Back", "Main"}},
        {"a view missing", List({3, 1}), E_INVALIDARG, {"Back", "Main", "Third"}},
        {"a view twice", List({3, 1, 1}), E_INVALIDARG, {"Back", "Main", "Third"}},
        {"a null entry", List({3, 1, 0}), E_INVALIDARG, {"Back", "Main", "Third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is const, so validation works on a copy and ReorderViews gets the original
        // order.
        VekListValVekBaseUnknown_var order = c.order;
        EXPECT_EQ(sheet->ValidateViewOrder(order), c.answer);
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(model.Doc()), S_OK);
        EXPECT_EQ(sheet->ReorderViews(c.order), c.answer);
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(model.Doc()), S_OK);
        EXPECT_EQ(Views(), c.after);
        // Refused orders wrote nothing, so there is no step of theirs to undo; their check ends
        // with the unchanged list.
        if (c.answer != S_OK) continue;
        EXPECT_TRUE(VekIsEqual(views[0]->GetFather().get(), sheet.get()));
        ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
        EXPECT_EQ(Views(), (Names{"Back", "Main", "Third"}));
        ASSERT_EQ(VekSpecObjServices::Redo(model.Doc()), S_OK);
        EXPECT_EQ(Views(), c.after);
        // Returns to Back, Main, Third, the order each case takes as its starting point.
        ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
    }
}

TEST_F(SheetOrder, AReorderOfTheSheetsChildrenIsAppliedToItsViews) {
    VekIDftReorderViews_var reorder(sheet);
    ASSERT_TRUE(reorder);
    // Validation asks for a complete order of the children, and the list read after these three
    // calls shows that even the accepted one moved nothing.
    EXPECT_EQ(reorder->ValidateObjectsOrder(Specs({2, 3, 1})), S_OK);
    EXPECT_EQ(reorder->ValidateObjectsOrder(Specs({2, 3})), E_INVALIDARG);
    EXPECT_EQ(reorder->ValidateObjectsOrder(Specs({2, 3, 3})), E_INVALIDARG);
    EXPECT_EQ(Views(), (Names{"Back", "Main", "Third"}));

    // Moves "Third" in a transaction of its own. Flag 0 with a target places it before that
    // target; flag 1 with no target places it at the end.
    auto move = [&](const VekBaseUnknown_var& target, unsigned char flag) {
        EXPECT_EQ(VekSpecObjServices::OpenTransaction(model.Doc()), S_OK);
        const HRESULT rc = reorder->ReorderObjects(Specs({3}), target, flag);
        EXPECT_EQ(VekSpecObjServices::CommitTransaction(model.Doc()), S_OK);
        return rc;
    };
    // Third goes before Back: Back, Main, Third becomes Third, Back, Main.
    EXPECT_EQ(move(VekBaseUnknown_var(views[0].get()), 0), S_OK);
    EXPECT_EQ(Views(), (Names{"Third", "Back", "Main"}));
    EXPECT_EQ(move(nullptr, 1), S_OK);
    EXPECT_EQ(Views(), (Names{"Back", "Main", "Third"}));
    // A move that cannot be made writes nothing.
    EXPECT_EQ(move(VekBaseUnknown_var(views[2].get()), 0), E_INVALIDARG);
    // The refused move named Third both as the view to move and as its target, a place that cannot
    // be worked out.
    EXPECT_EQ(Views(), (Names{"Back", "Main", "Third"}));
    // Three transactions were committed but two steps counted, as the refused move wrote nothing.
    EXPECT_EQ(VekSpecObjServices::GetUndoCount(model.Doc()), 2);
    // Steps come back newest first: this undo reverts the move to the end, the next one the move
    // to the front, and the redo then repeats the move to the front.
    ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
    EXPECT_EQ(Views(), (Names{"Third", "Back", "Main"}));
    ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
    EXPECT_EQ(Views(), (Names{"Back", "Main", "Third"}));
    ASSERT_EQ(VekSpecObjServices::Redo(model.Doc()), S_OK);
    EXPECT_EQ(Views(), (Names{"Third", "Back", "Main"}));
}

// The layout container's drawing factory makes the dress-up and the name of a view, and refuses what it does not
// model without writing its output.
TEST(ContainerDrawingFactory, MakesDressUpsAndViewNamesAndRefusesTheRest) {
    VekDraftingTestModel model;
    VekIDrwFactory_var factory(model.Container());
    ASSERT_TRUE(factory);
    // The two creators share a signature, so one loop can call both through member pointers.
    for (auto make : {&VekIDrwFactory::CreateDrwDressUp, &VekIDrwFactory::CreateViewName}) {
        void* out = nullptr;
        EXPECT_EQ((factory.get()->*make)(IID_VekISpecObject, &out), S_OK);
        VekISpecObject_var made = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(out));
        EXPECT_TRUE(made);
    }
    // Its address is a recognisable non-null value for the output pointer. It is compared and not
    // dereferenced, and finding it unchanged proves that the factory left the output alone.
    int sentinel = 0;
    VekBaseUnknown_var held(model.Container());
    // Wrapped in lambdas because the three calls take different arguments. This also delays them
    // until the loop has cleared the log, so each must add exactly one entry.
    const std::pair<const char*, std::function<HRESULT(void**)>> refused[] = {
        {"CreateSheet", [&](void** out) { return factory->CreateSheet(IID_VekISpecObject, out); }},
        {"CreateText", [&](void** out) { return factory->CreateText(held, "text", IID_VekISpecObject, out); }},
        {"CreateDitto", [&](void** out) { return factory->CreateDitto(held, held, IID_VekISpecObject, out); }},
    };
    for (const auto& [what, call] : refused) {
        SCOPED_TRACE(what);
        VekAssertionLog::Instance().Clear();
        void* out = &sentinel;
        EXPECT_EQ(call(&out), E_NOTIMPL);
        EXPECT_EQ(out, &sentinel);
        EXPECT_EQ(VekDraftingTestModel::LogCount("", "Not Implemented"), 1);
    }
}

}  // namespace
