#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "VekDbiViewBoxToolbox.h"
#include "VekDftModelToolbox.h"
#include "VekDrwTolerance.h"
#include "VekExtILinkPositionAdapter.h"
#include "VekI2DElementFactory.h"
#include "VekI2DImportedGeometry.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIADrawingView.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDftViewMakeUp.h"
#include "VekIIsolate.h"
#include "VekIMox3DPlaneSupportUpdate.h"
#include "VekIMoxSectionAssocParameter.h"
#include "VekIMoxSheet.h"
#include "VekIMoxSyncProfileView.h"
#include "VekIMoxView.h"
#include "VekIMoxViewInSet.h"
#include "VekISketch.h"
#include "VekIViewSetMox.h"
#include "VekMoxViewsCreationToolbox.h"
#include "VekSectionDouble.h"
#include "VekSpecAttrByName.h"
#include "VekViewSetTestSupport.h"
#include "VekViewStandIns.h"

namespace {

using viewset_test::Snapshot;
using viewset_test::ViewSetFixture;
using Toolbox = VekMoxViewsCreationToolbox;

// Before each test: the first sheet at scale 0.5, its standard naming views with strategy 1, views subscribed by
// the stand-in subscriber.
class ViewsCreationTest : public ViewSetFixture {
protected:
    void SetUp() override {
        ViewSetFixture::SetUp();
        view_standin::Register();
        view_standin::Subscriptions().clear();
        view_standin::Journal().clear();
        view_standin::FailNothing();
        SetStandardNaming(1);
        // Views made on this sheet are expected to report 0.5 too. The scale also enters the
        // callout arithmetic: a length of 20 on the sheet is 40 in the view.
        ASSERT_EQ(sheet_->SetScale(0.5), S_OK);
        sheetMox_ = VekIMoxSheet_var(sheet_);
        ASSERT_TRUE(sheetMox_);
    }
    // Failure switches are cleared here as well, because a test may leave them set: one never
    // turns its own off, and a failed ASSERT leaves a test body before its last lines.
    void TearDown() override {
        view_standin::FailNothing();
        ViewSetFixture::TearDown();
    }

    // EXPECT is used because ASSERT needs a function returning void. A refused creation therefore
    // marks the test as failed but still returns, possibly with a null view, so callers assert the
    // result before they use it.
    VekIView_var MakePrimary(double x = 100.0, double y = 50.0) {
        const double at[2] = {x, y};
        VekIView_var view;
        EXPECT_EQ(Toolbox::CreatePrimaryViewMox(sheetMox_.get(), at, IID_VekIView, VekOut<VekBaseUnknown>(view)), S_OK);
        return view;
    }
    // A view related to the primary on the side, asked for at RelatedAt; null (and a failed test) when refused.
    static constexpr double RelatedAt[2] = {130.0, 200.0};
    // RelatedAt is only the position asked for. Alignment with the primary then replaces part of
    // it: with the primary at (100, 50) and side 0, the view ends at (100, 200), not (130, 200).
    static VekIView_var MakeRelated(VekIView* primary, int side = 0) {
        VekIView_var related;
        EXPECT_EQ(Toolbox::CreateRelatedViewMox(VekIMoxView_var(primary).get(), RelatedAt, side, IID_VekIView,
                                                VekOut<VekBaseUnknown>(related)),
                  S_OK);
        return related;
    }
    // Both coordinates start as NAN and stay so when the view has no make-up or the read does not
    // write them. NAN compares unequal to everything, so a missing position can never pass an
    // equality check by accident.
    static std::pair<double, double> At(VekBaseUnknown* view) {
        double x = NAN, y = NAN;
        VekIDftViewMakeUp_var makeUp = MakeUpOf(view);
        if (makeUp) (void)makeUp->GetAxisData(x, y);
        return {x, y};
    }
    // Answers NAN when there is no make-up, for the same reason as the position helper: the
    // comparison in the test then fails instead of matching a default value.
    static double ScaleOf(VekBaseUnknown* view) {
        double s = NAN;
        VekIDftViewMakeUp_var makeUp = MakeUpOf(view);
        if (makeUp) (void)makeUp->GetScale(s);
        return s;
    }

    // The fixture's sheet seen through the interface the toolbox calls take. It is obtained once
    // in SetUp, after the scale is set.
    VekIMoxSheet_var sheetMox_;
};

// Follows one creation through every place it shows: the set made for the view, the view's own
// attributes, its make-up, the sheet's list and the subscription journal.
TEST_F(ViewsCreationTest, PrimaryViewGetsItsOwnSetPlaceScaleAndSubscription) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    VekListValVekISpecObject_var sets;
    ASSERT_EQ(manager_->GetViewSets(sets), S_OK);
    ASSERT_EQ(sets.Size(), 1);
    // These lists are indexed from one, so with a size of 1 the only element is at [1]. The naming
    // strategy 1 given to the sheet in SetUp must reach both the set and, further down, the view.
    EXPECT_EQ(IntText(sets[1].get(), "NamingStrategy"), "1");
    VekListValVekISpecObject_var inSet;
    ASSERT_EQ(VekIViewSet_var(sets[1])->GetViewsInSet(inSet), S_OK);
    ASSERT_EQ(inSet.Size(), 1);
    // Two handles on one object may be different interface pointers, so identity is compared on
    // the implementation object behind them.
    EXPECT_EQ(inSet[1]->GetImpl(), primary->GetImpl());
    VekDbiViewBox box;
    ASSERT_EQ(VekIViewSetMox_var(sets[1])->GetViewBox(box), S_OK);
    // The expected type is read from the set's own view box rather than written as a number, so
    // the check holds whichever primary type the box is set up with.
    EXPECT_EQ(primary->GetViewType(), box.GetPrimaryViewType());
    EXPECT_EQ(IntText(primary.get(), "NamingStrategy"), "1");
    EXPECT_EQ(At(primary.get()), std::make_pair(100.0, 50.0));
    EXPECT_DOUBLE_EQ(ScaleOf(primary.get()), 0.5);
    const VekListValVekBaseUnknown_var views = sheet_->GetViewList();
    // Two views, of types 13 and 0, stand ahead of the created one in the sheet's list. The
    // primary is appended as the third, which is why the count is 3 after a single creation.
    ASSERT_EQ(views.Size(), 3);
    EXPECT_EQ(VekIView_var(views[1])->GetViewType(), 13);
    EXPECT_EQ(VekIView_var(views[2])->GetViewType(), 0);
    EXPECT_EQ(views[3]->GetImpl(), primary->GetImpl());
    EXPECT_EQ(view_standin::Subscriptions().size(), 1u);
}

