// The view set: its primary view, views on the sides of its box, views from a callout, duplicates, views on a given
// plane, its view box in its attributes, and the naming strategy it passes on.
#include <gtest/gtest.h>

#include <functional>

#include "VekIGenerSpec.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekMoxBasicCallout.h"
#include "VekSpecAttrByName.h"
#include "VekViewMoxAdapter.h"
#include "VekViewSetMoxExtIViewSet.h"
#include "VekViewSetTestSupport.h"

namespace viewset_test {
namespace {

// Checks how a view set on a sheet makes views, keeps its box and passes on its naming strategy.
// Before each test the fixture makes one set and holds it through two interfaces, one for adding
// and listing views and one for the box and views on a free plane. Tests then compare return
// codes, the set's list in order, planes, and the exact records in the assertion log, which is
// cleared before a step whose records are counted. Refused calls are also bracketed by two sheet
// snapshots, or by a time stamp, to show that nothing changed. Tests that need a set with no views
// yet, or with other attributes, make their own.
class ViewSet : public ViewSetFixture {
protected:
    void SetUp() override {
        ViewSetFixture::SetUp();
        set_ = NewSet();
        ASSERT_TRUE(set_);
        // A second interface on the same object as set_, so a view made through box_ shows up in
        // InSet() as well.
        box_ = VekIViewSetMox_var(set_);
        ASSERT_TRUE(box_);
    }
    // Both references to the set are dropped before the base fixture tears down the sheet that
    // holds it.
    void TearDown() override {
        box_ = nullptr;
        set_ = nullptr;
        ViewSetFixture::TearDown();
    }
    // Gives the views as implementation pointers in list order, so a comparison checks identity
    // and position together. A failed read is reported but does not stop the test, which then goes
    // on with whatever was filled in.
    std::vector<VekBaseUnknown*> InSet() {
        VekListValVekISpecObject_var views;
        EXPECT_EQ(set_->GetViewsInSet(views), S_OK);
        return Impls(views);
    }
    VekIViewSet_var set_;
    VekIViewSetMox_var box_;
};

TEST_F(ViewSet, PrimaryViewTakesTheBoxsPrimaryTypeAndPlaneAndComesFirst) {
    VekIView_var primary = Primary(set_.get());
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->GetViewType(), 1);
    EXPECT_EQ(PlaneText(PlaneOf(primary.get())), "(0, 0, 0) (1, 0, 0) (0, 1, 0)");
    EXPECT_EQ(InSet(), (std::vector<VekBaseUnknown*>{primary->GetImpl()}));
    // On the sheet, through its make-up, without becoming the current view.
    EXPECT_EQ(Take().viewList.back(), primary->GetImpl());
    EXPECT_FALSE(VekIsEqual(sheet_->GetCurrentView().get(), primary.get()));
    EXPECT_TRUE(VekIsEqual(primary->GetSheet().get(), sheet_.get()));
    // ViewChecks() is the number of records that making one view is expected to leave; an equal
    // size means that nothing else was logged.
    EXPECT_EQ(LogSize(), ViewChecks());

