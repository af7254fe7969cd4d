#include <gtest/gtest.h>

#include <functional>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekDrwFactoryRefusals.h"
#include "VekIDrwFactory.h"
#include "VekISketchFactory.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekOsmSUHandler.h"
#include "VekSheetAdapter.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"
#include "VekTestLayout.h"
#include "VekViewMoxBasicCreationToolbox.h"
#include "VekViewMoxTestDocument.h"

using namespace view_test;

namespace {

using Toolbox = VekViewMoxBasicCreationToolbox;

// A container that makes sketches and drafting objects through a real layout container but is no container of
// the modeler itself, so that start-ups refuse it: the make-up of a new view cannot be made there.
class SketchOnlyContainer
    : public VekDrwFactoryRefusals<VekImplements<VekBaseObject, VekIContainer, VekISketchFactory, VekIDrwFactory>> {
public:
    // refuseDressUp: its drawing factory makes no dress-up, as a layout root's refuses to.
    explicit SketchOnlyContainer(VekIContainer* real, bool refuseDressUp = false)
        : real_(real), refuseDressUp_(refuseDressUp) {}
    // Queries and creations go on to the real container, so what is made through this wrapper
    // lands in the test document, and a leftover would show in the member list the tests compare.
    const std::string& GetContainerType() override { return real_->GetContainerType(); }
    VekDocument* GetDocument() override { return real_->GetDocument(); }
    HRESULT ListMembers(const char* name, VekListValVekBaseUnknown_var& out) override {
        return real_->ListMembers(name, out);
    }
    int GetMemberCount() override { return real_->GetMemberCount(); }
    HRESULT CreateSketch(int code, VekBaseUnknown* support, VekISpecObject** sketch, VekBaseUnknown** planar) override {
        // The temporary handler asks the real container for its sketch factory and lives until the
        // call returns. The result is not tested for null, so real must be a container that
        // answers VekISketchFactory.
        return VekISketchFactory_var(real_)->CreateSketch(code, support, sketch, planar);
    }
    HRESULT CreateDrwDressUp(const VekIID& iid, void** out) override {
        // Refuses before anything reaches the real container. The status matters: the table of
        // refused creations expects exactly E_NOTIMPL to come back through the toolbox, with no
        // record in the log.
        if (refuseDressUp_) return E_NOTIMPL;
        return VekIDrwFactory_var(real_)->CreateDrwDressUp(iid, out);
    }
    HRESULT CreateViewName(const VekIID& iid, void** out) override {
        return VekIDrwFactory_var(real_)->CreateViewName(iid, out);
    }

protected:
    ~SketchOnlyContainer() override = default;

private:
    VekIContainer_var real_;
    bool refuseDressUp_;
};

// A sheet feature as InstantiateViewWithMakeUp sees it: only its container is asked.
class SheetInContainer : public VekImplements<VekBaseObject, VekISpecObject> {
public:
    explicit SheetInContainer(VekIContainer* container) : container_(container) {}
    // These methods are here because VekISpecObject declares them. They give fixed answers and
    // keep no state, so the container handed to the constructor is all that sets one instance
    // apart from another.
    HRESULT Update(VekISpecObject_var) override { return S_OK; }
    bool IsUpToDate(VekISpecObject_var) override { return true; }
    void SetUpToDate(bool) override {}
    HRESULT Build() override { return S_OK; }
    void Remove(int) override {}
    VekISpecObject_var GetFather() override { return nullptr; }
    VekIContainer_var GetFeatContainer() override { return container_; }
    VekString GetType() override { return "ViewTstSheet"; }
    bool IsAKindOfType(const char*) override { return false; }
    VekUnicodeString GetName() override { return "Sheet"; }
    HRESULT SetName(const VekUnicodeString&) override { return E_NOTIMPL; }
    VekUnicodeString GetDisplayName() override { return "Sheet"; }
    int GetTimeStamp() override { return 0; }
    HRESULT ListPointing(const char*, VekListValVekISpecObject_var&) override { return S_OK; }

protected:
    ~SheetInContainer() override = default;

private:
    VekIContainer_var container_;
};

// A drafting sheet that refuses every view offered to it.
class RefusingSheetAdapter : public VekSheetAdapter {
    VEK_DECLARE_CLASS(RefusingSheetAdapter)
public:
    // This is the single override; listing views stays with VekSheetAdapter, which lets the test
    // ask the sheet afterwards whether a view slipped in.
    HRESULT AcceptViewObject(VekBaseUnknown*) override { return E_FAIL; }
};
// Ties the adapter to features of type ViewTstRefusingSheet. The same name has to stand in the
// catalog text and in the start-up request of MakeRefusingSheet, otherwise the new feature would
// not get this adapter.
VEK_DEFINE_CLASS(RefusingSheetAdapter, VekMetaClass::KindDataExtension, VekSheetAdapter::MetaObject(),
                 "ViewTstRefusingSheet", "VekTest")

VekISpecObject_var MakeRefusingSheet(VekIContainer* container) {
    // A function-local static runs its initialiser once in the process, so catalog and dictionary
    // are filled a single time however many tests call this. The lambda returns a bool just to
    // give the static a value.
    static const bool registered = [] {
        (void)VekSpecCatalog::LoadText("ViewTstRefusing.feat",
                                       "type ViewTstRefusingSheet : DrwSheet\n"
                                       "startup ViewTstRefusingSheet ViewTstRefusingSheet\n");
        // Both interfaces are entered for the adapter because the test uses both: it passes the
        // sheet around as a VekISpecObject and reads its view list as a VekISheet.
        for (const VekMetaClass* itf : {VekISheet::MetaObject(), VekISpecObject::MetaObject()})
            (void)VekFillDictionary(RefusingSheetAdapter::MetaObject(), itf, &VekCreateExtension<RefusingSheetAdapter>,
                                    nullptr, 1);
        return true;
    }();
    (void)registered;
    // The status of the instantiation is dropped, so the caller has to test the returned handle
    // before using it.
    VekISpecObject_var sheet;
    (void)VekOsmSUHandler("ViewTstRefusingSheet", "", "ViewTstRefusing.feat").Instanciate(sheet, container, "Refusing");
    return sheet;
}

// GoogleTest builds a new fixture object for each test, so views made in one test are not on the
// sheet of the next.
class ViewCreationTest : public ::testing::Test {
protected:
    Document doc_;
};

TEST_F(ViewCreationTest, ViewInSheetIsTypedPlacedAtItsPositionWithScaleOneAndKeepsTheCurrentView) {
    VekISheet_var sheet = doc_.SheetItf();
    VekIView_var background = doc_.PlaceView(13, 0.0, 0.0);
    ASSERT_TRUE(background);
    // The first view is made current by hand, so that the check at the end can tell whether
    // placing a second view moves the current one.
    ASSERT_EQ(sheet->SetCurrentView(background.get()), S_OK);

    VekIView_var main = doc_.PlaceView(0, 25.0, -40.0);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->GetViewType(), 0);
    EXPECT_EQ(VekTestPart::IntAttr(main.get(), "ViewDocStamp"), 0);
    EXPECT_TRUE(VekIsEqual(main->GetSheet().get(), doc_.Sheet()));
    EXPECT_TRUE(main->GetDressUp());
    EXPECT_FALSE(main->GetViewNameAsLiteral().str().empty());