// The primary stands at (100, 50) and the view is asked for at (130, 200), an offset of (30, 150).
// Sides 0 and 1 keep the primary's x, sides 2 and 3 its y. Sides 5 and 6 project the offset on the
// rising diagonal: (30 + 150) / 2 = 90, giving (190, 140). Sides 4 and 7 use the falling one: (-30
// + 150) / 2 = 60, giving (40, 110).
TEST_F(ViewsCreationTest, RelatedViewIsAlignedWithItsReferenceBySide) {
    struct Case {
        int side;
        double x, y;
    };
    const Case cases[] = {{0, 100, 200}, {1, 100, 200}, {2, 130, 50}, {3, 130, 50},
                          {5, 190, 140}, {6, 190, 140}, {4, 40, 110}, {7, 40, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // Each case gets a new primary and with it a new set, so no side is already taken when the
        // related view is asked for. The diagonal results come from a projection, hence the
        // comparison within 1e-9.
        VekIView_var primary = MakePrimary();
        ASSERT_TRUE(primary);
        VekIView_var related = MakeRelated(primary.get(), c.side);
        ASSERT_TRUE(related);
        const auto [x, y] = At(related.get());
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
}

// A side already taken is an ordinary answer, not an error: S_FALSE passes a SUCCEEDED check, so
// callers must compare with S_OK or test the output pointer before they use the view.
TEST_F(ViewsCreationTest, SideTheSetDeclinesAnswersOneWithNothingMadeOrPlaced) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    ASSERT_TRUE(MakeRelated(primary.get()));
    ClearLog();
    const Snapshot before = Take();
    // The set already holds the view of that side.
    VekBaseUnknown* out = primary.get();
    // The output pointer goes in holding the primary and must come back null, which proves the
    // call resets it. It only borrows the primary, so overwriting it loses no reference.
    EXPECT_EQ(Toolbox::CreateRelatedViewMox(VekIMoxView_var(primary).get(), RelatedAt, 0, IID_VekIView, &out), S_FALSE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(LogCountOfMessage("Unable to set the view position in the sheet."), 0);
    // The two subscriptions are those of the primary and the first related view. The declined call
    // must add none.
    EXPECT_EQ(view_standin::Subscriptions().size(), 2u);
}

// Without a make-up the reference has no position to read, and (0, 0) takes its place. Side 0
// aligns on x, so the view asked for at (130, 200) lands at (0, 200). The creation still answers
// S_OK, and the single log message is the only sign of the missing make-up.
TEST_F(ViewsCreationTest, ReferenceWithoutMakeUpAlignsOnTheSheetOrigin) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(MakeUpOf(primary.get()).get()), S_OK);
    ASSERT_FALSE(MakeUpOf(primary.get()));
    VekIView_var related = MakeRelated(primary.get());
    ASSERT_TRUE(related);
    EXPECT_EQ(At(related.get()), std::make_pair(0.0, 200.0));
    EXPECT_EQ(LogCountOfMessage("Unable to retrieve the mu."), 1);
}

// The refused types must leave the document as it was, so the type has to be checked before a set
// is made. The log is not cleared between cases, which is why the message count is 4 after the
// loop. Type 9 is then accepted and placed exactly at the point given, as there is no reference to
// align with.
TEST_F(ViewsCreationTest, ViewFrom3DPlaneAcceptsOnlyCalloutTypes) {
    const double o[3] = {0, 0, 0}, d1[3] = {1, 0, 0}, d2[3] = {0, 1, 0}, at[2] = {300, 300};
    for (int type : {0, 8, 11, 17}) {
        SCOPED_TRACE(type);
        const Snapshot before = Take();
        VekBaseUnknown_var view;
        EXPECT_EQ(Toolbox::CreateViewFrom3DPlane(sheetMox_.get(), o, d1, d2, type, at, IID_VekIView,
                                                 VekOut<VekBaseUnknown>(view)),
                  E_FAIL);
        EXPECT_FALSE(view);
        EXPECT_EQ(Take(), before);
    }
    EXPECT_EQ(LogCountOfMessage("Illegal view type."), 4);
    VekIView_var view;
    ASSERT_EQ(
        Toolbox::CreateViewFrom3DPlane(sheetMox_.get(), o, d1, d2, 9, at, IID_VekIView, VekOut<VekBaseUnknown>(view)),
        S_OK);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetViewType(), 9);
    EXPECT_EQ(At(view.get()), std::make_pair(300.0, 300.0));
}

// The first two calls pass the same vector for both directions, which spans no plane. That never
// matters, because the null pointer is refused first with E_UNEXPECTED. Three calls give three
// pointer messages in the log, and the snapshot shows that nothing was made on the way.
TEST_F(ViewsCreationTest, NullPointersAreRefusedBeforeAnythingIsRead) {
    const double o[3] = {0, 0, 0}, d[3] = {1, 0, 0}, at[2] = {0, 0};
    const Snapshot before = Take();
    VekBaseUnknown_var view;
    EXPECT_EQ(Toolbox::CreateViewFrom3DPlane(sheetMox_.get(), nullptr, d, d, 9, at, IID_VekIView,
                                             VekOut<VekBaseUnknown>(view)),
              E_UNEXPECTED);
    EXPECT_EQ(Toolbox::CreateViewFrom3DPlane(sheetMox_.get(), o, d, d, 9, nullptr, IID_VekIView,
                                             VekOut<VekBaseUnknown>(view)),
              E_UNEXPECTED);
    EXPECT_EQ(Toolbox::CreatePrimaryViewMox(sheetMox_.get(), nullptr, IID_VekIView, VekOut<VekBaseUnknown>(view)),
              E_UNEXPECTED);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 3);
}

