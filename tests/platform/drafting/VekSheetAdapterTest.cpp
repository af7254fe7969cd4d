#include <gtest/gtest.h>

#include <cmath>

#include "VekDfsViewActivationToolbox.h"
#include "VekDraftingTestModel.h"
#include "VekDrwTolerance.h"
#include "VekISheetViewsObservable.h"
#include "VekISpecAttrAccess.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace {

using Hooks = std::vector<std::string>;

std::vector<std::string> Names(const VekListValVekBaseUnknown_var& list) {
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(VekDraftingTestModel::Name(e.get()));
    return names;
}

class SheetAdapter : public ::testing::Test {
protected:
    VekDraftingTestModel model;
    VekISheet_var sheet = model.MakeSheet("S");
    VekISpecObject_var backMu, mainMu;
    VekISpecObject_var back = model.MakeView(13, backMu, "Back");
    VekISpecObject_var main = model.MakeView(0, mainMu, "Main");
};

TEST_F(SheetAdapter, AddViewRunsTheHooksInOrder) {
    ASSERT_EQ(sheet->AddView(backMu.get(), 0), S_OK);
    EXPECT_EQ(VekDraftingTestModel::Hooks(),
              (Hooks{"AcceptViewObject(Back.mu)=0", "TestNullHandle(Back)=0", "OnBeforeViewAdded()",
                     "DoAddViewCustom()", "AddViewUpdateDependency(Back) views=1", "OnAfterViewListed()",
                     "DoSetCurrentViewCustom()", "DoGetViewToSetAsCurrentIndex(Back)=1", "OnViewAdded(Back,Back.mu)"}));
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), back.get()));
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentViewMakeUp().get(), backMu.get()));
    EXPECT_TRUE(VekIsEqual(back->GetFather().get(), sheet.get())) << "the view list aggregates";

    VekDraftingTestModel::Hooks().clear();
    ASSERT_EQ(sheet->AddView(mainMu.get(), 1), S_OK);
    EXPECT_EQ(
        VekDraftingTestModel::Hooks(),
        (Hooks{"AcceptViewObject(Main.mu)=0", "TestNullHandle(Main)=0", "OnBeforeViewAdded()", "DoAddViewCustom()",
               "AddViewUpdateDependency(Main) views=2", "OnAfterViewListed()", "OnViewAdded(Main,Main.mu)"}));
    EXPECT_EQ(Names(sheet->GetViewList()), (std::vector<std::string>{"Back", "Main"}));
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), back.get())) << "flag 1 keeps the current view";
}

TEST_F(SheetAdapter, TheViewOfTypeZeroIsTheMainViewAndThirteenTheBackground) {
    ASSERT_EQ(sheet->AddView(backMu.get(), 1), S_OK);
    ASSERT_EQ(sheet->AddView(mainMu.get(), 1), S_OK);
    EXPECT_TRUE(VekIsEqual(sheet->GetMainView().get(), main.get()));
    EXPECT_TRUE(VekIsEqual(sheet->GetMainViewMakeUp().get(), mainMu.get()));
    EXPECT_TRUE(VekIsEqual(sheet->GetBackgroundView().get(), back.get()));
    EXPECT_TRUE(VekIsEqual(sheet->GetBackgroundViewMakeUp().get(), backMu.get()));
    EXPECT_FALSE(sheet->GetCurrentView());
}