    const Snapshot before = Take();
    // The value 0x1 is neither null nor a usable pointer, so it shows whether a refusal wrote to
    // the out parameter. A second primary view resets it to null, while AddRelatedView leaves it
    // alone when it refuses.
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(set_->AddPrimaryView(IID_VekIView, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(LogCount("", "Creation of a View of type primary forbiden."), 1);
    EXPECT_EQ(Take(), before);
}

TEST_F(ViewSet, RelatedViewsOnlyOfProjectionViews) {
    VekIView_var primary = Primary(set_.get());
    VekIView_var auxiliary;
    VekMathPlane plane;
    // This view is listed in the set, so its refusal below comes from its type 7 and shows that
    // being in the set is not enough to serve as a reference.
    ASSERT_EQ(box_->CreateViewFromPlane(plane, 7, IID_VekIView, VekOut(auxiliary)), S_OK);
    // The cast gives the three entries one pointer type, without which the braced list has no
    // deducible element type.
    for (VekBaseUnknown* reference : {sheet_->GetMainView().get(), static_cast<VekBaseUnknown*>(auxiliary.get()),
                                      sheet_->GetBackgroundView().get()}) {
        VekIView_var view(reference);
        SCOPED_TRACE(view->GetViewType());
        const Snapshot before = Take();
        // Cleared for each reference, so that the counts of 1 below are for this refusal alone.
        ClearLog();
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(set_->AddRelatedView(view.get(), 0, IID_VekIView, &out), E_FAIL);
        EXPECT_EQ(out, reinterpret_cast<void*>(0x1)) << "a refusal leaves the out pointer alone";
        EXPECT_EQ(LogCount("", "Illegal view type."), 1);
        EXPECT_EQ(LogCount("", "Unable to check whether the related view can be created."), 1);
        EXPECT_EQ(Take(), before);
    }
}

TEST_F(ViewSet, AProjectionIsMadeOnceAuxiliaryAndIsometricViewsAgainAndAgain) {
    VekIView_var primary = Primary(set_.get());
    VekIView_var below = Related(set_.get(), primary.get(), 0);
    ASSERT_TRUE(below);
    struct Case {
        const char* what;
        VekIView* reference;
        int side;
        HRESULT answer;
        int type;
    };
    // The order matters, because the cases share one set and each S_OK adds a view to it. The
    // first three find nothing to make; the repeated isometric and auxiliary cases show that those
    // two kinds may be held more than once.
    const Case cases[] = {
        {"projection held already", primary.get(), 0, S_FALSE, 0},
        {"the primary, from the side of the view below it", below.get(), 1, S_FALSE, 0},
        {"no view on that side", below.get(), 2, S_FALSE, 0},
        {"isometric", primary.get(), 4, S_OK, 8},
        {"a second isometric", primary.get(), 4, S_OK, 8},
        {"auxiliary", below.get(), 5, S_OK, 7},
        {"a second auxiliary", below.get(), 5, S_OK, 7},
        {"a new projection", below.get(), 0, S_OK, 6},
    };
    VekDbiViewBox box;
    // Read once for all cases: the set refuses a new box as soon as it holds a view, so the
    // expected planes cannot shift during the loop.
    ASSERT_EQ(box_->GetViewBox(box), S_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        const Snapshot before = Take();
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(set_->AddRelatedView(c.reference, c.side, IID_VekIView, &out), c.answer);
        // S_FALSE is a success code, so SUCCEEDED() would accept it although no view was handed
        // out. Callers have to compare with S_OK before they use the pointer.
        if (c.answer == S_FALSE) {
            EXPECT_EQ(out, reinterpret_cast<void*>(0x1));
            EXPECT_EQ(Take(), before);
            continue;
        }
        // Wrapped only past the S_FALSE branch, since there the pointer still holds 0x1 and
        // releasing it would crash.
        VekIView_var made = VekIView_var::Adopt(static_cast<VekIView*>(out));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetViewType(), c.type);
        int type = 0;
        VekMathPlane plane;
        // The expected type and plane come from the box itself, asked with the reference's type
        // and the side, so the test holds no planes of its own.
        ASSERT_EQ(box.GetRelatedView(c.reference->GetViewType(), c.side, type, plane), S_OK);
        EXPECT_EQ(PlaneOf(made.get()), plane);
        EXPECT_EQ(InSet().back(), made->GetImpl());
        EXPECT_EQ(Take().viewList.back(), made->GetImpl());
        EXPECT_EQ(LogSize(), ViewChecks());
    }
    // The primary view and the one below it, plus the five cases that answer S_OK, make 7.
    EXPECT_EQ(InSet().size(), 7u);
}

TEST_F(ViewSet, ViewsOnAGivenPlaneAreOfTheFourPlaneTypesOnly) {
    // A point off the origin and other directions keep this plane apart from the primary's (0, 0,
    // 0) (1, 0, 0) (0, 1, 0), so a view that fell back on the box would be noticed.
    VekMathPlane plane(VekMathPoint(1, 2, 3), VekMathVector(0, 1, 0), VekMathVector(0, 0, 2));
    // Runs past the accepted types at both ends: of the 19 values, 4 make a view and 15 are
    // refused. The set has no primary view here, so a view on a given plane does not need one.
    for (int type = -1; type <= 17; ++type) {
        SCOPED_TRACE(type);
        const bool accepted = type == 7 || type == 9 || type == 10 || type == 16;
        ClearLog();
        const Snapshot before = Take();
        VekIView_var made;
        EXPECT_EQ(box_->CreateViewFromPlane(plane, type, IID_VekIView, VekOut(made)), accepted ? S_OK : E_FAIL);
        if (!accepted) {
            EXPECT_FALSE(made);
            EXPECT_EQ(LogCount("", "Illegal view type."), 1);
            EXPECT_EQ(Take(), before);
            continue;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetViewType(), type);
        EXPECT_EQ(PlaneOf(made.get()), plane);
        EXPECT_EQ(InSet().back(), made->GetImpl());
    }
    // Type 7 is accepted above, so this failure is due to the null out pointer alone, and it has
    // its own code, E_UNEXPECTED instead of E_FAIL.
    EXPECT_EQ(box_->CreateViewFromPlane(plane, 7, IID_VekIView, nullptr), E_UNEXPECTED);
}

TEST_F(ViewSet, BoxGoesThroughTheAttributesAndIsWrittenOnlyBeforeTheFirstView) {
    for (int mode : {0, 1})
        for (int scheme = 0; scheme < 4; ++scheme) {
            SCOPED_TRACE(testing::Message() << mode << " " << scheme);
            // Each of the 8 pairs of mode and scheme gets a set without views, the only state in
            // which a box can be written.
            VekIViewSetMox_var fresh(NewSet());
            VekDbiViewBox box;
            // The matrix is not symmetric, so rows and columns swapped on the way through the
            // attributes would not compare equal. The position and dimensions differ in each
            // component for the same reason.
            box.SetOrientation(
                VekMath3x3Matrix(VekMathVector(0, 0, 1), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0)));
            const double position[3] = {5, -6, 7}, dimensions[3] = {1, 2, 3};
            box.SetPosition(position);
            box.SetDimensions(dimensions);
            box.SetPrimaryViewType(4);
            box.SetPositioningMode(mode);
            box.SetUnfoldingScheme(scheme);
            ASSERT_EQ(fresh->SetViewBox(box), S_OK);
            VekDbiViewBox read;
            ASSERT_EQ(fresh->GetViewBox(read), S_OK);
            EXPECT_EQ(read, box);
        }