TEST_F(ViewsCreationTest, NullPositionIsRefusedByEveryCreationBeforeASetIsMade) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    VekIDbiViewBox_var box;
    ASSERT_EQ(VekDbiViewBoxToolbox::CreateDbiViewBoxParam(VekOut<VekIDbiViewBox>(box)), S_OK);
    ASSERT_TRUE(box);
    // The box is filled from the sheet beforehand, so the null position is the argument under test
    // in the first case.
    ASSERT_EQ(box->InitFromSheet(sheetMox_.get()), S_OK);
    const VekIMoxView_var reference(primary);
    const VekMoxBasicCallout callout(90, 55, 110, 55, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                     VekMoxBasicCallout::CalloutTypeAuxiliary);
    // Pairs a name for the failure trace with one creation call. The lambdas capture the test's
    // locals by reference, which holds because they are run only inside this test body.
    struct Case {
        const char* what;
        std::function<HRESULT(VekBaseUnknown**)> create;
    };
    const Case cases[] = {
        {"primary in a box",
         [&](VekBaseUnknown** out) {
             return Toolbox::CreatePrimaryViewMox(sheetMox_.get(), box.get(), nullptr, IID_VekIView, out);
         }},
        {"related",
         [&](VekBaseUnknown** out) {
             return Toolbox::CreateRelatedViewMox(reference.get(), nullptr, 0, IID_VekIView, out);
         }},
        {"duplicate",
         [&](VekBaseUnknown** out) {
             return Toolbox::CreateViewMoxFromViewMox(reference.get(), sheetMox_.get(), nullptr, IID_VekIView, out);
         }},
        {"section",
         [&](VekBaseUnknown** out) {
             return Toolbox::CreateSectionViewMox(reference.get(), callout, Toolbox::SectionTypeSection, nullptr,
                                                  IID_VekIView, out);
         }},
        {"auxiliary",
         [&](VekBaseUnknown** out) {
             return Toolbox::CreateAuxiliaryViewMox(reference.get(), callout, nullptr, IID_VekIView, out);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        // The snapshot is taken anew for each case, after the log is cleared. A set created before
        // the position check would show up as a difference here even if no view was handed out.
        const Snapshot before = Take();
        VekBaseUnknown_var view;
        EXPECT_EQ(c.create(VekOut<VekBaseUnknown>(view)), E_UNEXPECTED);
        EXPECT_FALSE(view);
        EXPECT_EQ(Take(), before);
        EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    }
    // Only the primary made at the start is subscribed; none of the five refused calls reaches the
    // subscriber.
    EXPECT_EQ(view_standin::Subscriptions().size(), 1u);
}

// Checks how a callout drawn on the sheet becomes a plane in the reference view. The line runs
// from (90, 55) to (110, 55) while the primary stands at (100, 50) with scale 0.5. Taking off the
// position and dividing by the scale gives (-20, 10) to (20, 10), so the plane's origin is the
// middle, (0, 10, 0), and its second direction is the whole length, (40, 0, 0).
TEST_F(ViewsCreationTest, SectionViewFollowsItsCallout) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    const VekMoxBasicCallout callout(90, 55, 110, 55, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                     VekMoxBasicCallout::CalloutTypeAuxiliary);
    const double at[2] = {100, -100};
    VekIView_var section;
    ASSERT_EQ(Toolbox::CreateSectionViewMox(VekIMoxView_var(primary).get(), callout, Toolbox::SectionTypeSection, at,
                                            IID_VekIView, VekOut<VekBaseUnknown>(section)),
              S_OK);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetViewType(), 9);
    const VekMathPlane plane = PlaneOf(section.get());
    EXPECT_EQ(PlaneText(plane),
              PlaneText(VekMathPlane(VekMathPoint(0, 10, 0), VekMathVector(0, 0, -1), VekMathVector(40, 0, 0))));
    double angle = 0.0;
    ASSERT_EQ(MakeUpOf(section.get())->GetAngle(angle), S_OK);
    // The callout runs along +x, and angles are measured from the upward axis with clockwise
    // negative, so the make-up is turned by -90 degrees.
    EXPECT_NEAR(angle, -M_PI / 2, 1e-12);
    EXPECT_EQ(view_standin::Subscriptions().size(), 2u);

    // The same callout and position serve again, and only the section type differs: it selects
    // view type 10 instead of 9. The value 2 is then refused as unknown, and the snapshot shows
    // that this happens before a set or view is made.
    VekIView_var cut;
    ASSERT_EQ(Toolbox::CreateSectionViewMox(VekIMoxView_var(primary).get(), callout, Toolbox::SectionTypeSectionCut, at,
                                            IID_VekIView, VekOut<VekBaseUnknown>(cut)),
              S_OK);
    EXPECT_EQ(cut->GetViewType(), 10);
    const Snapshot before = Take();
    VekBaseUnknown_var refused;
    EXPECT_EQ(Toolbox::CreateSectionViewMox(VekIMoxView_var(primary).get(), callout,
                                            static_cast<Toolbox::VekMoxSectionType>(2), at, IID_VekIView,
                                            VekOut<VekBaseUnknown>(refused)),
              E_FAIL);
    EXPECT_EQ(LogCountOfMessage("Unknown section type."), 1);
    EXPECT_EQ(Take(), before);
}

// The copy takes its type and plane from the source view but its scale from the target sheet: the
// source is at 0.5, the other sheet at 2.0, and the copy must report 2.0. The copy must also
// belong to the other sheet, not to the one its source is on.
TEST_F(ViewsCreationTest, DuplicateOnAnotherSheetTakesThatSheetsScale) {
    VekIView_var primary = MakePrimary();
    VekISheet_var other = MakeSheet();
    ASSERT_TRUE(primary && other);
    ASSERT_EQ(other->SetScale(2.0), S_OK);
    const double at[2] = {10, 10};
    VekIView_var copy;
    ASSERT_EQ(Toolbox::CreateViewMoxFromViewMox(VekIMoxView_var(primary).get(), VekIMoxSheet_var(other).get(), at,
                                                IID_VekIView, VekOut<VekBaseUnknown>(copy)),
              S_OK);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetViewType(), primary->GetViewType());
    EXPECT_EQ(PlaneText(PlaneOf(copy.get())), PlaneText(PlaneOf(primary.get())));
    EXPECT_DOUBLE_EQ(ScaleOf(copy.get()), 2.0);
    EXPECT_EQ(copy->GetSheet()->GetImpl(), other->GetImpl());
}

// Both bounds are inclusive: a sheet scale equal to either is handed to the view unchanged. They
// are read from the tolerance table, entries 6 and 7, so the test follows the table if its values
// change.
TEST_F(ViewsCreationTest, SheetScaleAtTheBoundsIsTakenAndOutsideIsLoggedOnly) {
    double lower = 0.0, upper = 0.0;
    ASSERT_EQ(GetDrwTolerance(6, lower), S_OK);
    ASSERT_EQ(GetDrwTolerance(7, upper), S_OK);
    for (double scale : {lower, upper}) {
        ASSERT_EQ(sheet_->SetScale(scale), S_OK);
        VekIView_var view = MakePrimary();
        ASSERT_TRUE(view);
        EXPECT_DOUBLE_EQ(ScaleOf(view.get()), scale);
    }
    EXPECT_EQ(LogCountOfMessage("invalid Sheet Scale"), 0);
}

