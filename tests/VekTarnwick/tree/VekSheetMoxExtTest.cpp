// The sheet extension: refused sheet operations, the choice of the current view, the removal hook on the paths of
// a layout without sets or sections, a make-up without subscriber, and a sheet out of date taking its layout along.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VekDictionary.h"
#include "VekIDrwSubscriber.h"
#include "VekISheetViewsObserver.h"
#include "VekMfErrUpdate.h"
#include "VekMoxSectionModelOperation.h"
#include "VekOsmSUHandler.h"
#include "VekSheetMoxExt.h"
#include "VekSheetMoxExtTestSupport.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjectExt.h"

namespace sheet_test {
namespace {

// Drives a sheet and its extension on a freshly made drawing and checks the answers, flags and log
// entries they leave. SetUp builds the drawing, makes a sheet on it and fetches the extension from
// that sheet, so tests can go in through sheet_ or ext_ and act on the same sheet. The assertion
// log is one shared instance, emptied at the end of SetUp and again in tests where an exact count
// must belong to one call. The update test registers a view type of its own that answers by name,
// and the last test uses an observer that keeps what it was told.
class SheetExt : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        drawing_ = MakeDrawing();
        sheet_ = MakeSheet(drawing_.get());
        ASSERT_TRUE(sheet_);
        ext_ = VekSheetMoxExt::FromUnknown(sheet_.get());
        ASSERT_NE(ext_, nullptr);
        // Entries made while the drawing and sheet were built would otherwise count in tests that
        // expect exactly one.
        VekAssertionLog::Instance().Clear();
    }
    VekIDrawing_var drawing_;
    VekISheet_var sheet_;
    // Raw pointer fetched from sheet_ and not released here, so use it only while sheet_ is held.
    VekSheetMoxExt* ext_ = nullptr;
};

// For calls that return no HRESULT, the lambda turns the expected empty or null result into S_OK
// and anything else into E_FAIL. An answer of S_OK therefore means "gave nothing", not "did the
// work".
struct Refusal {
    const char* message;
    std::function<HRESULT(VekISheet*)> call;
    HRESULT answer;
};

TEST_F(SheetExt, RefusesTheOperationsALayoutHasNoUseFor) {
    const Refusal cases[] = {
        {"VekISheet::SetAsDetail is deprecated for Mox", [](VekISheet* s) { return s->SetAsDetail(); }, E_FAIL},
        {"GetListGenDimStorage is mox_deprecated",
         [](VekISheet* s) { return s->GetListGenDimStorage().IsEmpty() ? S_OK : E_FAIL; }, S_OK},
        {"AddGenDimStorage is mox_deprecated", [](VekISheet* s) { return s->AddGenDimStorage(s->GetMainView()); },
         E_FAIL},
        {"RemoveGenDimStorage is mox_deprecated", [](VekISheet* s) { return s->RemoveGenDimStorage(nullptr); }, E_FAIL},
        {"GetFramePoints is mox_deprecated",
         [](VekISheet* s) {
             VekListOfDouble points;
             return s->GetFramePoints(points);
         },
         S_FALSE},
        {"GetFormat is mox_deprecated", [](VekISheet* s) { return s->GetFormat() ? E_FAIL : S_OK; }, S_OK},
        {"SetFormat is mox_deprecated", [](VekISheet* s) { return s->SetFormat(nullptr); }, E_FAIL},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared per case, so the count of 1 belongs to this call. The first message has 44
        // characters and is looked up as "VekISheet::SetAsDetail is deprecated for"; the others
        // fit in 40 and are looked up whole.
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(c.call(sheet_.get()), c.answer);
        // The log keeps the message as printed, cut at 40 characters.
        EXPECT_EQ(LogCount("", std::string(c.message).substr(0, 40).c_str()), 1);
    }
    // SetAsDetail ran in the first case; its refusal must also have left the flag alone.
    EXPECT_FALSE(sheet_->IsDetail());
}

TEST_F(SheetExt, TheCurrentViewIsChosenByItsPositionInTheViewList) {
    const VekListValVekBaseUnknown_var views = sheet_->GetViewList();
    ASSERT_EQ(views.Size(), 2);
    // Lists count from 1, so the second of two views is at 2. Starting from -1 proves that the
    // call wrote the index.
    int index = -1;
    EXPECT_EQ(ext_->DoGetViewToSetAsCurrentIndex(views[2].get(), index), S_OK);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(sheet_->SetCurrentView(views[2].get()), S_OK);
    EXPECT_TRUE(VekIsEqual(sheet_->GetCurrentView().get(), views[2].get()));
    // A view of another sheet is at no position.
    ASSERT_EQ(drawing_->SetCurrentSheet(sheet_.get()), S_OK);
    VekISheet_var other = MakeSheet(drawing_.get());
    VekAssertionLog::Instance().Clear();
    index = -1;
    EXPECT_EQ(ext_->DoGetViewToSetAsCurrentIndex(other->GetMainView().get(), index), E_UNEXPECTED);
    // A failed search overwrites the index: it goes from -1 to 0, which is no position in a list
    // counted from 1.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    EXPECT_EQ(ext_->DoGetViewToSetAsCurrentIndex(nullptr, index), E_UNEXPECTED);
}