TEST_F(SheetAdapter, BadMakeUpsAreRefusedAndNothingIsWritten) {
    VekISheet_var other = model.MakeSheet("Other");
    VekISpecObject_var placedMu;
    model.MakeView(0, placedMu, "Placed");
    ASSERT_EQ(other->AddView(placedMu.get(), 1), S_OK);
    VekISpecObject_var empty = model.Make("TestMakeUp", "Empty");
    VekISpecObject_var notAView = model.Make("TestPlain", "NotAView");
    VekISpecObject_var wrongMu = model.Make("TestMakeUp", "Wrong");
    VekISpecAttrAccess_var wrongAccess(wrongMu);
    auto viewKey = VekISpecAttrKey_var::Adopt(wrongAccess->GetAttrKey("ViewMakeUpView"));
    ASSERT_EQ(wrongAccess->SetSpecObject(viewKey.get(), notAView.get()), S_OK);
    struct Case {
        const char* what;
        VekBaseUnknown* makeUp;
        HRESULT rc;
        const char* check;
        const char* message;
    } cases[] = {
        {"null", nullptr, E_INVALIDARG, "ON POINTER ", ""},
        {"not a make-up", VekISpecObject_var(sheet).get(), E_INVALIDARG, "", "The object is not a view make-up"},
        {"no view", empty.get(), E_INVALIDARG, "", "The make-up places no view"},
        {"a view that is not a view", wrongMu.get(), E_INVALIDARG, "", "The make-up's view is not a view"},
        {"a view on another sheet", placedMu.get(), E_INVALIDARG, "", "The view already belongs elsewhere"},
    };
    for (const Case& c : cases) {
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(sheet->AddView(c.makeUp, 0), c.rc) << c.what;
        EXPECT_EQ(VekDraftingTestModel::LogCount(c.check, c.message), 1) << c.what;
        EXPECT_EQ(sheet->GetViewList().Size(), 0) << c.what;
        EXPECT_FALSE(sheet->GetCurrentView()) << c.what;
    }
}

TEST_F(SheetAdapter, AFailingDependencyStopsBeforeTheViewIsAnnounced) {
    VekDraftingTestModel::Overrides().push_back({"AddViewUpdateDependency", E_UNEXPECTED});
    EXPECT_EQ(sheet->AddView(backMu.get(), 0), E_UNEXPECTED);
    EXPECT_EQ(VekDraftingTestModel::Hooks().back(), "AddViewUpdateDependency(Back) views=1");
    EXPECT_FALSE(sheet->GetCurrentView());
    // What was listed went again.
    EXPECT_TRUE(sheet->GetViewList().IsEmpty());
    EXPECT_FALSE(back->GetFather());
    EXPECT_FALSE(backMu->GetFather());
}

// A hook that fails once the view is listed leaves the sheet as it was: views, make-ups, fathers, current view.
TEST_F(SheetAdapter, AnyFailureAfterTheViewIsListedTakesItBack) {
    ASSERT_EQ(sheet->AddView(backMu.get(), 0), S_OK);
    struct Case {
        const char* hook;
        int flag;
        const char* lastHook;
    };
    const Case cases[] = {
        {"AddViewUpdateDependency", 1, "AddViewUpdateDependency(Main) views=2"},
        {"DoGetViewToSetAsCurrentIndex", 0, "DoGetViewToSetAsCurrentIndex(Main)=2"},
        {"OnViewAdded", 1, "OnViewAdded(Main,Main.mu)"},
        {"OnViewAdded", 0, "OnViewAdded(Main,Main.mu)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + " flag " + std::to_string(c.flag));
        VekDraftingTestModel::Overrides() = {{c.hook, E_FAIL}};
        VekDraftingTestModel::Hooks().clear();
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(model.Doc()), S_OK);
        EXPECT_EQ(sheet->AddView(mainMu.get(), c.flag), E_FAIL);
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(model.Doc()), S_OK);
        EXPECT_EQ(VekDraftingTestModel::Hooks().back(), c.lastHook);
        EXPECT_EQ(Names(sheet->GetViewList()), (std::vector<std::string>{"Back"}));
        EXPECT_EQ(Names(VekSpecAttrByName::GetList(sheet.get(), "MakeUpList")), (std::vector<std::string>{"Back.mu"}));
        EXPECT_FALSE(main->GetFather());
        EXPECT_FALSE(mainMu->GetFather());
        EXPECT_TRUE(VekIsEqual(back->GetFather().get(), sheet.get()));
        EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), back.get()));
        // Undone, the step leaves the same.
        ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
        EXPECT_EQ(Names(sheet->GetViewList()), (std::vector<std::string>{"Back"}));
        EXPECT_FALSE(main->GetFather());
        EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), back.get()));
    }
    // Once nothing fails the view is placed.
    VekDraftingTestModel::Overrides().clear();
    EXPECT_EQ(sheet->AddView(mainMu.get(), 1), S_OK);
    EXPECT_EQ(Names(sheet->GetViewList()), (std::vector<std::string>{"Back", "Main"}));
}