TEST_F(ViewsCreationTest, SheetScaleJustOutsideTheBoundsLeavesTheViewScale) {
    double lower = 0.0, upper = 0.0;
    ASSERT_EQ(GetDrwTolerance(6, lower), S_OK);
    ASSERT_EQ(GetDrwTolerance(7, upper), S_OK);
    // The scale a view has on a sheet of scale 1 is taken as the one it keeps when the sheet's
    // scale is not applied. The lambda returns a value, so only EXPECT can be used inside it.
    const double unscaled = [&] {
        EXPECT_EQ(sheet_->SetScale(1.0), S_OK);
        return ScaleOf(MakePrimary().get());
    }();
    // std::nextafter gives the closest double on the far side of each bound, the smallest step
    // that must be rejected. Its second argument is only a direction, downwards for the lower
    // bound and upwards for the upper one.
    for (double scale : {std::nextafter(lower, 0.0), std::nextafter(upper, 2.0 * upper)}) {
        SCOPED_TRACE(scale);
        // The sheet refuses such a scale itself; a document written elsewhere may still hold one.
        ASSERT_EQ(VekSpecAttrByName::SetDouble(sheet_.get(), "SheetScale", scale), S_OK);
        ASSERT_EQ(sheet_->GetScale(), scale);
        ClearLog();
        VekIView_var view = MakePrimary();
        ASSERT_TRUE(view);
        EXPECT_DOUBLE_EQ(ScaleOf(view.get()), unscaled);
        // An unusable scale does not fail the creation, since MakePrimary still expects S_OK. The
        // view is made with its own scale and the problem is told only by three log messages, one
        // of each.
        EXPECT_EQ(LogCountOfMessage("invalid Sheet Scale"), 1);
        EXPECT_EQ(LogCountOfMessage("FAILED"), 1);
        EXPECT_EQ(LogCountOfMessage("Unable to adjust view scale"), 1);
    }
}

// Asking for an interface the view does not have makes the creation fail late, after a set already
// exists. The snapshot then shows that the set and its view are both removed again, so a failed
// call leaves no empty set on the sheet.
TEST_F(ViewsCreationTest, SetMadeForAViewThatCouldNotBeHandedOutIsDeleted) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    const double o[3] = {0, 0, 0}, d1[3] = {1, 0, 0}, d2[3] = {0, 1, 0}, at[2] = {10, 10};
    // Views do not answer a set's interface, so the set makes its view and has to take it back.
    const VekIID& wrong = IID_VekIViewSetMox;
    struct Case {
        const char* what;
        std::function<HRESULT(VekBaseUnknown**)> create;
        const char* message;
    };
    const Case cases[] = {
        {"primary",
         [&](VekBaseUnknown** out) { return Toolbox::CreatePrimaryViewMox(sheetMox_.get(), at, wrong, out); },
         "Unable to create a Primary View."},
        {"from a plane",
         [&](VekBaseUnknown** out) {
             return Toolbox::CreateViewFrom3DPlane(sheetMox_.get(), o, d1, d2, 9, at, wrong, out);
         },
         "Unable to create a View from 3D."},
        {"duplicate",
         [&](VekBaseUnknown** out) {
             return Toolbox::CreateViewMoxFromViewMox(VekIMoxView_var(primary).get(), sheetMox_.get(), at, wrong, out);
         },
         "Unable to duplicate the view properties."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        const Snapshot before = Take();
        VekBaseUnknown_var view;
        EXPECT_EQ(c.create(VekOut<VekBaseUnknown>(view)), E_FAIL);
        EXPECT_FALSE(view);
        EXPECT_EQ(Take(), before);
        // Each entry point logs its own message, so the text identifies which creation failed. The
        // log is cleared per case to keep the count at 1.
        EXPECT_EQ(LogCountOfMessage(c.message), 1);
    }
    // The single subscription belongs to the primary made first. A view that was taken back must
    // never have been subscribed.
    EXPECT_EQ(view_standin::Subscriptions().size(), 1u);
}

// The profile view is made first and then attached to its holder. When the holder cannot take it,
// it has to be deleted again, otherwise it would stay in the document without an owner; the
// unchanged snapshot proves that. A null holder simply gives a null result.
TEST_F(ViewsCreationTest, ProfileViewIsHeldByTheViewOrLeavesNothingBehind) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    const Snapshot before = Take();
    // A sheet has no "AssocManager" to hold the profile view.
    EXPECT_FALSE(Toolbox::InstantiateProfileViewComponent(VekISpecObject_var(sheet_).get()));
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(Toolbox::InstantiateProfileViewComponent(nullptr));

    const VekISpecObject_var profile = Toolbox::InstantiateProfileViewComponent(VekISpecObject_var(primary).get());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->GetType(), "ProfileView");
    // The view must hold the very object that was returned, not a copy of it, so a caller may keep
    // working on the returned handle.
    const VekBaseUnknown_var held = VekSpecAttrByName::GetFeature(primary.get(), "AssocManager");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetImpl(), profile->GetImpl());
}

// Having no profile view is a normal state for the update, not a failure: it answers S_OK, logs
// nothing and leaves both document and plane alone, so it can be called on a view without checking
// first.
TEST_F(ViewsCreationTest, PlaneSupportUpdateOfAViewNoProfileDefinesChangesNothing) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    VekIMox3DPlaneSupportUpdate_var update(primary);
    ASSERT_TRUE(update);
    const Snapshot before = Take();
    const VekMathPlane plane = PlaneOf(primary.get());
    ClearLog();
    EXPECT_EQ(update->Update3DPlaneSupport(), S_OK);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(PlaneText(PlaneOf(primary.get())), PlaneText(plane));
    EXPECT_EQ(LogSize(), 0);
}

// The error code alone does not tell whether a view exists: here the call answers E_UNEXPECTED and
// still hands out the view, already placed at (100, 50). A caller that drops the output on failure
// would lose track of it. The toolbox is called directly because MakePrimary expects S_OK.
TEST_F(ViewsCreationTest, FailedSubscriptionKeepsThePlacedView) {
    view_standin::FailSubscriptions(true);
    const double at[2] = {100, 50};
    VekIView_var view;
    EXPECT_EQ(Toolbox::CreatePrimaryViewMox(sheetMox_.get(), at, IID_VekIView, VekOut<VekBaseUnknown>(view)),
              E_UNEXPECTED);
    ASSERT_TRUE(view);
    EXPECT_EQ(At(view.get()), std::make_pair(100.0, 50.0));
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 2);
}

// The snapshot is taken before the step is opened, so it describes the state the undo must reach.
// The set, the view and its make-up all have to be recorded in that one step. The handle outlives
// the undo, but the object behind it then reports itself as null.
TEST_F(ViewsCreationTest, OneUndoTakesACreationBack) {
    const Snapshot before = Take();
    ASSERT_EQ(Open("create a primary view"), S_OK);
    VekIView_var view = MakePrimary();
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_TRUE(view);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(view->IsNull());
}

