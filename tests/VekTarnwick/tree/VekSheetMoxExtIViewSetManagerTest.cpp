// The view-set manager of a sheet: the naming strategy from the standard, sets made for a view, the set of a view,
// the entries a search passes over, and sets that a failed step takes back.
#include <gtest/gtest.h>

#include <functional>

#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekSectionDouble.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekViewMoxBasicCreationToolbox.h"
#include "VekViewSetTestSupport.h"

namespace viewset_test {
namespace {

class ViewSetManager : public ViewSetFixture {};

TEST_F(ViewSetManager, NewSetTakesALegalNamingStrategyOfTheStandardAndIsListedLast) {
    struct Case {
        int standard;
        const char* naming;
        int postconditions;
    };
    const Case cases[] = {{1, "1", 0}, {0, "0", 0}, {2, "unset", 1}, {-1, "unset", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        SetStandardNaming(c.standard);
        ClearLog();
        const Snapshot before = Take();
        VekIViewSet_var set = NewSet();
        ASSERT_TRUE(set);
        EXPECT_EQ(IntText(set.get(), "NamingStrategy"), c.naming);
        EXPECT_EQ(LogCount("", "Postcondition on legal return value failed."), c.postconditions);
        EXPECT_EQ(LogCount("", "Unable to retrieve the naming strategy from the standard."), c.postconditions);
        EXPECT_EQ(LogSize(), 2u * c.postconditions);
        const Snapshot after = Take();
        ASSERT_EQ(after.viewSetsList.size(), before.viewSetsList.size() + 1);
        EXPECT_EQ(after.viewSetsList.back(), set->GetImpl());
        EXPECT_EQ(VekISpecObject_var(set)->GetFather()->GetImpl(), sheet_->GetImpl());
        // The default box: primary type 1.
        EXPECT_EQ(IntText(set.get(), "ViewBoxPrimaryView"), "1");
    }
}

TEST_F(ViewSetManager, AskedForTheBoxInterfaceTheNewSetAnswersIt) {
    VekIViewSetMox_var set;
    ASSERT_EQ(manager_->CreateViewSet(IID_VekIViewSetMox, VekOut(set)), S_OK);
    ASSERT_TRUE(set);
    void* again = nullptr;
    ASSERT_EQ(set->QueryInterface(IID_VekIViewSetMox, &again), S_OK);
    EXPECT_EQ(again, static_cast<void*>(set.get()));
    static_cast<VekBaseUnknown*>(again)->Release();
    VekDbiViewBox box;
    box.SetPrimaryViewType(5);
    EXPECT_EQ(set->GetViewBox(box), S_OK);
    EXPECT_EQ(box, VekDbiViewBox());
}

TEST_F(ViewSetManager, SetForAViewCopiesTheBoxOfTheViewsSetAndNoStrategy) {
    SetStandardNaming(1);
    VekIViewSet_var first = NewSet();
    VekDbiViewBox box;
    box.SetOrientation(VekMath3x3Matrix(VekMathVector(0, 1, 0), VekMathVector(-1, 0, 0), VekMathVector(0, 0, 1)));
    const double position[3] = {1, 2, 3}, dimensions[3] = {10, 20, 30};
    box.SetPosition(position);
    box.SetDimensions(dimensions);
    box.SetPositioningMode(VekDbiViewBox::ThirdAnglePositioning);
    box.SetUnfoldingScheme(2);
    ASSERT_EQ(VekIViewSetMox_var(first)->SetViewBox(box), S_OK);
    VekIView_var primary = Primary(first.get());
    ASSERT_TRUE(primary);
    ClearLog();

    VekIViewSetMox_var made;
    ASSERT_EQ(manager_->CreateViewSetForView(primary.get(), IID_VekIViewSetMox, VekOut(made)), S_OK);
    ASSERT_TRUE(made);
    VekDbiViewBox copied;
    ASSERT_EQ(made->GetViewBox(copied), S_OK);
    EXPECT_EQ(copied, box);
    EXPECT_EQ(IntText(made.get(), "NamingStrategy"), "unset");
    EXPECT_EQ(Take().viewSetsList.back(), made->GetImpl());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST_F(ViewSetManager, SetForAViewInNoSetCreatesNothing) {
    VekIView_var loose;
    ASSERT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(VekISpecObject_var(sheet_).get(), 3, 0, 0, IID_VekIView,
                                                                VekOut(loose)),
              S_OK);
    for (VekBaseUnknown* view :
         {sheet_->GetMainView().get(), sheet_->GetBackgroundView().get(), static_cast<VekBaseUnknown*>(loose.get())}) {
        const Snapshot before = Take();
        ClearLog();
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(manager_->CreateViewSetForView(view, VekIViewSet::ClassId(), &out), E_UNEXPECTED);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(Take(), before);
        EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    }
}

TEST_F(ViewSetManager, SetOfAViewIsFoundOnlyOnTheViewsOwnSheet) {
    VekIViewSet_var first = NewSet();
    VekIViewSet_var second = NewSet();
    VekIView_var a = Primary(first.get());
    VekIView_var b = Primary(second.get());
    VekIView_var c = Related(second.get(), b.get(), 0);
    ASSERT_TRUE(a && b && c);
    VekISheet_var other = MakeSheet();
    ASSERT_TRUE(other);
    VekIView_var elsewhere = Primary(NewSet(other.get()).get());
    VekIView_var loose;
    ASSERT_EQ(VekViewMoxBasicCreationToolbox::CreateView(LayoutContainer(), IID_VekIView, VekOut(loose)), S_OK);
    ClearLog();

    struct Case {
        const char* what;
        VekBaseUnknown* view;
        HRESULT answer;
        VekBaseUnknown* set;
        const char* check;
        const char* message;
    };
    const Case cases[] = {
        {"primary of the first set", a.get(), S_OK, first->GetImpl(), nullptr, nullptr},
        {"related view of the second", c.get(), S_OK, second->GetImpl(), nullptr, nullptr},
        {"view of another sheet", elsewhere.get(), E_FAIL, nullptr, "", "Precondition failed."},
        {"view on no sheet", loose.get(), E_FAIL, nullptr, "", "Precondition failed."},
        {"no view", nullptr, E_UNEXPECTED, nullptr, "ON POINTER ", ""},
        {"main view", sheet_->GetMainView().get(), E_FAIL, nullptr, nullptr, nullptr},
        {"background view", sheet_->GetBackgroundView().get(), E_FAIL, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        VekIViewSet_var found;
        EXPECT_EQ(manager_->GetViewSetOfView(c.view, VekIViewSet::ClassId(), VekOut(found)), c.answer);
        EXPECT_EQ(found ? found->GetImpl() : nullptr, c.set);
        if (c.check == nullptr) {
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        } else {
            EXPECT_EQ(LogCount(c.check, c.message), 1);
        }
    }
}

TEST_F(ViewSetManager, SearchPassesOverEmptyEntriesAndLogsOnlyAnEmptyViewSet) {
    EXPECT_TRUE(Take().viewSetsList.empty());
    VekListValVekISpecObject_var sets;
    EXPECT_EQ(manager_->GetViewSets(sets), S_OK);
    EXPECT_TRUE(sets.IsEmpty());

    VekIViewSet_var empty = NewSet();
    // A standalone section holds no view yet: it is passed over without a check.
    VekISpecObject_var sectionFeature = section_double::MakeSection(sheet_.get(), "");
    section_double::AnswerPlaneDefinition(sectionFeature.get(), true);
    VekIViewSet_var section(sectionFeature);
    ASSERT_TRUE(section);
    VekIViewSet_var holder = NewSet();
    VekIView_var view = Primary(holder.get());
    ASSERT_TRUE(view);
    EXPECT_EQ(manager_->GetViewSets(sets), S_OK);
    EXPECT_EQ(Impls(sets), (std::vector<VekBaseUnknown*>{empty->GetImpl(), section->GetImpl(), holder->GetImpl()}));

    ClearLog();
    VekIViewSet_var found;
    EXPECT_EQ(manager_->GetViewSetOfView(view.get(), VekIViewSet::ClassId(), VekOut(found)), S_OK);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetImpl(), holder->GetImpl());
    EXPECT_EQ(LogCount("", "Corrupted model: empty set."), 1);
    EXPECT_EQ(LogSize(), 1u);
}

TEST_F(ViewSetManager, TheTreeDumpShowsEachSetWithItsStrategyPrimaryTypeAndViews) {
    SetStandardNaming(1);
    VekIViewSet_var set = NewSet();
    VekIView_var primary = Primary(set.get());
    VekIView_var below = Related(set.get(), primary.get(), 0);
    VekIViewSet_var copy;
    ASSERT_EQ(manager_->CreateViewSetForView(primary.get(), VekIViewSet::ClassId(), VekOut(copy)), S_OK);
    (void)section_double::MakeSection(sheet_.get(), "");
    // A view the sheet does not list, written into the copy's list by hand.
    VekISheet_var other = MakeSheet();
    VekIView_var elsewhere = Primary(NewSet(other.get()).get());
    ASSERT_EQ(VekISpecAttrAccess_var(copy)->SetSpecObject(VekKeySetPellwise::GetKeyViewSetMoxViewsInSet(),
                                                          VekISpecObject_var(elsewhere).get(), 0),
              S_OK);
    const std::string dump = Dump();
    EXPECT_NE(dump.find("    view 3 \"\" type 1 makeup"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    view 4 \"\" type 3 makeup"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    set 1 \"\" naming 1 primary 1 views 3 4\n"
                        "    set 2 \"\" naming unset primary 1 views -\n"
                        "    set 3 \"\" SectionMox naming unset primary unset views none\n"
                        "  sheet 2"),
              std::string::npos)
        << dump;
}

// A set that the manager made and could not finish is deleted again: nothing stays in the container.
TEST_F(ViewSetManager, ASetThatCannotBeFinishedIsTakenBack) {
    VekIViewSet_var reference = NewSet();
    VekIView_var view = Primary(reference.get());
    ASSERT_TRUE(view);
    VekISpecAttrAccess_var referenceAttrs(reference);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<HRESULT(void**)> call;
        HRESULT answer;
        const char* message;
    };
    const Case cases[] = {
        {"interface refused", [] {}, [&](void** out) { return manager_->CreateViewSet(IID_VekISheet, out); }, E_FAIL,
         "Unable to add a ViewSet to this Sheet."},
        {"interface refused for a view's set", [] {},
         [&](void** out) { return manager_->CreateViewSetForView(view.get(), IID_VekISheet, out); }, E_FAIL,
         "Unable to retrieve the requested itf."},
        {"reference box unreadable",
         [&] {
             ASSERT_EQ(referenceAttrs->SetInteger(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPrimaryView(), 0), S_OK);
         },
         [&](void** out) { return manager_->CreateViewSetForView(view.get(), VekIViewSet::ClassId(), out); },
         E_UNEXPECTED, "Unable to retrieve the viewbox from the standard."},
        {"box refused by the new set",
         [&] {
             ASSERT_EQ(referenceAttrs->UnsetAttributeValue(VekKeySetPellwise::GetKeyViewSetMoxViewBoxTopsideView()),
                       S_OK);
         },
         [&](void** out) { return manager_->CreateViewSetForView(view.get(), VekIViewSet::ClassId(), out); },
         E_UNEXPECTED, "Error while valuating the ViewSetMox attributes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const Snapshot before = Take();
        const int sets = CountOfType(VekTypeName::ViewSetMox);
        ClearLog();
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(c.call(&out), c.answer);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(Take(), before);
        EXPECT_EQ(CountOfType(VekTypeName::ViewSetMox), sets);
        EXPECT_EQ(LogCount("", c.message), 1);
    }
}

}  // namespace
}  // namespace viewset_test