    VekIDftViewMakeUp_var makeUp = VekTestLayout::MakeUpOf(main.get());
    ASSERT_TRUE(makeUp);
    // The start values differ from the expected 1.0, 25.0 and -40.0, so an output that was not
    // written would fail. Scale and position are read from the make-up, not from the view.
    double scale = 0.0, x = 0.0, y = 0.0;
    EXPECT_EQ(makeUp->GetScale(scale), S_OK);
    EXPECT_EQ(makeUp->GetAxisData(x, y), S_OK);
    EXPECT_DOUBLE_EQ(scale, 1.0);
    EXPECT_DOUBLE_EQ(x, 25.0);
    EXPECT_DOUBLE_EQ(y, -40.0);

    const VekListValVekBaseUnknown_var views = sheet->GetViewList();
    // The list counts from 1: entry 1 is the background placed first and entry 2 the new view, so
    // placing a view appends it.
    ASSERT_EQ(views.Size(), 2);
    EXPECT_TRUE(VekIsEqual(views[1].get(), background.get()));
    EXPECT_TRUE(VekIsEqual(views[2].get(), main.get()));
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), background.get()));
    EXPECT_EQ(doc_.CountOfType("ViewMox"), 2);
    EXPECT_EQ(doc_.CountOfType("ViewMakeUpMox"), 2);
}