    VekIView_var primary = Primary(set_.get());
    VekISpecAttrAccess_var attrs(set_);
    VekListOfDouble matrix;
    ASSERT_EQ(attrs->GetListOfDoubles(VekKeySetPellwise::GetKeyViewSetMoxViewBoxOrientationMatrix(), matrix), S_OK);
    // Taken after the primary view is made, because adding it changes the set; from here on an
    // unchanged stamp means that the refused box wrote nothing.
    const int stamp = VekISpecObject_var(set_)->GetTimeStamp();
    VekDbiViewBox other;
    other.SetPrimaryViewType(2);
    ClearLog();
    EXPECT_EQ(box_->SetViewBox(other), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(VekISpecObject_var(set_)->GetTimeStamp(), stamp) << "nothing written";
    EXPECT_EQ(IntText(set_.get(), "ViewBoxPrimaryView"), "1");
}

TEST_F(ViewSet, ABoxWithoutItsTopViewReadsWithSchemeZero) {
    VekDbiViewBox box;
    box.SetUnfoldingScheme(3);
    // Scheme 3 is stored and read back first, so the 0 further down can only come from the
    // attribute being unset.
    ASSERT_EQ(box_->SetViewBox(box), S_OK);
    VekDbiViewBox read;
    ASSERT_EQ(box_->GetViewBox(read), S_OK);
    EXPECT_EQ(read.GetUnfoldingScheme(), 3);
    ASSERT_EQ(
        VekISpecAttrAccess_var(set_)->UnsetAttributeValue(VekKeySetPellwise::GetKeyViewSetMoxViewBoxTopsideView()),
        S_OK);
    // The same box object still holds 3, so GetViewBox must write the 0 itself. A missing top view
    // is no error: the call answers S_OK and logs nothing.
    ASSERT_EQ(box_->GetViewBox(read), S_OK);
    EXPECT_EQ(read.GetUnfoldingScheme(), 0);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ViewSet, ABoxListOfTheWrongSizeIsNoBox) {
    struct Case {
        VekISpecAttrKey* key;
        int size;
    };
    // The sizes lie just beside the right ones, 9 doubles for the 3x3 matrix and 3 for position
    // and dimensions. The last case shows that an empty list is refused too, not taken as a
    // default.
    const Case cases[] = {
        {VekKeySetPellwise::GetKeyViewSetMoxViewBoxOrientationMatrix(), 8},
        {VekKeySetPellwise::GetKeyViewSetMoxViewBoxOrientationMatrix(), 10},
        {VekKeySetPellwise::GetKeyViewSetMoxViewBoxPosition(), 2},
        {VekKeySetPellwise::GetKeyViewSetMoxViewBoxDim(), 4},
        {VekKeySetPellwise::GetKeyViewSetMoxViewBoxDim(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key->GetName().str() << " " << c.size);
        VekIViewSetMox_var fresh(NewSet());
        VekListOfDouble values;
        for (int i = 0; i < c.size; ++i) values.Append(1.0);
        ASSERT_EQ(VekISpecAttrAccess_var(fresh)->SetListOfDoubles(c.key, values), S_OK);
        ClearLog();
        VekDbiViewBox read;
        // A marker: a failed read must not leave the caller with a half-filled box, so the 5 has
        // to survive.
        read.SetPrimaryViewType(5);
        EXPECT_EQ(fresh->GetViewBox(read), E_UNEXPECTED);
        EXPECT_EQ(read.GetPrimaryViewType(), 5) << "the box is left as it was";
        EXPECT_EQ(LogCount("", "Size of the attribute not coherent with the requested size."), 1);
        EXPECT_EQ(LogCount("", "Error while retrieving the ViewSetMox attributes."), 1);
        EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
        EXPECT_EQ(LogSize(), 3u);
    }
}

TEST_F(ViewSet, ADuplicateKeepsItsReferencesTypeAndPlaneOnTheBoxOrOff) {
    VekIView_var primary = Primary(set_.get());
    VekIView_var below = Related(set_.get(), primary.get(), 0);
    // Parallel to the primary's plane and 4 above it, so the view below no longer lies where the
    // box puts it. Its copy must take the plane (0, 0, 4) from the view, not from the box.
    const VekMathPlane moved(VekMathPoint(0, 0, 4), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0));
    ASSERT_EQ(VekIGenerSpec_var(below)->SetPlane(moved), S_OK);
    auto* self = VekViewSetMoxExtIViewSet::FromUnknown(set_.get());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->CheckReferenceView(primary.get()), S_OK);
    // S_FALSE here tells that the view is off the box; AddViewFromReference still duplicates it in
    // the loop below.
    EXPECT_EQ(self->CheckReferenceView(below.get()), S_FALSE);
    EXPECT_EQ(self->CheckReferenceView(VekIView_var(sheet_->GetMainView()).get()), S_FALSE);
    for (VekIView* reference : {primary.get(), below.get()}) {
        VekIView_var copy;
        ASSERT_EQ(set_->AddViewFromReference(reference, IID_VekIView, VekOut(copy)), S_OK);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetViewType(), reference->GetViewType());
        EXPECT_EQ(PlaneOf(copy.get()), PlaneOf(reference));
        EXPECT_EQ(InSet().back(), copy->GetImpl());
    }
    // Four views were made: the primary, the one below it and two copies. Neither the moved plane
    // nor the S_FALSE answers add a record.
    EXPECT_EQ(LogSize(), ViewChecks(4));
}