// A null view is an error and is logged once, while a real view at position 1 or 0 gives S_FALSE.
// The list still holds two views afterwards, because the hook itself takes nothing out.
TEST_F(SheetExt, RemovalHookWithoutSetsOrSections) {
    EXPECT_EQ(ext_->OnRemoveView(nullptr, 0), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    EXPECT_EQ(ext_->OnRemoveView(sheet_->GetMainView().get(), 1), S_FALSE);
    EXPECT_EQ(ext_->OnRemoveView(sheet_->GetMainView().get(), 0), S_FALSE);
    EXPECT_EQ(sheet_->GetViewList().Size(), 2);
}

TEST_F(SheetExt, AMakeUpWithoutSubscriberFailsTheHookInsteadOfUsingAnEmptyHandle) {
    // The layout root is no make-up: it has no drawing subscriber.
    EXPECT_EQ(ext_->OnViewAdded(sheet_->GetMainView(), VekBaseUnknown_var(drawing_.get())), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

TEST_F(SheetExt, AnOutOfDateSheetTakesItsLayoutAlong) {
    VekISpecObject_var layout(drawing_);
    VekISpecObject_var sheet(sheet_);
    layout->SetUpToDate(true);
    sheet->SetUpToDate(true);
    EXPECT_TRUE(layout->IsUpToDate());
    sheet->SetUpToDate(false);
    EXPECT_FALSE(sheet->IsUpToDate());
    EXPECT_FALSE(layout->IsUpToDate());
    // Layout first, then sheet: the final check shows that marking the sheet up to date does not
    // clear the layout's flag again.
    layout->SetUpToDate(true);
    sheet->SetUpToDate(true);
    EXPECT_TRUE(layout->IsUpToDate());
}

// Features a sheet lists as views for its update: each records its update and answers by its name ("changed" 1,
// "failed" E_FAIL, "denied" E_ACCESSDENIED, "throws" raises the host's update error, else its own update).
std::vector<std::string>& ViewUpdates() {
    static std::vector<std::string> updates;
    return updates;
}

class TstAnsweringView : public VekSpecObjectExt {
    VEK_DECLARE_CLASS(TstAnsweringView)
public:
    HRESULT Update(VekISpecObject_var context) override {
        const std::string name = GetName().str();
        // Recorded before any throw or failure, so the list shows which views were reached,
        // whatever they answered.
        ViewUpdates().push_back(name);
        if (name.find("throws") != std::string::npos) {
            VekMfErrUpdate error;
            error.SetDiagnostic("cannot update");
            throw error;
        }
        // The base update runs before the name decides the answer, so a view that reports failure
        // has still been through it.
        const HRESULT rc = VekSpecObjectExt::Update(context);
        if (name.find("failed") != std::string::npos) return E_FAIL;
        if (name.find("denied") != std::string::npos) return E_ACCESSDENIED;
        return name.find("changed") != std::string::npos ? S_FALSE : rc;
    }
};
VEK_DEFINE_CLASS(TstAnsweringView, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(),
                 "SheetTstAnsweringView", "VekTest")

TEST_F(SheetExt, UpdateAnswersAChangeOrTheFirstFailureOfItsViewsAfterUpdatingThemAll) {
    // The static initializer loads the type and its dictionary row once per process, even if the
    // test is repeated. The row is static too and so outlives the lambda.
    static const bool registered = [] {
        (void)VekSpecCatalog::LoadText("SheetTstViews.feat",
                                       "type SheetTstAnsweringView\n"
                                       "startup SheetTstAnsweringView SheetTstAnsweringView\n");
        static const VekFillDictionary row(TstAnsweringView::MetaObject(), VekISpecObject::MetaObject(),
                                           &VekCreateExtension<TstAnsweringView>, nullptr, 1);
        return row.Result() == S_OK;
    }();
    ASSERT_TRUE(registered);
    struct Case {
        std::vector<const char*> views;
        HRESULT answer;
    };
    // A failure outranks a change wherever it stands, and among failures the first in list order
    // wins. In the last case S_FALSE, E_ACCESSDENIED and E_FAIL come in that order, and the sheet
    // answers E_ACCESSDENIED.
    const Case cases[] = {
        {{"V1", "V2"}, S_OK},
        {{"V1", "V2changed", "V3"}, S_FALSE},
        {{"V1failed", "V2changed", "V3"}, E_FAIL},
        {{"V1changed", "V2denied", "V3failed"}, E_ACCESSDENIED},
    };
    VekISpecObject_var sheet(sheet_);
    // The sheet's own views, read before the loop; setting the list back to them drops the views
    // appended by the previous case.
    const VekListValVekBaseUnknown_var fixed = sheet_->GetViewList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.views.front());
        ASSERT_EQ(VekSpecAttrByName::SetList(sheet.get(), "ViewList", fixed), S_OK);
        std::vector<std::string> names;
        for (const char* name : c.views) {
            VekISpecObject_var view;
            ASSERT_EQ(VekOsmSUHandler("SheetTstAnsweringView", "", "SheetTstViews.feat")
                          .Instanciate(view, layoutContainer_.get(), name),
                      S_OK);
            ASSERT_EQ(VekSpecAttrByName::Append(sheet.get(), "ViewList", view.get()), S_OK);
            names.push_back(name);
        }
        // Needed in each round, since the previous one left the sheet up to date. That holds after
        // failures as well: a view's error code does not keep the sheet's flag down.
        sheet->SetUpToDate(false);
        ViewUpdates().clear();
        EXPECT_EQ(sheet->Update(nullptr), c.answer);
        EXPECT_EQ(ViewUpdates(), names);
        EXPECT_TRUE(sheet->IsUpToDate());
    }
    // A view's update error goes on to the caller, and the sheet's own update does not run.
    VekISpecObject_var thrower;
    ASSERT_EQ(VekOsmSUHandler("SheetTstAnsweringView", "", "SheetTstViews.feat")
                  .Instanciate(thrower, layoutContainer_.get(), "Vthrows"),
              S_OK);
    // The list is not reset here, so the thrower stands behind V1changed, V2denied and V3failed.
    // The failures before it do not stop the update from reaching it, and its exception replaces
    // their codes.
    ASSERT_EQ(VekSpecAttrByName::Append(sheet.get(), "ViewList", thrower.get()), S_OK);
    sheet->SetUpToDate(false);
    EXPECT_THROW((void)sheet->Update(nullptr), VekMfErrUpdate);
    EXPECT_FALSE(sheet->IsUpToDate());
}

// Keeps the arguments of the last event as plain addresses without taking references, so they are
// good for comparison while the test holds the objects. The other callbacks just complete the
// interface. kind_ starts at -1 because 0 is a kind the test sends.
class Observer : public VekImplements<VekBaseObject, VekISheetViewsObserver> {
public:
    HRESULT OnViewAdded(VekBaseUnknown*, VekBaseUnknown*) override { return S_OK; }
    HRESULT OnViewRemoved(VekBaseUnknown*, VekBaseUnknown*) override { return S_OK; }
    HRESULT OnViewsReordered(VekBaseUnknown*) override { return S_OK; }
    HRESULT OnSheetViewsEvent(VekBaseUnknown* sender, VekBaseUnknown* object, int kind) override {
        sender_ = sender;
        object_ = object;
        kind_ = kind;
        return E_FAIL;
    }
    VekBaseUnknown* sender_ = nullptr;
    VekBaseUnknown* object_ = nullptr;
    int kind_ = -1;
};

TEST_F(SheetExt, SectionNoticeReachesSheetViewsObserversOnly) {
    VekBaseUnknown_var section = sheet_->GetMainView();
    // AddRef returns the raised count, so subtracting 1 gives the count before the call: with 3
    // references it returns 4 and yields 3. The Release below takes the probe's own reference
    // back.
    const ULONG before = section->AddRef() - 1;
    section->Release();
    {
        VekMoxSectionModelOperation operation(sheet_.get(), section.get(), 0);
        VekVar<VekISheetViewsObserver> observer = VekVar<VekISheetViewsObserver>::Adopt(new Observer);
        // The observer's failure is not the operation's.
        EXPECT_EQ(operation.Run(observer.get()), S_OK);
        auto* seen = static_cast<Observer*>(observer.get());
        EXPECT_EQ(seen->sender_, sheet_.get());
        EXPECT_EQ(seen->object_, section.get());
        EXPECT_EQ(seen->kind_, 0);
        // The drawing does not offer the observer interface, so the run fails. The single log
        // entry also shows that the earlier run with a real observer logged none.
        EXPECT_EQ(operation.Run(drawing_.get()), E_UNEXPECTED);
        EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    }
    // Operation and observer are gone with the block, so an unchanged count means neither left a
    // reference on the section.
    EXPECT_EQ(section->AddRef() - 1, before);
    section->Release();
}

}  // namespace
}  // namespace sheet_test