// A section sub-view has no drawing-update node: the refused dependency is logged and the sub-view is placed.
TEST_F(SheetAdapter, ASubViewWhoseDependencyIsRefusedIsPlacedWithTheRefusalLogged) {
    VekISpecObject_var subMu;
    VekISpecObject_var sub = model.MakeView(9, subMu, "Sub", "TestSubView");
    VekDraftingTestModel::Overrides().push_back({"AddViewUpdateDependency", E_UNEXPECTED});
    EXPECT_EQ(sheet->AddView(subMu.get(), 0), S_OK);
    EXPECT_EQ(VekDraftingTestModel::LogCount("", "Sub-view added without update dependency"), 1);
    EXPECT_EQ(VekDraftingTestModel::Hooks().back(), "OnViewAdded(Sub,Sub.mu)");
    EXPECT_EQ(Names(sheet->GetViewList()), (std::vector<std::string>{"Sub"}));
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), sub.get()));
    EXPECT_TRUE(VekIsEqual(subMu->GetFather().get(), sheet.get()));
}

TEST_F(SheetAdapter, SetCurrentViewByViewOrMakeUpRefusesForeignViews) {
    ASSERT_EQ(sheet->AddView(backMu.get(), 0), S_OK);
    ASSERT_EQ(sheet->AddView(mainMu.get(), 1), S_OK);
    ASSERT_EQ(sheet->SetCurrentView(VekByMakeUp{}, mainMu.get()), S_OK);
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), main.get()));
    ASSERT_EQ(sheet->SetCurrentView(back.get()), S_OK);
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), back.get()));

    VekISpecObject_var looseMu;
    VekISpecObject_var loose = model.MakeView(0, looseMu, "Loose");
    EXPECT_EQ(sheet->SetCurrentView(loose.get()), E_INVALIDARG);
    EXPECT_EQ(sheet->SetCurrentView(nullptr), E_INVALIDARG);
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), back.get()));
}

TEST_F(SheetAdapter, TheRemovalHookRunsBeforeTheViewLeaves) {
    ASSERT_EQ(sheet->AddView(backMu.get(), 0), S_OK);
    ASSERT_EQ(sheet->AddView(mainMu.get(), 1), S_OK);
    VekDraftingTestModel::Hooks().clear();
    ASSERT_EQ(VekSpecObjServices::Delete(back.get()), S_OK);
    EXPECT_EQ(VekDraftingTestModel::Hooks(), (Hooks{"OnRemoveView(Back,0) views=2"}));
    EXPECT_EQ(Names(sheet->GetViewList()), (std::vector<std::string>{"Main"}));
    EXPECT_FALSE(sheet->GetCurrentView()) << "the current view went";
    VekDraftingTestModel::Hooks().clear();
    ASSERT_EQ(VekSpecObjServices::Delete(mainMu.get()), S_OK);
    EXPECT_TRUE(VekDraftingTestModel::Hooks().empty()) << "make-ups leave without the hook";
}

TEST_F(SheetAdapter, UndoOfAnAddViewRestoresTheViews) {
    ASSERT_EQ(sheet->AddView(backMu.get(), 0), S_OK);
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(model.Doc()), S_OK);
    ASSERT_EQ(sheet->AddView(mainMu.get(), 0), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(model.Doc()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Undo(model.Doc()), S_OK);
    EXPECT_EQ(Names(sheet->GetViewList()), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), back.get()));
    EXPECT_FALSE(sheet->GetMainView());
    EXPECT_FALSE(main->GetFather());
}

