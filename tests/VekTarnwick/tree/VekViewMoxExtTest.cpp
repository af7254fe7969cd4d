/*
 * Checks the behaviour a layout view gets from its extension: one object answers the view, sketch,
 * feature and link interfaces, keeps the link observers and notifies them. Other tests ask how the
 * view's type decides whether it counts as regular, what a view outside a set answers, and how the
 * filter update treats a view without a filter. The fixture places one view of type 0 and then
 * clears the log, so counted records come from the test itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIMoxView.h"
#include "VekIMoxViewInSet.h"
#include "VekIMoxViewLinkModification.h"
#include "VekISketch.h"
#include "VekMoxFilterToolbox.h"
#include "VekViewMoxBasicCreationToolbox.h"
#include "VekViewMoxExt.h"
#include "VekViewMoxExtIMoxViewInSet.h"
#include "VekViewMoxTestDocument.h"

using namespace view_test;

namespace {

// Records whom it was told about. The pointers are stored as they come, without a reference, and
// serve for comparison.
class LinkObserver : public VekImplements<VekBaseObject, VekIDbiLinkViewObserver> {
public:
    HRESULT OnLinkViewModified(VekBaseUnknown* view) override {
        told.push_back(view);
        return S_OK;
    }
    std::vector<VekBaseUnknown*> told;

protected:
    ~LinkObserver() override = default;
};

// Implements no observer interface, so both adding and removing it must be refused.
class NotAnObserver : public VekBaseObject {
protected:
    ~NotAnObserver() override = default;
};

class ViewMoxExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = doc_.PlaceView(0);
        ASSERT_TRUE(view_);
        VekAssertionLog::Instance().Clear();
    }
    Document doc_;
    VekIView_var view_;
};

// The extension behind this very answer (not a new query): null when another object answered.
VekViewMoxExt* ExtBehind(VekBaseUnknown* answer) {
    // The cast from the untyped answer holds because the class asked for is the extension's own,
    // the same type the pointer is cast to.
    return answer ? static_cast<VekViewMoxExt*>(answer->CastToInterface(CLSID_VekViewMoxExt)) : nullptr;
}

TEST_F(ViewMoxExtTest, OneExtensionAnswersTheViewSketchFeatureAndLinkInterfaces) {
    VekViewMoxExt* ext = ExtBehind(view_.get());
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(VekViewMoxExt::FromUnknown(view_.get()), ext);
    EXPECT_EQ(ExtBehind(VekISketch_var(view_).get()), ext);
    EXPECT_EQ(ExtBehind(VekISpecObject_var(view_).get()), ext);
    EXPECT_EQ(ExtBehind(VekIDbiLinkViewObservable_var(view_).get()), ext);
    EXPECT_EQ(ExtBehind(VekIMoxViewLinkModification_var(view_).get()), ext);
    // For these two interfaces the test asks just for an answer, not that it comes from ext.
    EXPECT_TRUE(VekIMoxView_var(view_));
    EXPECT_TRUE(VekIMoxViewInSet_var(view_));
}

TEST_F(ViewMoxExtTest, LinkViewObserversAreToldWithTheViewUntilRemoved) {
    VekIDbiLinkViewObservable_var observable(view_);
    VekIMoxViewLinkModification_var modification(view_);
    ASSERT_TRUE(observable && modification);
    // Having nobody to tell is a success, not an error.
    EXPECT_EQ(modification->NotifyLinkViewObservers(), S_OK);

    VekVar<LinkObserver> first = VekVar<LinkObserver>::Adopt(new LinkObserver());
    VekVar<LinkObserver> second = VekVar<LinkObserver>::Adopt(new LinkObserver());
    VekBaseUnknown_var stranger = VekBaseUnknown_var::Adopt(new NotAnObserver());
    EXPECT_EQ(observable->AddLinkViewObserver(static_cast<VekIDbiLinkViewObserver*>(first.get())), S_OK);
    EXPECT_EQ(observable->AddLinkViewObserver(static_cast<VekIDbiLinkViewObserver*>(second.get())), S_OK);
    // Adding the same observer again is accepted but does not list it twice: after the next
    // notification it has been told once, not twice.
    EXPECT_EQ(observable->AddLinkViewObserver(static_cast<VekIDbiLinkViewObserver*>(first.get())), S_OK);
    EXPECT_EQ(observable->AddLinkViewObserver(stranger.get()), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", "NULL handler"), 1);

    EXPECT_EQ(modification->NotifyLinkViewObservers(), S_OK);
    ASSERT_EQ(first->told.size(), 1u);
    ASSERT_EQ(second->told.size(), 1u);
    // Observers receive the implementation object, so the comparison uses GetImpl and not the
    // interface pointer held by the test.
    EXPECT_EQ(first->told[0], view_->GetImpl());

    EXPECT_EQ(observable->RemoveLinkViewObserver(static_cast<VekIDbiLinkViewObserver*>(first.get())), S_OK);
    EXPECT_EQ(observable->RemoveLinkViewObserver(stranger.get()), E_UNEXPECTED);
    EXPECT_EQ(modification->NotifyLinkViewObservers(), S_OK);
    // One removal is enough although the observer was added twice: it stays at 1 while the second
    // observer goes on to 2.
    EXPECT_EQ(first->told.size(), 1u);
    EXPECT_EQ(second->told.size(), 2u);
}

TEST_F(ViewMoxExtTest, RegularViewConditionTellsFixedViewsFromTheOthers) {
    for (int type = 0; type <= 16; ++type) {
        VekIView_var view = doc_.MakeView();
        ASSERT_TRUE(view);
        // The view has to be loose, as the type of a placed view cannot be written.
        ASSERT_EQ(VekViewMoxBasicCreationToolbox::SetViewType(view.get(), type), S_OK);
        // The condition groups as (type == 0 || type == 13) ? 0 : 1, so types 0 and 13 expect 0
        // and, for instance, type 4 expects 1.
        EXPECT_EQ(VekMoxRegularViewMox(view.get()), type == 0 || type == 13 ? 0 : 1) << type;
    }
    VekAssertionLog::Instance().Clear();
    // Something that is no view, and null, count as regular too, but each logs a pointer check,
    // hence the two records.
    EXPECT_EQ(VekMoxRegularViewMox(doc_.Sheet()), 1);
    EXPECT_EQ(VekMoxRegularViewMox(nullptr), 1);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", "NULL handler"), 2);
}

TEST_F(ViewMoxExtTest, AFixedViewBelongsToNoSetAndALooseViewHasNoSheetToAsk) {
    VekIMoxViewInSet_var inSet(view_);
    ASSERT_TRUE(inSet);
    // Starts as a non-null pointer that is not dereferenced, so the null found afterwards proves
    // that the call wrote the output.
    VekISpecObject* set = reinterpret_cast<VekISpecObject*>(view_.get());
    EXPECT_EQ(inSet->GetViewSet(&set), S_FALSE);
    EXPECT_EQ(set, nullptr);

    VekIView_var loose = doc_.MakeView();
    ASSERT_TRUE(loose);
    set = reinterpret_cast<VekISpecObject*>(loose.get());
    // A view without a sheet fails, whereas the placed view above answers S_FALSE; both set the
    // output to null.
    EXPECT_EQ(VekIMoxViewInSet_var(loose)->GetViewSet(&set), E_FAIL);
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(inSet->GetViewSet(nullptr), E_UNEXPECTED);
}

TEST_F(ViewMoxExtTest, FilterOfAViewWithoutFilterIsLeftAloneAndANullViewIsRefused) {
    EXPECT_EQ(VekMoxFilterToolbox::UpdateAssociatedFilter(view_.get()), S_OK);
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    EXPECT_EQ(VekMoxFilterToolbox::UpdateAssociatedFilter(nullptr), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", ""), 1);
}

}  // namespace