TEST_F(ViewsCreationTest, MovedReferenceAndReappliedLinkPutTheRelatedViewBackOnItsLine) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    VekIView_var related = MakeRelated(primary.get());
    ASSERT_TRUE(related);
    VekBaseUnknown_var reference;
    ASSERT_EQ(VekIDbiViewPositioningLink_var(related)->GetReferenceView(reference), S_OK);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetImpl(), primary->GetImpl());

    // The move and the realignment belong to one step, so a single undo restores both views. With
    // the primary at x = 150 and side 0, the related view takes that x and keeps its own y, ending
    // at (150, 200).
    ASSERT_EQ(Open("move"), S_OK);
    ASSERT_EQ(MakeUpOf(primary.get())->SetAxisData(150.0, 50.0), S_OK);
    ASSERT_EQ(VekIADrawingView_var(related)->ApplyReferenceView(), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(At(related.get()), std::make_pair(150.0, 200.0));
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(At(primary.get()), std::make_pair(100.0, 50.0));
    EXPECT_EQ(At(related.get()), std::make_pair(100.0, 200.0));
}

// Types 1, 2, 4, 6 and 8 accept mode 0 alone, types 9 and 10 accept modes 1 and 2 but not 0, and
// the other listed types accept none. The values -1 and 3 just outside the range are refused for
// every type. One adapter serves all cases, so it must read the type at each call rather than
// remember it.
TEST_F(ViewsCreationTest, LinkModesFollowTheViewType) {
    VekIView_var view = MakePrimary();
    ASSERT_TRUE(view);
    VekExtILinkPositionAdapter* link = VekExtILinkPositionAdapter::FromUnknown(view.get());
    ASSERT_NE(link, nullptr);
    struct Case {
        int type;
        bool mode0, mode1, mode2;
    };
    const Case cases[] = {{0, false, false, false},  {1, true, false, false},   {2, true, false, false},
                          {4, true, false, false},   {6, true, false, false},   {7, false, false, false},
                          {8, true, false, false},   {9, false, true, true},    {10, false, true, true},
                          {11, false, false, false}, {13, false, false, false}, {16, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A placed view keeps its type through its own interface, so the attribute is written directly.
        ASSERT_EQ(VekSpecAttrByName::SetInt(view.get(), "ViewType", c.type), S_OK);
        ASSERT_EQ(view->GetViewType(), c.type);
        EXPECT_EQ(link->IsPositionLinkModeAllowed(0), c.mode0);
        EXPECT_EQ(link->IsPositionLinkModeAllowed(1), c.mode1);
        EXPECT_EQ(link->IsPositionLinkModeAllowed(2), c.mode2);
        EXPECT_FALSE(link->IsPositionLinkModeAllowed(-1));
        EXPECT_FALSE(link->IsPositionLinkModeAllowed(3));
    }
}

// Counterclockwise is positive: (-1, 0) gives +90 degrees, (1, 0) gives -90, and (1, 1) gives -45.
// The length plays no part, as (0, 1) and (0, 5) both give 0. Straight down may come out as plus
// or minus pi, so only the absolute value is compared.
TEST_F(ViewsCreationTest, DirectionAngleIsMeasuredFromTheUpwardAxisInRadians) {
    VekIView_var view = MakePrimary();
    ASSERT_TRUE(view);
    VekExtILinkPositionAdapter* link = VekExtILinkPositionAdapter::FromUnknown(view.get());
    ASSERT_NE(link, nullptr);
    struct Case {
        double x, y, angle;
    };
    const Case cases[] = {{0, 1, 0.0}, {0, 5, 0.0}, {1, 0, -M_PI / 2}, {-1, 0, M_PI / 2}, {1, 1, -M_PI / 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_NEAR(link->GetDirectionAngle(VekMathVector2D(c.x, c.y)), c.angle, 1e-12);
    }
    EXPECT_NEAR(std::fabs(link->GetDirectionAngle(VekMathVector2D(0, -1))), M_PI, 1e-12);
}

// Three inputs are told apart: a section gives its first sub-view, an ordinary view gives itself,
// and null gives null. A section without sub-views also gives null but logs one failed check.
TEST_F(ViewsCreationTest, LinkableViewOfASectionIsItsFirstSubView) {
    section_double::Register();
    VekIView_var view = MakePrimary();
    ASSERT_TRUE(view);
    VekExtILinkPositionAdapter* link = VekExtILinkPositionAdapter::FromUnknown(view.get());
    ASSERT_NE(link, nullptr);
    // Layout views stand for the sub-views, which must answer the layout's view interface to be linked with.
    const VekISpecObject_var full = section_double::MakeSection(sheet_.get(), "Full");
    const VekISpecObject_var first(MakePrimary(10, 10)), second(MakePrimary(20, 20));
    const VekISpecObject_var empty = section_double::MakeSection(sheet_.get(), "Empty");
    ASSERT_TRUE(full && first && second && empty);
    // The order of these two calls decides the result, since the view appended first is the one
    // expected back.
    ASSERT_EQ(VekSpecAttrByName::Append(full.get(), "ViewsInSet", first.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::Append(full.get(), "ViewsInSet", second.get()), S_OK);

    VekIMoxView_var linked = link->GetLinkableView(VekBaseUnknown_var(full));
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->GetImpl(), first->GetImpl());
    linked = link->GetLinkableView(VekBaseUnknown_var(view));
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->GetImpl(), view->GetImpl());
    ClearLog();
    EXPECT_FALSE(link->GetLinkableView(VekBaseUnknown_var(empty)));
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_FALSE(link->GetLinkableView(VekBaseUnknown_var()));

    // A view no profile defines carries no section profile and no callout line.
    EXPECT_EQ(link->HasSectionProfile(), 0);
    EXPECT_EQ(link->GetSectionProfile(), nullptr);
    VekMathPoint2D a(7, 8), b(9, 10);
    VekMathPlane plane;
    // S_OK does not mean the points were filled in. With no profile the call succeeds and leaves
    // them as they were, which the start values 7 and 10 make visible, so a caller has to ask
    // HasSectionProfile first.
    EXPECT_EQ(link->GetCalloutGeometry(a, b, plane), S_OK);
    EXPECT_EQ(a.GetX(), 7.0);
    EXPECT_EQ(b.GetY(), 10.0);
}

TEST_F(ViewsCreationTest, IsolatingAViewCutsOnlyTheGivenImportedElements) {
    VekIView_var view = MakePrimary();
    ASSERT_TRUE(view);
    VekI2DElementFactory_var elements(view);
    ASSERT_TRUE(elements);
    VekISpecObject* raw = nullptr;
    ASSERT_EQ(elements->CreateImportSet(VekUseEdgeKind::Projected, nullptr, &raw), S_OK);
    // The same raw pointer receives the set and both lines in turn, so each result is adopted into
    // its own handle before the next call overwrites it.
    const auto set = VekISpecObject_var::Adopt(raw);
    ASSERT_EQ(elements->CreateImportedLine(set.get(), view.get(), 0, 0, 1, 0, &raw), S_OK);
    const auto cut = VekISpecObject_var::Adopt(raw);
    ASSERT_EQ(elements->CreateImportedLine(set.get(), view.get(), 0, 1, 1, 1, &raw), S_OK);
    const auto kept = VekISpecObject_var::Adopt(raw);
    VekIIsolate_var isolate(view);
    ASSERT_TRUE(isolate);
    VekListValVekBaseUnknown_var toIsolate;
    // The element is passed by its implementation object rather than its interface pointer. The
    // second line belongs to the same import set and is left out of the list, which shows that
    // isolation works on single elements and not on the whole set.
    toIsolate.Append(VekBaseUnknown_var(cut->GetImpl()));
    ASSERT_EQ(isolate->Isolate(toIsolate), S_OK);
    EXPECT_TRUE(VekI2DImportedGeometry_var(cut)->IsIsolated());
    EXPECT_FALSE(VekI2DImportedGeometry_var(kept)->IsIsolated());
}

// A refused mode must be rejected before anything is written: reference, mode and position are all
// read back and must be those of the first link. Removing the alignment afterwards clears only the
// aligned flag, while the reference view and mode 0 stay.
TEST_F(ViewsCreationTest, RefusedLinkModeChangesNothingAndUnaligningKeepsTheLink) {
    VekIView_var primary = MakePrimary();
    ASSERT_TRUE(primary);
    VekIView_var related = MakeRelated(primary.get());
    ASSERT_TRUE(related);
    VekIDbiViewPositioningLink_var link(related);
    ASSERT_TRUE(link);
    // The start value is none of the modes expected below, so a call that answers S_OK without
    // writing its output would be noticed.
    int mode = -2;
    ASSERT_EQ(link->GetPositionLinkMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
    bool aligned = false;
    ASSERT_EQ(link->IsAlignedWithReferenceView(aligned), S_OK);
    EXPECT_TRUE(aligned);

    VekIView_var other = MakePrimary(300, 300);
    ASSERT_TRUE(other);
    ClearLog();
    // A projection view links by position only.
    EXPECT_EQ(link->SetReferenceView(other.get(), 1), E_INVALIDARG);
    EXPECT_EQ(LogCountOfMessage("Position link mode not allowed"), 1);
    VekBaseUnknown_var reference;
    ASSERT_EQ(link->GetReferenceView(reference), S_OK);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetImpl(), primary->GetImpl());
    ASSERT_EQ(link->GetPositionLinkMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(At(related.get()), std::make_pair(100.0, 200.0));

    ASSERT_EQ(link->UnAlignedWithReferenceView(), S_OK);
    ASSERT_EQ(link->IsAlignedWithReferenceView(aligned), S_OK);
    EXPECT_FALSE(aligned);
    ASSERT_EQ(link->GetReferenceView(reference), S_OK);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetImpl(), primary->GetImpl());
    ASSERT_EQ(link->GetPositionLinkMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
}

// An auxiliary view made with an association parameter, as the section subsystem rebuilds one: the reference view
// P, a callout across it, a parameter holding a profile of two points.
class AuxiliaryViewTest : public ViewsCreationTest {
protected:
    // The primary is made before the journals, records and log are cleared, so its own creation
    // does not appear in what the tests compare. The parameter's profile is one segment from (-10,
    // 5) to (10, 5) in the XY plane.
    void SetUp() override {
        ViewsCreationTest::SetUp();
        primary_ = MakePrimary();
        ASSERT_TRUE(primary_);
        parameter_ = view_standin::MakeParameter(
            VekMoxSectionProfile(VekMathPlane(VekMathPoint(0, 0, 0), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0)),
                                 {VekMathPoint2D(-10, 5), VekMathPoint2D(10, 5)}, {1}));
        ASSERT_TRUE(parameter_);
        view_standin::Journal().clear();
        view_standin::Subscriptions().clear();
        ClearRecords();
        ClearLog();
    }
    // Uses the overload that takes a parameter instead of a position. The return code is passed on
    // without a check, because some tests expect a failure. On failure the raw pointer is expected
    // to stay null, which leaves the caller's view empty.
    HRESULT MakeAuxiliary(VekIView_var& view) {
        const VekMoxBasicCallout callout(90, 55, 110, 55, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                         VekMoxBasicCallout::CalloutTypeSection);
        VekIView* raw = nullptr;
        const HRESULT rc = Toolbox::CreateAuxiliaryViewMox(VekIMoxView_var(primary_).get(), callout,
                                                           VekIMoxSectionAssocParameter_var(parameter_).get(), &raw);
        view = VekIView_var::Adopt(raw);
        return rc;
    }
    // Reads the attribute through which a view holds its profile view. Tests use it to reach an
    // object that the creation call does not return.
    static VekISpecObject_var ProfileViewOf(VekBaseUnknown* view) {
        return VekISpecObject_var(VekSpecAttrByName::GetFeature(view, "AssocManager"));
    }
    // Collects the origin and the two directions as nine numbers. They start as NAN, and since NAN
    // differs even from itself, two sketches that both failed to answer do not compare as equal.
    static std::vector<double> AxisOf(VekBaseUnknown* sketch) {
        std::vector<double> axis(9, NAN);
        VekISketch_var s(sketch);
        if (s) (void)s->GetAxisData(axis.data(), axis.data() + 3, axis.data() + 6);
        return axis;
    }
    // A line drawn in the profile view.
    static void Draw(VekBaseUnknown* profileView, double x1, double y1, double x2, double y2) {
        // A fatal failure leaves only this helper, and the calling test carries on, so later
        // checks in that test may fail as a consequence.
        VekI2DElementFactory_var elements(profileView);
        ASSERT_TRUE(elements);
        VekISpecObject_var line;
        ASSERT_EQ(elements->CreateLine(x1, y1, x2, y2, VekOut<VekISpecObject>(line)), S_OK);
    }

    VekIView_var primary_;
    VekBaseUnknown_var parameter_;
};

TEST_F(AuxiliaryViewTest, ParameterGivesTheViewAFollowingProfileViewAndSynchronisesIt) {
    VekIView_var view;
    ASSERT_EQ(MakeAuxiliary(view), S_OK);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetViewType(), 7);
    const VekISpecObject_var profileView = ProfileViewOf(view.get());
    ASSERT_TRUE(profileView);
    EXPECT_EQ(profileView->GetType(), "ProfileView");
    const VekBaseUnknown_var followed = VekSpecAttrByName::GetLink(profileView.get(), "AssocView");
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->GetImpl(), primary_->GetImpl());
    // Following the reference includes sharing its axis system, so points drawn in the profile
    // view use the same coordinates as the reference view.
    EXPECT_EQ(AxisOf(profileView.get()), AxisOf(primary_.get()));
    // No position is given: the make-up stays where the set put it, turned along the callout.
    EXPECT_EQ(At(view.get()), std::make_pair(0.0, 0.0));
    double angle = 0.0;
    ASSERT_EQ(MakeUpOf(view.get())->GetAngle(angle), S_OK);
    EXPECT_NEAR(angle, -M_PI / 2, 1e-12);
    EXPECT_DOUBLE_EQ(ScaleOf(view.get()), 0.5);

    // The parameter's profile defines the view, then the view is rebuilt from its profile view; the reference's
    // display is reconnected, and both the profile view and the view are subscribed.
    const std::string name = VekISpecObject_var(view)->GetDisplayName().ConvertToChar();
    const std::string profile = profileView->GetDisplayName().ConvertToChar();
    const std::vector<std::string> expected = {"Initialize modifiable from the parameter of 2 points",
                                               "Apply modifiable to " + name,
                                               "ProfileStep from the parameter on " + name,
                                               "UpdateAssocManager " + profile,
                                               "Initialize auxiliary from " + profile,
                                               "Apply auxiliary to " + name,
                                               "ProfileStep from " + profile + " on " + name,
                                               "Subscribe " + profile,
                                               "Subscribe " + name};
    // The whole journal is compared, so an extra, missing or reordered call fails the test. The
    // order matters: the view needs a plane from the parameter before the profile view can refresh
    // and rebuild it, and the profile view is subscribed before the view that depends on it.
    EXPECT_EQ(view_standin::Journal(), expected);
    EXPECT_EQ(Events("Protected"),
              std::vector<std::string>{"VisuConnections " +
                                       std::string(VekISpecObject_var(primary_)->GetDisplayName().ConvertToChar())});
    EXPECT_EQ(LogSize(), 0);
    // The plane definition interface is answered only by the view that has a profile view, so
    // asking for it is also a way to tell the two kinds apart.
    EXPECT_TRUE(VekI3DPlaneDefinition_var(view));
    EXPECT_FALSE(VekI3DPlaneDefinition_var(primary_));
}