TEST_F(ViewSet, CalloutViewsLieAcrossTheCalloutLine) {
    VekIView_var primary = Primary(set_.get());
    struct Case {
        int orientation;
        int type;
        HRESULT answer;
        int viewType;
        const char* plane;
    };
    // The callout runs from (-20, 10) to (20, 10), which gives the direction (40, 0, 0);
    // orientation 0 turns it to (-40, 0, 0). The reference origin falls on the line at (0, 10, 0).
    // Callout types 0, 1 and 2 become view types 7, 9 and 10, and type 3 is refused.
    const Case cases[] = {
        {1, 0, S_OK, 7, "(0, 10, 0) (0, 0, -1) (40, 0, 0)"},
        {0, 0, S_OK, 7, "(0, 10, 0) (0, 0, -1) (-40, 0, 0)"},
        {1, 1, S_OK, 9, "(0, 10, 0) (0, 0, -1) (40, 0, 0)"},
        {1, 2, S_OK, 10, "(0, 10, 0) (0, 0, -1) (40, 0, 0)"},
        {1, 3, E_FAIL, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.type);
        const VekMoxBasicCallout callout(-20, 10, 20, 10,
                                         static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(c.orientation),
                                         static_cast<VekMoxBasicCallout::VekMoxBasicCalloutType>(c.type));
        ClearLog();
        const Snapshot before = Take();
        VekIView_var made;
        EXPECT_EQ(set_->AddCalloutView(primary.get(), callout, IID_VekIView, VekOut(made)), c.answer);
        // Leaves the case before its plane is compared, as the refused one holds a null pointer
        // there.
        if (FAILED(c.answer)) {
            EXPECT_FALSE(made);
            EXPECT_EQ(LogCount("", "Unknown callout type."), 1);
            EXPECT_EQ(LogCount("", "Unable to add a related View."), 1);
            EXPECT_EQ(Take(), before);
            continue;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetViewType(), c.viewType);
        EXPECT_EQ(PlaneText(PlaneOf(made.get())), c.plane);
    }
    // The origin is the foot of the reference origin on the line, not the callout's start.
    VekIView_var slanted;
    // From (10, 0) to (0, 10) the direction is (-10, 10). The origin projects onto the line at 100
    // / 200 = 0.5 of its length, which gives (5, 5, 0) and not the start (10, 0, 0).
    const VekMoxBasicCallout diagonal(10, 0, 0, 10, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                      VekMoxBasicCallout::CalloutTypeAuxiliary);
    ASSERT_EQ(set_->AddCalloutView(primary.get(), diagonal, IID_VekIView, VekOut(slanted)), S_OK);
    EXPECT_EQ(PlaneText(PlaneOf(slanted.get())), "(5, 5, 0) (0, 0, -1) (-10, 10, 0)");

    // A callout of no length spans no plane: the sketch refuses it and nothing is made.
    const Snapshot before = Take();
    ClearLog();
    VekIView_var flat;
    const VekMoxBasicCallout point(10, 10, 10, 10, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                   VekMoxBasicCallout::CalloutTypeAuxiliary);
    EXPECT_EQ(set_->AddCalloutView(primary.get(), point, IID_VekIView, VekOut(flat)), E_FAIL);
    EXPECT_FALSE(flat);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(LogCount("", "Unable to set the view plane."), 1);
    EXPECT_EQ(LogCount("", "Unable to set the related view properties."), 1);
}

