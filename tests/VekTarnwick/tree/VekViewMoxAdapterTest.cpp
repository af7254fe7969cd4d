/*
 * Checks how a mox view answers the host: which operations it refuses, how it is named by type and
 * rank, how a lock stops its update, how its out-of-date state reaches the sheet, and how an
 * update tells use-edges and answers for the view filter. Views come from the test document, and
 * results are read from the assertion log and the drafting recorder. Both are shared by the whole
 * process, so they are cleared before the calls being measured. The GetPart switch is shared in
 * the same way: the fixture turns it off, and the test that turns it on runs in a process of its
 * own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "VekAssert.h"
#include "VekDictionary.h"
#include "VekDraftingRecorder.h"
#include "VekEnvironment.h"
#include "VekExtension.h"
#include "VekI2DElementFactory.h"
#include "VekIDrwLock.h"
#include "VekIMechanicalFeature.h"
#include "VekIMoxViewVisuFilter.h"
#include "VekISpecAttrAccess.h"
#include "VekIUpdateError.h"
#include "VekIUseEdgeOwner.h"
#include "VekKeySetPellwise.h"
#include "VekMfErrUpdate.h"
#include "VekMsgCatalog.h"
#include "VekSpecObjServices.h"
#include "VekViewMoxAdapter.h"
#include "VekViewMoxBasicCreationToolbox.h"
#include "VekViewMoxTestDocument.h"

using namespace view_test;

namespace {

class ViewMoxAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This program runs without the switch, so that the refusal of GetPart is logged.
        (void)VekEnvironment::Override(VekViewMoxAdapter::AllowGetPartVariable, false);
        view_ = doc_.PlaceView(13);
        ASSERT_TRUE(view_);
        // Cleared after the placement, so that messages from creating the view do not count.
        VekAssertionLog::Instance().Clear();
    }
    Document doc_;
    VekIView_var view_;
};

TEST_F(ViewMoxAdapterTest, RefusedDrawingViewOperationsLogTheirMessageAnswerNothingAndChangeNothing) {
    VekISpecObject_var spec(view_);
    // GetPart can be reached through the drawing view and through this interface; both ways have
    // to refuse.
    VekIMechanicalFeature_var mechanical(view_);
    ASSERT_TRUE(mechanical);
    VekIContainer_var container(doc_.Container());
    const int stamp = spec->GetTimeStamp();
    struct Case {
        const char* method;
        // Operations without a result have nothing to compare, so their lambdas return true and
        // the log, the view type and the time stamp decide.
        std::function<bool()> call;  // true when the answer is the neutral one
        const char* message;
    };
    const Case cases[] = {
        {"SetViewType",
         [&] {
             view_->SetViewType(2);
             return true;
         },
         "VekIView::SetViewType is deprecated for mox"},
        {"GetDoc", [&] { return !view_->GetDoc(); }, "GetDoc is Mox deprecated"},
        {"SetDoc",
         [&] {
             view_->SetDoc(VekILinkableObject_var());
             return true;
         },
         "SetDoc is Mox deprecated"},
        {"GetPart", [&] { return !view_->GetPart(); }, "GetPart is Mox deprecated"},
        {"VekIMechanicalFeature::GetPart", [&] { return !mechanical->GetPart(); }, "GetPart is Mox deprecated"},
        {"SetPart",
         [&] {
             view_->SetPart(container);
             return true;
         },
         "SetPart is Mox deprecated"},
        {"AddDrwCallout",
         [&] {
             view_->AddDrwCallout(VekBaseUnknown_var(doc_.Sheet()));
             return true;
         },
         "AddDrwCallout is Mox deprecated"},
        {"RemoveDrwCallout",
         [&] {
             view_->RemoveDrwCallout(VekBaseUnknown_var(doc_.Sheet()));
             return true;
         },
         "RemoveDrwCallout is Mox deprecated"},
    };
    for (const Case& c : cases) {
        VekAssertionLog::Instance().Clear();
        EXPECT_TRUE(c.call()) << c.method;
        EXPECT_EQ(VekTestPart::LogCount("", c.message), 1) << c.method;
        // One record in all, so a refusal may not log anything besides its own message.
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u) << c.method;
        // 13 is the type the view was placed with, so the refused SetViewType(2) had no effect.
        EXPECT_EQ(view_->GetViewType(), 13) << c.method;
        EXPECT_EQ(spec->GetTimeStamp(), stamp) << c.method;
    }
}

// Unlike the refused operations, these questions have a plain answer for a mox view: an empty
// list, no generative spec, and 1 for the sketch query. They must not log.
TEST_F(ViewMoxAdapterTest, SpecListGenerativeSpecAndSketchQueryAnswerWithoutLogging) {
    EXPECT_EQ(view_->GetSpecList().Size(), 0);
    EXPECT_FALSE(view_->GetGenerSpec());
    EXPECT_EQ(view_->IsSketchView(), 1);
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

// Strategy 1 names type 2 as 3 and type 3 as 2, and lets 0 and 5 through unchanged. Strategy 0 or
// none keeps the type. An unknown strategy such as 2 or -4 keeps it too but logs one message, and
// the answer is still S_OK, so a caller cannot tell from the result.
TEST_F(ViewMoxAdapterTest, NamingTypeSwapsTwoAndThreeOnlyUnderStrategyOne) {
    struct Case {
        int strategy;  // -1: not valuated
        int viewType;
        int named;
        bool logged;
    };
    const Case cases[] = {
        {-1, 2, 2, false}, {0, 2, 2, false}, {1, 2, 3, false}, {1, 3, 2, false}, {0, 3, 3, false},
        {0, 5, 5, false},  {1, 5, 5, false}, {1, 0, 0, false}, {2, 2, 2, true},  {-4, 3, 3, true},
    };
    for (const Case& c : cases) {
        // A new view for each case, so that no strategy is left over and the attribute is really
        // without a value in the -1 case.
        VekIView_var view = doc_.MakeView();
        ASSERT_TRUE(view);
        ASSERT_EQ(VekViewMoxBasicCreationToolbox::SetViewType(view.get(), c.viewType), S_OK);
        VekISpecAttrAccess_var access(view);
        if (c.strategy != -1) {
            ASSERT_EQ(access->SetInteger(VekKeySetPellwise::GetKeyViewMoxNamingStrategy(), c.strategy), S_OK);
        }
        VekAssertionLog::Instance().Clear();
        // Not a type that the table expects, so an adapter that left the output unwritten would be
        // caught.
        int named = -100;
        VekViewMoxAdapter* adapter = VekViewMoxAdapter::FromUnknown(view.get());
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->GetViewTypeForNaming(named), S_OK) << c.strategy << "/" << c.viewType;
        EXPECT_EQ(named, c.named) << c.strategy << "/" << c.viewType;
        EXPECT_EQ(VekTestPart::LogCount("", "Unknown naming strategy."), c.logged ? 1 : 0)
            << c.strategy << "/" << c.viewType;
    }
}

TEST_F(ViewMoxAdapterTest, NamingStrategyOneNamesAFrontViewAsATopView) {
    VekIView_var view = doc_.MakeView();
    ASSERT_TRUE(view);
    ASSERT_EQ(VekViewMoxBasicCreationToolbox::SetViewType(view.get(), 2), S_OK);
    VekISpecAttrAccess_var access(view);
    ASSERT_EQ(access->SetInteger(VekKeySetPellwise::GetKeyViewMoxNamingStrategy(), 1), S_OK);
    // The strategy has to be set before this call, as the name is made here from the naming type,
    // 3. The view itself goes on answering type 2.
    ASSERT_EQ(view->AddViewName(0), S_OK);
    EXPECT_EQ(view->GetViewNameAsLiteral().str(), "Top view");
    EXPECT_EQ(view->GetViewType(), 2);
}

// Follows the rank of type 2 names on one sheet. The first has no number, then come 2, 3 and 4; 5
// is given, undone and given again; after the deletion of 3 the next is 6. Type 3 counts apart and
// reaches just 2 in the same time.
TEST_F(ViewMoxAdapterTest, ViewNameRankIsPerNamingTypeOnTheSheetAndFollowsUndoAndDeletion) {
    VekDocument* doc = doc_.Doc();
    // The handle is dropped on return, but the view stays on the sheet and goes on counting. A
    // placement that fails gives a text that matches no expected name, so it shows up as a failed
    // comparison and not as a call on null.
    auto place = [&](int viewType) {
        VekIView_var view = doc_.PlaceView(viewType);
        return view ? view->GetViewNameAsLiteral().str() : std::string("<no view>");
    };
    // Each naming type counts on its own.
    EXPECT_EQ(place(2), "Front view");
    EXPECT_EQ(place(3), "Top view");
    EXPECT_EQ(place(2), "Front view 2");
    EXPECT_EQ(place(7), "Auxiliary view");
    // Kept in a handle, unlike the others, because it is named again, deleted and brought back
    // below.
    VekIView_var third = doc_.PlaceView(2);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetViewNameAsLiteral().str(), "Front view 3");
    // Named again, a view keeps its rank.
    ASSERT_EQ(third->AddViewName(0), S_OK);
    EXPECT_EQ(third->GetViewNameAsLiteral().str(), "Front view 3");

    // A view deleted and brought back by undo keeps its name; the next view comes after it.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc, "delete"), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(third.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);
    ASSERT_EQ(VekSpecObjServices::Undo(doc), S_OK);
    EXPECT_EQ(third->GetViewNameAsLiteral().str(), "Front view 3");
    EXPECT_EQ(place(2), "Front view 4");

    // A creation undone gives its rank back.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc, "create"), S_OK);
    EXPECT_EQ(place(2), "Front view 5");
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);
    ASSERT_EQ(VekSpecObjServices::Undo(doc), S_OK);
    EXPECT_EQ(place(2), "Front view 5");

    // A deleted view's rank is not given again: no two views of the sheet share a name.
    ASSERT_EQ(VekSpecObjServices::Delete(third.get()), S_OK);
    // Four front views are left now: the first, 2, 4 and 5. A rank taken from their number would
    // be 5, which is in use, and filling the gap would give 3 again; the expected 6 rules out
    // both.
    EXPECT_EQ(place(2), "Front view 6");
    EXPECT_EQ(place(3), "Top view 2");
}

// A lock shows itself by an exception and not by a result code. The error must name the view and
// carry the catalog text, and the same error must be found on the view afterwards, for callers
// that did not see the throw.
TEST_F(ViewMoxAdapterTest, LockedViewUpdateThrowsTheCatalogErrorAndRecordsItOnTheView) {
    VekIDrwLock_var lock(view_);
    ASSERT_TRUE(lock);
    ASSERT_EQ(lock->SetLock(true, VekUnicodeString()), S_OK);
    VekISpecObject_var spec(view_);
    spec->SetUpToDate(false);
    const std::string text = VekMsgCatalog::BuildMessage("VekViewMoxErrorUpdate", "LockedView").str();
    // If the catalog had no text, an error with an empty diagnostic would pass the comparisons
    // below, so the text is checked first.
    ASSERT_FALSE(text.empty());

    // Declared outside the try block, so that what the handler copies from the error can be
    // checked after the error object is gone.
    std::string thrown;
    VekBaseUnknown_var failing;
    try {
        (void)view_->Update();
        ADD_FAILURE() << "a locked view was updated";
    } catch (const VekMfErrUpdate& error) {
        thrown = error.GetDiagnostic();
        failing = error.GetAssociatedFeature();
    }
    EXPECT_EQ(thrown, text);
    EXPECT_TRUE(VekIsEqual(failing.get(), view_.get()));
    VekIUpdateError_var errors(view_);
    ASSERT_TRUE(errors);
    ASSERT_NE(errors->GetUpdateError(), nullptr);
    EXPECT_EQ(errors->GetUpdateError()->GetDiagnostic(), text);
    EXPECT_TRUE(VekIsEqual(errors->GetUpdateError()->GetAssociatedFeature().get(), view_.get()));
    EXPECT_FALSE(spec->IsUpToDate());

    // Unlocked, the same view updates and forgets the error.
    ASSERT_EQ(lock->SetLock(false, VekUnicodeString()), S_OK);
    // The refused attempt left the view out of date, so this update has work to do. Its success
    // also removes the recorded error, which reads as null afterwards.
    EXPECT_EQ(view_->Update(), S_OK);
    EXPECT_TRUE(spec->IsUpToDate());
    EXPECT_EQ(errors->GetUpdateError(), nullptr);
}

TEST_F(ViewMoxAdapterTest, ViewGoingOutOfDateTakesItsSheetAlongComingUpToDateLeavesItAlone) {
    VekISpecObject_var view(view_);
    VekISpecObject_var sheet(doc_.Sheet());
    // Both are set up to date by hand, so a sheet found out of date afterwards got that from its
    // view.
    sheet->SetUpToDate(true);
    view->SetUpToDate(true);
    EXPECT_TRUE(sheet->IsUpToDate());
    view->SetUpToDate(false);
    EXPECT_FALSE(view->IsUpToDate());
    EXPECT_FALSE(sheet->IsUpToDate());

    sheet->SetUpToDate(true);
    view->SetUpToDate(true);
    EXPECT_TRUE(view->IsUpToDate());
    EXPECT_TRUE(sheet->IsUpToDate());

    // A view on no sheet has nothing to take along.
    VekISpecObject_var loose(doc_.MakeView());
    ASSERT_TRUE(loose);
    loose->SetUpToDate(false);
    EXPECT_TRUE(sheet->IsUpToDate());
}

// The filter a test gives a view: none, a filter, or a filter that cannot be read.
enum class FilterState { None, Set, Unreadable };
// The extension is stateless and is created through the dictionary, so a test cannot hand it a
// value; it reads this shared one. The state lasts as long as the process, so a test that changes
// it has to put None back.
FilterState& ViewFilter() {
    static FilterState state = FilterState::None;
    return state;
}

// Stands in for the filter subsystem's view filter, which the library does not hold yet.
class TstViewFilter : public VekImplements<VekExtension, VekIMoxViewVisuFilter> {
    VEK_DECLARE_CLASS(TstViewFilter)
public:
    // The output is emptied first, so it is null whenever no filter is given. None then answers
    // S_OK with null, which is how a view without filter looks, and Unreadable answers E_FAIL. Set
    // answers with the extended view itself, asked for the wanted interface.
    HRESULT GetFilter(const VekIID& iid, void** filter) override {
        *filter = nullptr;
        if (ViewFilter() == FilterState::Unreadable) return E_FAIL;
        if (ViewFilter() == FilterState::None) return S_OK;
        return GetOwner()->QueryInterface(iid, filter);
    }
    HRESULT SetFilter(VekBaseUnknown*) override { return E_NOTIMPL; }
};
VEK_DEFINE_CLASS(TstViewFilter, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "ViewMox", "VekTest")

TEST_F(ViewMoxAdapterTest, UpdateTellsEachUseEdgeInOrderThenAnswersTheFiltersUpdate) {
    // Static, so the row is filled once even if the test is repeated, and it stays in force for
    // the rest of the process.
    static const VekFillDictionary row(TstViewFilter::MetaObject(), VekIMoxViewVisuFilter::MetaObject(),
                                       &VekCreateExtension<TstViewFilter>, nullptr, 1, VekBinding::Direct,
                                       [](VekBaseUnknown*) { return true; });
    ASSERT_EQ(row.Result(), S_OK);
    VekIView_var view = doc_.PlaceView(2);
    ASSERT_TRUE(view);
    VekISpecObject_var spec(view);
    VekIUseEdgeOwner_var owner(view);
    ASSERT_TRUE(owner);
    std::vector<VekISpecObject_var> useEdges;
    for (VekUseEdgeKind kind : {VekUseEdgeKind::Intersected, VekUseEdgeKind::Projected}) {
        VekISpecObject* set = nullptr;
        ASSERT_EQ(VekI2DElementFactory_var(view)->CreateImportSet(kind, doc_.Sheet(), &set), S_OK);
        // Kept in order of creation, which is the order in which the update is expected to tell
        // them.
        useEdges.push_back(VekISpecObject_var::Adopt(set));
        // A set made in a view joins the view's owner.
        ASSERT_EQ(owner->AppendAggregated(set), S_FALSE);
    }
    struct Case {
        const char* what;
        FilterState filter;
        HRESULT answer;
        const char* check;  // the one check logged; null: nothing
        const char* message;
    };
    const Case cases[] = {
        {"no filter", FilterState::None, S_OK, nullptr, nullptr},
        {"a filter the library cannot apply yet", FilterState::Set, S_FALSE, "", "Not Implemented"},
        {"a filter that cannot be read", FilterState::Unreadable, S_FALSE, "BOOL IS FALSE", ""},
    };
    // The filter step cannot cost the use-edges their notification: both are told, in order, in
    // all three cases. Just the final answer and the log differ, S_OK in silence without a filter
    // and S_FALSE with one message otherwise.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewFilter() = c.filter;
        spec->SetUpToDate(false);
        VekAssertionLog::Instance().Clear();
        VekDraftingRecorder::Instance().Clear();
        // The base's own answer: the view extension above it answers the host S_OK whatever this is.
        VekViewMoxAdapter* adapter = VekViewMoxAdapter::FromUnknown(view.get());
        ASSERT_NE(adapter, nullptr);
        // The qualified name switches off virtual dispatch, so the adapter's own version runs. A
        // plain call would reach the extension's override and hide the S_FALSE.
        EXPECT_EQ(adapter->VekViewMoxAdapter::UpdateViewContent(nullptr), c.answer);
        const std::vector<VekDraftingRecord> modified = VekDraftingRecorder::Instance().Of("Modify");
        // Stops the test when the numbers differ, because the loop below indexes the records by
        // the number of use-edges.
        ASSERT_EQ(modified.size(), useEdges.size());
        for (std::size_t i = 0; i < useEdges.size(); ++i)
            EXPECT_EQ(modified[i].object.Peek(), useEdges[i]->GetImpl()) << i;
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), c.check ? 1u : 0u);
        if (c.check) {
            EXPECT_EQ(VekTestPart::LogCount(c.check, c.message), 1);
        }
    }
    // The state outlives this test, and the update below is to run without a filter.
    ViewFilter() = FilterState::None;
    // Without use-edges nothing is told.
    VekDraftingRecorder::Instance().Clear();
    for (const VekISpecObject_var& useEdge : useEdges) ASSERT_EQ(owner->RemoveAggregated(useEdge.get()), S_OK);
    spec->SetUpToDate(false);
    EXPECT_EQ(view->Update(), S_OK);
    EXPECT_TRUE(VekDraftingRecorder::Instance().Of("Modify").empty());
}

}  // namespace

// The switch is read once per process: a fresh process sets it before anything reads it.
TEST(ViewMoxAdapterSwitchDeathTest, AllowGetPartSilencesTheRefusalButStillAnswersNothing) {
    // In this style the child starts the program afresh and runs just this test, so nothing has
    // read the switch yet. A child merely forked from the running program would inherit the value
    // that earlier tests had already read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Assertions that fail in the child are not reported to the parent, so the conditions are
    // gathered in ok and handed over as the exit code. The && chain also guards the order: GetPart
    // is not called when the view could not be placed, and the log is cleared just before that
    // call.
    EXPECT_EXIT(
        {
            bool ok = SUCCEEDED(VekEnvironment::Override(VekViewMoxAdapter::AllowGetPartVariable, true));
            Document doc;
            VekIView_var view = doc.PlaceView(13);
            ok = ok && view;
            VekAssertionLog::Instance().Clear();
            ok = ok && !view->GetPart();
            ok = ok && VekTestPart::LogCount("", "GetPart is Mox deprecated") == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