// Shows the state between creation and placement: the view exists with its sketch support, but has
// no sheet and no make-up, and its type still reads the toolbox's creation value.
TEST_F(ViewCreationTest, NewViewReadsTypeTwelveAndBelongsToNothing) {
    VekIView_var view = doc_.MakeView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetViewType(), Toolbox::CreationViewType);
    EXPECT_EQ(VekTestPart::IntAttr(view.get(), "ViewDocStamp"), 0);
    EXPECT_FALSE(view->GetSheet());
    EXPECT_FALSE(VekTestLayout::MakeUpOf(view.get()));
    EXPECT_EQ(doc_.CountOfType("ViewMakeUpMox"), 0);
    // Even a loose view brings a support of its own as a separate member, so taking a view back
    // has to remove that one too.
    EXPECT_EQ(doc_.CountOfType("SketchSupport"), 1);
}

TEST_F(ViewCreationTest, SectionSubViewAndMakeUpsComeAsAskedAndLinkedToNothing) {
    VekISpecObject_var subView;
    ASSERT_EQ(Toolbox::CreateSectionSubView(doc_.Container(), IID_VekISpecObject, VekOut(subView)), S_OK);
    ASSERT_TRUE(subView);
    EXPECT_EQ(subView->GetType().str(), "SectionSubViewMox");
    // The sub-view is held as a plain feature here, so its type is read from the ViewType
    // attribute and not through GetViewType.
    EXPECT_EQ(VekTestPart::IntAttr(subView.get(), "ViewType"), Toolbox::CreationViewType);

    VekISpecObject_var subMakeUp;
    ASSERT_EQ(Toolbox::CreateSectionSubMakeUp(doc_.Container(), IID_VekISpecObject, VekOut(subMakeUp)), S_OK);
    ASSERT_TRUE(subMakeUp);
    EXPECT_EQ(subMakeUp->GetType().str(), "SectionSubMakeupMox");

    VekIDftViewMakeUp_var makeUp;
    ASSERT_EQ(Toolbox::CreateViewMakeUp(doc_.Container(), IID_VekIDftViewMakeUp, VekOut(makeUp)), S_OK);
    ASSERT_TRUE(makeUp);
    VekBaseUnknown_var placed;
    // A make-up without a view is no error: the answer is S_FALSE with a null output. SUCCEEDED
    // accepts S_FALSE, so a caller must test the output as well.
    EXPECT_EQ(makeUp->GetView(placed), S_FALSE);
    EXPECT_FALSE(placed);
}