// Synchronisation comes after the view is made, and its failure is not passed on: the call answers
// S_OK, the profile view is held and the view is still subscribed last. Each step is made to fail
// in turn, and its switch is turned off at the end so that the next case meets one failure only.
TEST_F(AuxiliaryViewTest, ViewWhoseSynchronisationFailsIsStillReturned) {
    for (const char* failing : {"InitializeSectionUpdateOperation", "ApplyUpdateOperation", "UpdateAssocManager"}) {
        SCOPED_TRACE(failing);
        view_standin::Fail(failing);
        ClearLog();
        VekIView_var view;
        EXPECT_EQ(MakeAuxiliary(view), S_OK);
        ASSERT_TRUE(view);
        ASSERT_TRUE(ProfileViewOf(view.get()));
        EXPECT_EQ(view_standin::Subscriptions().back(), VekISpecObject_var(view)->GetDisplayName().ConvertToChar());
        view_standin::Fail(failing, false);
    }
}

TEST_F(AuxiliaryViewTest, FailedSubscriptionOfTheProfileViewAnswersUnexpectedWithTheViewLeftMade) {
    // A successful creation first measures how many members one auxiliary view adds. The failing
    // creation must add the same number, which shows that it leaves a complete view behind without
    // this test having to know the figure.
    std::size_t members = MemberTypes().size();
    VekIView_var made;
    ASSERT_EQ(MakeAuxiliary(made), S_OK);
    const std::size_t added = MemberTypes().size() - members;
    view_standin::FailSubscriptions(true);
    members = MemberTypes().size();
    ClearLog();
    VekIView_var view;
    EXPECT_EQ(MakeAuxiliary(view), E_UNEXPECTED);
    // Unlike the primary view with a failed subscription, no view is handed out here although it
    // exists. The profile view is subscribed first, and its failure ends the call with one logged
    // check.
    EXPECT_FALSE(view);
    // Creations never roll back: the view, its make-up and its profile view stay.
    EXPECT_EQ(MemberTypes().size(), members + added);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
}