TEST_F(ViewSet, NamingStrategyOfTheSetReachesItsViewsWhenItIsOne) {
    struct Case {
        const char* what;
        int strategy;  // -2: the set holds none
        const char* viewStrategy;
        int logged;
    };
    const Case cases[] = {
        {"strategy 1", 1, "1", 0},
        {"strategy 0", 0, "0", 0},
        {"strategy 2", 2, "unset", 1},
        {"no strategy", -2, "unset", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekIViewSet_var set = NewSet();
        VekISpecAttrAccess_var attrs(set);
        VekISpecAttrKey* key = VekKeySetPellwise::GetKeyViewSetMoxNamingStrategy();
        // Has to be done before the primary view is made, since the view receives the strategy
        // while it is being created.
        ASSERT_EQ(c.strategy == -2 ? attrs->UnsetAttributeValue(key) : attrs->SetInteger(key, c.strategy), S_OK);
        ClearLog();
        VekIView_var primary = Primary(set.get());
        ASSERT_TRUE(primary);
        EXPECT_EQ(IntText(primary.get(), "NamingStrategy"), c.viewStrategy);
        EXPECT_EQ(LogCount("", "Unknown naming strategy."), c.logged);
        // An unknown strategy adds one record but does not stop the view from being made; the view
        // is just left without a strategy. A set that holds none is passed over silently.
        EXPECT_EQ(LogSize(), ViewChecks() + c.logged);
        // The view itself then names without a complaint.
        int namingType = -1;
        // Drops the set's own complaint about strategy 2, so the size 0 below speaks for the view
        // alone.
        ClearLog();
        ASSERT_EQ(VekViewMoxAdapter::FromUnknown(primary.get())->GetViewTypeForNaming(namingType), S_OK);
        EXPECT_EQ(namingType, 1);
        EXPECT_EQ(LogSize(), 0u);
    }
}

TEST_F(ViewSet, InASetOfStrategyOneAFrontViewNamesAsATopView) {
    SetStandardNaming(1);
    // A new set is needed, as set_ was already made in SetUp, before the standard's naming was
    // changed.
    VekIViewSet_var set = NewSet();
    VekIView_var primary = Primary(set.get());
    VekIView_var front = Related(set.get(), primary.get(), 1);
    VekIView_var side = Related(set.get(), primary.get(), 3);
    ASSERT_TRUE(front && side);
    struct Case {
        VekIView* view;
        int type;
        int namingType;
        const char* name;
    };
    // The fixture's sheet already holds a top view of its own, so the front view named as a top view is the second.
    const Case cases[] = {{front.get(), 2, 3, "Top view 2"}, {side.get(), 5, 5, "View"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.view->GetViewType(), c.type);
        int namingType = -1;
        ASSERT_EQ(VekViewMoxAdapter::FromUnknown(c.view)->GetViewTypeForNaming(namingType), S_OK);
        EXPECT_EQ(namingType, c.namingType);
        ASSERT_EQ(c.view->AddViewName(0), S_OK);
        // With a std::string on one side EXPECT_EQ compares the text; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(std::string(c.view->GetViewNameAsLiteral().str()), c.name);
    }
}

}  // namespace
}  // namespace viewset_test