TEST_F(SheetAdapter, ScaleStaysWithinTheDraftingBounds) {
    EXPECT_EQ(sheet->GetScale(), 1.0);
    double low = 0, high = 0;
    ASSERT_EQ(GetDrwTolerance(6, low), S_OK);
    ASSERT_EQ(GetDrwTolerance(7, high), S_OK);
    const std::pair<double, HRESULT> cases[] = {
        {low, S_OK},
        {high, S_OK},
        {2.5, S_OK},
        {low / 2, E_INVALIDARG},
        {high * 2, E_INVALIDARG},
        {0.0, E_INVALIDARG},
        {-1.0, E_INVALIDARG},
        {std::nan(""), E_INVALIDARG},
    };
    for (const auto& [scale, rc] : cases) {
        const double before = sheet->GetScale();
        EXPECT_EQ(sheet->SetScale(scale), rc) << scale;
        EXPECT_EQ(sheet->GetScale(), rc == S_OK ? scale : before) << scale;
    }
}

TEST_F(SheetAdapter, FrameProjectionCommentAndPickModeAreKept) {
    EXPECT_TRUE(sheet->GetSheetFrame());
    EXPECT_EQ(sheet->SetSheetFrame(false), S_OK);
    EXPECT_FALSE(sheet->GetSheetFrame());
    EXPECT_EQ(sheet->SetProjectionMethod(1), S_OK);
    EXPECT_EQ(sheet->SetProjectionMethod(7), E_INVALIDARG);
    EXPECT_EQ(sheet->GetProjectionMethod(), 1);
    EXPECT_EQ(sheet->SetComment("note"), S_OK);
    EXPECT_EQ(sheet->GetComment(), "note");
    EXPECT_EQ(VekDfsViewActivationToolbox::SetPickMode(sheet.get(), 1), S_OK);
    int mode = 0;
    EXPECT_EQ(VekDfsViewActivationToolbox::GetPickMode(sheet.get(), mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(VekDfsViewActivationToolbox::SetPickMode(nullptr, 1), E_INVALIDARG);
    EXPECT_EQ(VekDfsViewActivationToolbox::SetPickMode(back.get(), 1), E_INVALIDARG) << "a view is not a sheet";
}

TEST_F(SheetAdapter, ViewsListenersAreHeldWeakly) {
    VekISheetViewsObservable_var observable(sheet);
    ASSERT_TRUE(observable);
    EXPECT_EQ(observable->AddViewsListener(back.get()), S_OK);
    EXPECT_EQ(observable->AddViewsListener(nullptr), E_INVALIDARG);
    EXPECT_EQ(observable->RemoveViewsListener(back.get()), S_OK);
    EXPECT_EQ(observable->RemoveViewsListener(back.get()), S_FALSE);
}

TEST_F(SheetAdapter, OperationsNothingCallsAnswerNotImplemented) {
    VekListValVekBaseUnknown_var list;
    VekListOfDouble points;
    const std::pair<const char*, HRESULT> cases[] = {
        {"SetAsDetail", sheet->SetAsDetail()},
        {"AddView at a position", sheet->AddView(back.get(), 1.0, 2.0)},
        {"DuplicatePropertiesFrom", sheet->DuplicatePropertiesFrom(sheet.get())},
        {"IsUpdated", sheet->IsUpdated()},
        {"UpdateStatus", sheet->UpdateStatus()},
        {"GetFramePoints", sheet->GetFramePoints(points)},
        {"SetFormat", sheet->SetFormat(nullptr)},
        {"AddGenDimStorage", sheet->AddGenDimStorage(nullptr)},
        {"RemoveGenDimStorage", sheet->RemoveGenDimStorage(nullptr)},
    };
    for (const auto& [what, rc] : cases) EXPECT_EQ(rc, E_NOTIMPL) << what;
    EXPECT_EQ(VekDraftingTestModel::LogCount("", "Not Implemented"), static_cast<int>(std::size(cases)));
    EXPECT_FALSE(sheet->IsDetail());
    EXPECT_EQ(sheet->GetViewList().Size(), 0);
}

}  // namespace