TEST_F(AuxiliaryViewTest, PlaneSupportUpdateRebuildsTheViewFromItsProfileView) {
    VekIView_var view;
    ASSERT_EQ(MakeAuxiliary(view), S_OK);
    const std::string name = VekISpecObject_var(view)->GetDisplayName().ConvertToChar();
    const std::string profile = ProfileViewOf(view.get())->GetDisplayName().ConvertToChar();
    VekIMox3DPlaneSupportUpdate_var update(view);
    ASSERT_TRUE(update);
    // Names the step made to fail, the answer expected, the calls that must have been reached by
    // then and the number of failed checks logged. The list of calls shows where the update stops.
    struct Case {
        const char* failing;
        HRESULT answer;
        std::vector<std::string> calls;
        int checks;
    };
    const Case cases[] = {
        {"",
         S_OK,
         {"UpdateAssocManager " + profile, "Initialize auxiliary from " + profile, "Apply auxiliary to " + name,
          "ProfileStep from " + profile + " on " + name},
         0},
        // A manager that cannot refresh itself stops the update before the view is touched.
        {"UpdateAssocManager", E_FAIL, {"UpdateAssocManager " + profile}, 0},
        {"InitializeSectionUpdateOperation",
         E_UNEXPECTED,
         {"UpdateAssocManager " + profile, "Initialize auxiliary from " + profile},
         1},
        {"ProfileStep",
         E_UNEXPECTED,
         {"UpdateAssocManager " + profile, "Initialize auxiliary from " + profile, "Apply auxiliary to " + name,
          "ProfileStep from " + profile + " on " + name},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        view_standin::Journal().clear();
        view_standin::Fail(c.failing);
        ClearLog();
        // One update object runs all the cases, so a failed run must not keep the next one from
        // starting again at the first step. The two kinds of failure differ: a profile view that
        // cannot refresh gives E_FAIL and logs no check, while a failing section step gives
        // E_UNEXPECTED with one or two.
        EXPECT_EQ(update->Update3DPlaneSupport(), c.answer);
        EXPECT_EQ(view_standin::Journal(), c.calls);
        EXPECT_EQ(LogCount("BOOL IS FALSE", ""), c.checks);
        view_standin::Fail(c.failing, false);
    }
}

TEST_F(AuxiliaryViewTest, IsolatingTheViewStopsItsProfileViewFollowingTheReference) {
    VekIView_var view;
    ASSERT_EQ(MakeAuxiliary(view), S_OK);
    const VekISpecObject_var profileView = ProfileViewOf(view.get());
    VekIIsolate_var isolate(view);
    ASSERT_TRUE(isolate);
    view_standin::Journal().clear();
    ASSERT_EQ(Open("isolate"), S_OK);
    // The list of elements is empty, so what changes comes from isolating the view itself: its
    // profile view is cut from the reference it follows.
    ASSERT_EQ(isolate->Isolate(VekListValVekBaseUnknown_var()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_FALSE(VekIMoxSyncProfileView_var(profileView)->GetAssocView());
    EXPECT_EQ(
        view_standin::Journal(),
        std::vector<std::string>{"RemoveAssocView " + std::string(profileView->GetDisplayName().ConvertToChar())});

    // A profile view that follows nothing is left alone; so is a view no profile view defines.
    view_standin::Journal().clear();
    EXPECT_EQ(isolate->Isolate(VekListValVekBaseUnknown_var()), S_OK);
    EXPECT_EQ(VekIIsolate_var(primary_)->Isolate(VekListValVekBaseUnknown_var()), S_OK);
    EXPECT_TRUE(view_standin::Journal().empty());
    EXPECT_EQ(LogSize(), 0);

    // The two calls just above ran outside an opened step and changed nothing, so this undo takes
    // back the step named "isolate" and the profile view follows the primary again.
    ASSERT_EQ(Undo(), S_OK);
    const VekIView_var followed = VekIMoxSyncProfileView_var(profileView)->GetAssocView();
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->GetImpl(), primary_->GetImpl());
}

TEST_F(AuxiliaryViewTest, CalloutGeometryIsTheProfileViewsFirstTwoPoints) {
    VekIView_var view;
    ASSERT_EQ(MakeAuxiliary(view), S_OK);
    const VekISpecObject_var profileView = ProfileViewOf(view.get());
    VekExtILinkPositionAdapter* link = VekExtILinkPositionAdapter::FromUnknown(view.get());
    ASSERT_NE(link, nullptr);
    VekMathPoint2D a(7, 8), b(9, 10);
    VekMathPlane plane;
    // No point yet, then one: no callout line.
    EXPECT_EQ(link->HasSectionProfile(), 1);
    EXPECT_EQ(link->GetCalloutGeometry(a, b, plane), E_FAIL);
    VekI2DElementFactory_var elements(profileView);
    VekISpecObject_var point;
    ASSERT_EQ(elements->CreatePoint(-5, 2, VekOut<VekISpecObject>(point)), S_OK);
    EXPECT_EQ(link->GetCalloutGeometry(a, b, plane), E_FAIL);
    EXPECT_EQ(a.GetX(), 7.0);
    EXPECT_EQ(b.GetX(), 9.0);
    // The line starts where the single point already lies, at (-5, 2). The expected results count
    // two points, not three, so the callout runs from (-5, 2) to (15, 2) rather than between two
    // coinciding points.
    Draw(profileView.get(), -5, 2, 15, 2);
    ASSERT_EQ(link->GetCalloutGeometry(a, b, plane), S_OK);
    EXPECT_EQ(std::make_pair(a.GetX(), a.GetY()), std::make_pair(-5.0, 2.0));
    EXPECT_EQ(std::make_pair(b.GetX(), b.GetY()), std::make_pair(15.0, 2.0));
    // The plane returned is that of the reference view the profile view follows, because the
    // callout is drawn there and not in the auxiliary view itself.
    EXPECT_EQ(PlaneText(plane), PlaneText(PlaneOf(primary_.get())));
    // The profile is handed over as a raw pointer that the caller has to delete, so it is taken
    // into a unique_ptr at once.
    std::unique_ptr<VekMoxSectionProfile> profile(link->GetSectionProfile());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Get2DProfileCount(), 2);
    EXPECT_EQ(LogSize(), 0);
}

// A sub-view belongs to a section, and the section has to make the new view, not the set. The
// single journal entry proves that path, and the absence of "Illegal call" in the log shows the
// set was not tried first. Placing, linking, turning, scaling and subscribing are still expected
// as for other callout views.
TEST_F(ViewsCreationTest, SubViewAsCalloutReferenceHasItsSectionMakeTheView) {
    const section_double::SectionWithSubViews section = section_double::MakeSectionWithSubViews(sheet_.get(), "Cut", 2);
    ASSERT_EQ(section.subViews.size(), 2u);
    // This is a standard vector, counted from zero, so [1] is the second sub-view, the one the
    // journal calls Cut.2.
    const VekISpecObject_var& subView = section.subViews[1];
    ASSERT_TRUE(subView);
    // The sub-view also tells a set, by refusing: its section is asked first.
    ASSERT_TRUE(VekIMoxViewInSet_var(subView));
    const VekIMoxView_var reference(subView);
    ASSERT_TRUE(reference);
    section_double::Journal().clear();
    view_standin::Subscriptions().clear();
    ClearLog();
    const VekMoxBasicCallout callout(0, 0, 10, 0, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                     VekMoxBasicCallout::CalloutTypeAuxiliary);
    const double at[2] = {60, 70};
    VekIView_var view;
    ASSERT_EQ(Toolbox::CreateSectionViewMox(reference.get(), callout, Toolbox::SectionTypeSection, at, IID_VekIView,
                                            VekOut<VekBaseUnknown>(view)),
              S_OK);
    ASSERT_TRUE(view);
    EXPECT_EQ(section_double::Journal(), std::vector<std::string>{"AddCalloutView Cut from Cut.2"});
    EXPECT_EQ(view->GetViewType(), 9);
    // Placed, then aligned with the sub-view it was made from, which leaves it on the line it stands on.
    EXPECT_NEAR(At(view.get()).first, 60.0, 1e-9);
    EXPECT_NEAR(At(view.get()).second, 70.0, 1e-9);
    VekBaseUnknown_var linked;
    ASSERT_EQ(VekIDbiViewPositioningLink_var(view)->GetReferenceView(linked), S_OK);
    ASSERT_TRUE(linked);
    // The link goes to the sub-view the callout was drawn on, not to its section, even though the
    // section made the view.
    EXPECT_EQ(linked->GetImpl(), subView->GetImpl());
    double angle = 0.0;
    ASSERT_EQ(MakeUpOf(view.get())->GetAngle(angle), S_OK);
    EXPECT_NEAR(angle, -M_PI / 2, 1e-12);
    EXPECT_DOUBLE_EQ(ScaleOf(view.get()), 0.5);
    EXPECT_EQ(view_standin::Subscriptions(),
              std::vector<std::string>{VekISpecObject_var(view)->GetDisplayName().ConvertToChar()});
    EXPECT_EQ(LogCountOfMessage("Illegal call"), 0);
    EXPECT_EQ(LogCountOfMessage("view type unknown"), 0);
}

}  // namespace