// The type is free to change while the view is loose and fixed once it is on a sheet, so code that
// wants another type must write it before placing the view.
TEST_F(ViewCreationTest, SetViewTypeWritesOnlyWhileTheViewIsOnNoSheet) {
    VekIView_var loose = doc_.MakeView();
    ASSERT_TRUE(loose);
    EXPECT_EQ(Toolbox::SetViewType(loose.get(), 9), S_OK);
    EXPECT_EQ(loose->GetViewType(), 9);

    VekIView_var placed = doc_.PlaceView(13);
    ASSERT_TRUE(placed);
    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(Toolbox::SetViewType(placed.get(), 2), E_FAIL);
    // The refused write must leave the old value standing: 13 stays although 2 was asked for.
    EXPECT_EQ(placed->GetViewType(), 13);
    EXPECT_EQ(VekTestPart::LogCount("", "VekIView::SetViewType is called and the view is already belonging to a sheet"),
              1);
    // A null view gives E_UNEXPECTED where a placed one gives E_FAIL, so the status tells the two
    // refusals apart.
    EXPECT_EQ(Toolbox::SetViewType(nullptr, 2), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", ""), 1);
}

// Each refused creation answers its status, logs its check and leaves the document as it found it, except where
// noted.
TEST_F(ViewCreationTest, RefusedCreationsAnswerTheirStatusAndLeaveNothingBehind) {
    // The three hosts fail at different points. sketchOnly makes the view's sketch but refuses
    // start-ups, noDressUp refuses the dress-up too, and sheetThere is a sheet feature whose
    // container is sketchOnly, so a view can be begun there but its make-up cannot be made.
    VekIContainer_var sketchOnly = VekIContainer_var::Adopt(new SketchOnlyContainer(doc_.Container()));
    VekIContainer_var noDressUp = VekIContainer_var::Adopt(new SketchOnlyContainer(doc_.Container(), true));
    VekISpecObject_var sheetThere = VekISpecObject_var::Adopt(new SheetInContainer(sketchOnly.get()));
    // The cases share these outputs and nothing resets them between calls. A case that left a
    // pointer behind would therefore fail the null checks of the later cases as well.
    void* raw = nullptr;
    VekIView* view = nullptr;
    VekIDftViewMakeUp* makeUp = nullptr;
    // The calls are stored as lambdas so that they run inside the loop, after the member list has
    // been taken and the log cleared.
    struct Case {
        const char* what;
        std::function<HRESULT()> call;
        HRESULT answer;
        const char* check;  // null: the refusal is the factory's, nothing logged
        const char* message;
    };
    const Case cases[] = {
        {"view in no sheet", [&] { return Toolbox::CreateViewInSheet(nullptr, 0, 0, 0, IID_VekIView, &raw); },
         E_UNEXPECTED, "ON POINTER ", ""},
        {"view in a non-sheet feature",
         [&] {
             // The loose view serves as a feature that is not a sheet. It is made within the call,
             // and the log is cleared again afterwards, so that the records counted come from
             // CreateViewInSheet and not from MakeView.
             VekISpecObject_var part(VekIView_var(doc_.MakeView()));
             VekAssertionLog::Instance().Clear();
             // The status is kept while the helper view is deleted; without that delete the view
             // would appear as a difference in the member list.
             const HRESULT rc = Toolbox::CreateViewInSheet(part.get(), 0, 0, 0, IID_VekIView, &raw);
             (void)VekSpecObjServices::Delete(part.get());
             return rc;
         },
         E_UNEXPECTED, "ON POINTER ", "NULL handler"},
        {"view with type code 4", [&] { return Toolbox::InstantiateViewFeature(doc_.Container(), 4, &view); },
         E_UNEXPECTED, "BOOL IS FALSE", ""},
        {"view in no container", [&] { return Toolbox::CreateView(nullptr, IID_VekIView, &raw); }, E_UNEXPECTED,
         "ON POINTER ", ""},
        {"view where no sketch factory is",
         [&] { return Toolbox::InstantiateViewFeature(doc_.PartContainer(), 2, &view); }, E_UNEXPECTED, "ON POINTER ",
         "NULL handler"},
        {"view whose make-up is refused",
         [&] { return Toolbox::InstantiateViewWithMakeUp(sheetThere.get(), &view, &makeUp); }, E_UNEXPECTED,
         "ON POINTER ", "NULL handler"},
        {"make-up where start-ups refuse", [&] { return Toolbox::InstantiateViewMakeUp(sketchOnly.get(), &makeUp); },
         E_UNEXPECTED, "ON POINTER ", "NULL handler"},
        {"view whose dress-up is refused", [&] { return Toolbox::InstantiateViewFeature(noDressUp.get(), 2, &view); },
         E_NOTIMPL, nullptr, nullptr},
        {"sub-view whose dress-up is refused",
         [&] { return Toolbox::CreateSectionSubView(noDressUp.get(), IID_VekISpecObject, &raw); }, E_NOTIMPL, nullptr,
         nullptr},
        {"sub-view make-up without out pointer",
         [&] { return Toolbox::InstantiateSectionSubMakeUp(doc_.Container(), nullptr); }, E_UNEXPECTED, "ON POINTER ",
         ""},
    };
    // Taken once for the whole table, since each case must bring the document back to this same
    // state.
    const std::vector<std::string> before = doc_.MemberTypes();
    for (const Case& c : cases) {
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(c.call(), c.answer) << c.what;
        // A case with a check needs at least one matching record, which lets a failure be logged
        // at several levels on its way out. A null check means that the log must stay empty.
        if (c.check) {
            EXPECT_GE(VekTestPart::LogCount(c.check, c.message), 1) << c.what;
        } else {
            EXPECT_EQ(VekTestPart::LogSize(), 0u) << c.what;
        }
        EXPECT_EQ(raw, nullptr) << c.what;
        EXPECT_EQ(view, nullptr) << c.what;
        EXPECT_EQ(makeUp, nullptr) << c.what;
        EXPECT_EQ(doc_.MemberTypes(), before) << c.what;
        EXPECT_EQ(doc_.SheetItf()->GetViewList().Size(), 0) << c.what;
    }
}

TEST_F(ViewCreationTest, ViewTheSheetRefusesIsTakenBackWithItsMakeUp) {
    VekISpecObject_var refusing = MakeRefusingSheet(doc_.Container());
    ASSERT_TRUE(refusing);
    // Taken after the refusing sheet was made, so the sheet itself is part of the expected list
    // and any difference comes from the creation.
    const std::vector<std::string> before = doc_.MemberTypes();
    VekAssertionLog::Instance().Clear();
    void* raw = nullptr;
    // The sheet's refusal is the answer.
    EXPECT_TRUE(FAILED(Toolbox::CreateViewInSheet(refusing.get(), 3, 10.0, 20.0, IID_VekIView, &raw)));
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(VekTestPart::LogCount("BOOL IS FALSE", ""), 1);
    // The null output alone would not show a clean-up; equal member lists mean that no view,
    // make-up or support was left in the container.
    EXPECT_EQ(doc_.MemberTypes(), before);
    EXPECT_EQ(VekISheet_var(refusing)->GetViewList().Size(), 0);
}

TEST_F(ViewCreationTest, UndoOfAViewCreatedInATransactionLeavesNoViewMakeUpOrSupportAndRedoBringsThemBack) {
    const std::vector<std::string> before = doc_.MemberTypes();
    // The whole placement lies in one transaction, so a single Undo must take the view, its
    // make-up and its support away together.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.Doc()), S_OK);
    VekIView_var view = doc_.PlaceView(13, 5.0, 6.0);
    ASSERT_TRUE(view);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.Doc()), S_OK);
    const std::vector<std::string> after = doc_.MemberTypes();
    ASSERT_EQ(doc_.CountOfType("ViewMox"), 1);
    ASSERT_EQ(doc_.CountOfType("ViewMakeUpMox"), 1);
    ASSERT_EQ(doc_.CountOfType("SketchSupport"), 1);

    ASSERT_EQ(VekSpecObjServices::Undo(doc_.Doc()), S_OK);
    EXPECT_EQ(doc_.MemberTypes(), before);
    EXPECT_EQ(doc_.SheetItf()->GetViewList().Size(), 0);
    // The handle is held across the undo. It reads as null while the feature is gone and becomes
    // usable again after Redo, without being fetched anew.
    EXPECT_TRUE(view->IsNull());

    ASSERT_EQ(VekSpecObjServices::Redo(doc_.Doc()), S_OK);
    EXPECT_EQ(doc_.MemberTypes(), after);
    EXPECT_FALSE(view->IsNull());
    ASSERT_EQ(doc_.SheetItf()->GetViewList().Size(), 1);
    EXPECT_TRUE(VekIsEqual(doc_.SheetItf()->GetViewList()[1].get(), view.get()));
    EXPECT_EQ(view->GetViewType(), 13);
    // Going from the view to its make-up shows that the link between them was restored, and the
    // values 5.0 and 6.0 show that the make-up's data came back with it.
    VekIDftViewMakeUp_var makeUp = VekTestLayout::MakeUpOf(view.get());
    ASSERT_TRUE(makeUp);
    double x = 0.0, y = 0.0;
    EXPECT_EQ(makeUp->GetAxisData(x, y), S_OK);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 6.0);
}

}  // namespace
