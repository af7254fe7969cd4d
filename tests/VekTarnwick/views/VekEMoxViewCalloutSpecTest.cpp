// The callout drawing of layout views: which views have one, what the host draws (a profile's two points or
// the sketch plane), the text parameter, and the observables a callout listener joins.
#include <gtest/gtest.h>

#include <memory>

#include "VekBaseObject.h"
#include "VekEMoxViewCalloutSpec.h"
#include "VekIDrwCalloutSpec.h"
#include "VekISheetViewsObservable.h"
#include "VekISketch.h"
#include "VekITuvParm.h"
#include "VekIView.h"
#include "VekIViewPlaneObservable.h"
#include "VekIViewPlaneObserver.h"
#include "VekKnowledgeParts.h"
#include "VekSpecAttrByName.h"
#include "VekTestLayout.h"
#include "VekViewStandIns.h"

namespace {

// A callout listener of the host: follows a view's plane; when asked, the sheet's list cannot hold it (it gives a
// weak reference block only once).
class CalloutListener : public VekImplements<VekBaseObject, VekIViewPlaneObserver> {
public:
    // With the default the listener gives its weak block as often as it is asked, and both the
    // plane and the sheet can hold it.
    explicit CalloutListener(bool oneWeakBlock = false) : oneWeakBlock_(oneWeakBlock) {}
    int told = 0;
    void OnViewPlaneChanged(VekBaseUnknown*) override { ++told; }
    VekWeakBlock* GetWeakBlock() override {
        // The count is raised after the comparison: the first call sees 0 and goes on to the base
        // class, the second sees 1 and answers null. Without the flag the count is not touched.
        if (oneWeakBlock_ && given_++ > 0) return nullptr;
        return VekImplements::GetWeakBlock();
    }

protected:
    // Outside code can neither delete a listener nor put one on the stack. The tests create it
    // with new and hand it to VekVar::Adopt.
    ~CalloutListener() override = default;

private:
    bool oneWeakBlock_;
    int given_ = 0;
};

// Reads the sketch's axis back as a plane, taking the three arrays as origin, first direction and
// second direction in that order.
VekMathPlane SketchPlane(const VekISpecObject_var& view) {
    double o[3] = {};
    double u[3] = {};
    double v[3] = {};
    EXPECT_EQ(VekISketch_var(view)->GetAxisData(o, u, v), S_OK);
    return VekMathPlane(VekMathPoint(o[0], o[1], o[2]), VekMathVector(u[0], u[1], u[2]),
                        VekMathVector(v[0], v[1], v[2]));
}

bool SamePlane(const VekMathPlane& a, const VekMathPlane& b) {
    VekMathVector a1, a2, b1, b2;
    a.GetDirections(a1, a2);
    b.GetDirections(b1, b2);
    // The comparison is exact, with no tolerance: a callout has to carry the coordinates through
    // unchanged. Directions are compared in order, so a plane with its two directions swapped is a
    // different plane.
    return a.GetOrigin().DistanceTo(b.GetOrigin()) == 0.0 && a1.GetX() == b1.GetX() && a1.GetY() == b1.GetY() &&
           a1.GetZ() == b1.GetZ() && a2.GetX() == b2.GetX() && a2.GetY() == b2.GetY() && a2.GetZ() == b2.GetZ();
}

class CalloutSpecTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        view_standin::Register();
        view_standin::FailNothing();
    }
    // A failure switched on with Fail is not kept in the fixture, so it is cleared after each test
    // as well as before, and cannot reach tests that follow.
    void TearDown() override { view_standin::FailNothing(); }
    static VekMathPlane ProfilePlane() {
        return VekMathPlane(VekMathPoint(1.0, 2.0, 3.0), VekMathVector(0.0, 1.0, 0.0), VekMathVector(0.0, 0.0, 1.0));
    }
    // A type-7 view with a profile view and a profile of the given points.
    VekISpecObject_var AuxiliaryView(const std::vector<VekMathPoint2D>& points) {
        // The type alone gives no profile: a type-7 view is treated as having an auxiliary profile
        // only after GiveProfileView. Another test below places a bare type-7 view to show this.
        VekISpecObject_var view = PlaceView(7);
        EXPECT_TRUE(view_standin::GiveProfileView(view.get(), ProfilePlane(), points));
        return view;
    }
};

TEST_F(CalloutSpecTest, ThePreconditionAcceptsViewTypes7_9_10And16Only) {
    const struct {
        int type;
        int answer;
    } cases[] = {{7, 1}, {9, 1}, {10, 1}, {16, 1}, {0, 0}, {1, 0}, {8, 0}, {13, 0}, {17, 0}, {2, 0}, {15, 0}};
    // The creation toolbox knows the types up to 16: the type is written afterwards, as the host's typing does.
    for (const auto& c : cases) {
        // Each case starts from a fresh view of type 1, itself a refused type, so an accepted
        // answer must come from the type written next.
        VekISpecObject_var view = PlaceView(1);
        ASSERT_TRUE(view) << c.type;
        ASSERT_EQ(VekSpecAttrByName::SetInt(view.get(), "ViewType", c.type), S_OK);
        EXPECT_EQ(ViewMoxPreCondForVekIDrwCalloutSpec(view.get()), c.answer) << "type " << c.type;
        EXPECT_EQ(static_cast<bool>(VekIDrwCalloutSpec_var(view)), c.answer == 1) << "the entry follows it, " << c.type;
    }
    EXPECT_EQ(ViewMoxPreCondForVekIDrwCalloutSpec(nullptr), 0);
    // Checked before the sheet is tried: a null object is refused silently, while an object that
    // is not a view is refused with one log entry.
    EXPECT_EQ(LogSize(), 0u);
    EXPECT_EQ(ViewMoxPreCondForVekIDrwCalloutSpec(FirstSheet().get()), 0) << "a sheet is no view";
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

TEST_F(CalloutSpecTest, AProfileOfTwoPointsGivesAMultiPlaneDefinitionOfThatPlaneAndThosePoints) {
    VekIDrwCalloutSpec_var spec(AuxiliaryView({{1.0, 2.0}, {5.0, -3.0}}));
    ASSERT_TRUE(spec);
    EXPECT_TRUE(spec->IsCalloutAuthorized());
    CalloutDefinition* raw = nullptr;
    ASSERT_EQ(spec->GetCalloutDefinition(&raw), S_OK);
    // The definition belongs to the caller. It is given to a unique_ptr before the next ASSERT_,
    // which could otherwise return from the test and leak it.
    const std::unique_ptr<CalloutDefinition> definition(raw);
    ASSERT_EQ(definition->GetKind(), CalloutDefinition::Kind::MultiPlane);
    // The static_cast is valid only because the kind was asserted to be MultiPlane just before.
    const auto& multi = static_cast<const MultiPlaneCalloutDefinition&>(*definition);
    EXPECT_TRUE(SamePlane(multi.GetPlane(), ProfilePlane()));
    EXPECT_EQ(multi.GetPoints(), (std::vector<VekMathPoint2D>{{1.0, 2.0}, {5.0, -3.0}}));
}

TEST_F(CalloutSpecTest, AProfileOfOtherThanTwoPointsOrNoProfileGivesNoDefinition) {
    // A marker address that is only compared, never dereferenced. It shows that a failing call
    // leaves the caller's pointer as it was, neither cleared nor set.
    CalloutDefinition* const untouched = reinterpret_cast<CalloutDefinition*>(0x10);
    CalloutDefinition* raw = untouched;
    VekIDrwCalloutSpec_var three(AuxiliaryView({{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}));
    // Three points do not fit the two-point callout. The call fails and does not fall back to the
    // infinite plane used for views without a profile.
    EXPECT_EQ(three->GetCalloutDefinition(&raw), E_UNEXPECTED);
    EXPECT_EQ(raw, untouched);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);

    // A view that answers its auxiliary profile without a profile value.
    VekIDrwCalloutSpec_var noProfile(AuxiliaryView({{1.0, 2.0}, {5.0, -3.0}}));
    // The profile was given above and only reading it now fails, so the view still counts as
    // authorized although no definition can be made.
    view_standin::Fail("GetSectionProfile");
    EXPECT_TRUE(noProfile->IsCalloutAuthorized());
    EXPECT_EQ(noProfile->GetCalloutDefinition(&raw), E_UNEXPECTED);
    EXPECT_EQ(raw, untouched);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);

    EXPECT_EQ(noProfile->GetCalloutDefinition(nullptr), E_INVALIDARG);
}

TEST_F(CalloutSpecTest, AViewWithoutAuxiliaryProfileGetsAnInfinitePlaneOnItsSketchPlaneAndIsNotAuthorized) {
    // Type 7 is included because it falls back to the sketch plane just as type 9 does when it has
    // no auxiliary profile.
    for (const int type : {7, 9}) {
        VekISpecObject_var view = PlaceView(type, 30.0, 40.0);
        const double origin[3] = {1.0, -2.0, 4.0};
        const double first[3] = {0.0, 0.0, 1.0};
        const double second[3] = {1.0, 0.0, 0.0};
        ASSERT_EQ(VekISketch_var(view)->SetAxisData(origin, first, second), S_OK);
        VekIDrwCalloutSpec_var spec(view);
        ASSERT_TRUE(spec);
        // Authorization and definition are separate answers: the host still gets a plane to draw
        // from a view that is not authorized.
        EXPECT_FALSE(spec->IsCalloutAuthorized()) << type;
        CalloutDefinition* raw = nullptr;
        ASSERT_EQ(spec->GetCalloutDefinition(&raw), S_OK) << type;
        const std::unique_ptr<CalloutDefinition> definition(raw);
        EXPECT_EQ(definition->GetKind(), CalloutDefinition::Kind::InfinitePlane);
        EXPECT_TRUE(SamePlane(definition->GetPlane(), SketchPlane(view))) << type;
        // The check above compares two readings of the same view. This one ties the result to the
        // value 4.0 written in the test.
        EXPECT_EQ(definition->GetPlane().GetOrigin().GetZ(), 4.0);
    }
}

TEST_F(CalloutSpecTest, TheTextIsTheViewNamesIdentParameter) {
    VekISpecObject_var view = PlaceView(9);
    VekIDrwCalloutSpec_var spec(view);
    // The handle starts on the view, not on null, so that the check below can see the failing call
    // clear it.
    VekBaseUnknown_var text(view.get());
    EXPECT_EQ(spec->GetCalloutText(text), E_UNEXPECTED) << "a name without parts";
    EXPECT_FALSE(text) << "the out handle is cleared";
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);

    // Of the three texts given, only the middle one, "B", must come back, without the prefix
    // "Section ".
    ASSERT_EQ(VekKnowledgeParts::GiveViewNameParts(VekIView_var(view)->GetViewName().get(), "Section ", "B", ""), S_OK);
    ASSERT_EQ(spec->GetCalloutText(text), S_OK);
    VekUnicodeString value;
    ASSERT_EQ(VekITuvParm_var(text)->GetValue(value), S_OK);
    EXPECT_EQ(value.str(), "B");
}

TEST_F(CalloutSpecTest, AListenerJoinsThePlaneAndTheSheetAndLeavesBoth) {
    VekISpecObject_var view = PlaceView(9);
    VekIDrwCalloutSpec_var spec(view);
    VekVar<CalloutListener> listener = VekVar<CalloutListener>::Adopt(new CalloutListener);
    // The same pointer is used to join and to leave, so the observables are always asked about one
    // and the same object.
    VekBaseUnknown* asUnknown = static_cast<VekIViewPlaneObserver*>(listener.get());
    ASSERT_EQ(spec->AddCalloutListener(asUnknown), S_OK);
    const double origin[3] = {0.0, 0.0, 7.0};
    const double first[3] = {1.0, 0.0, 0.0};
    const double second[3] = {0.0, 1.0, 0.0};
    // Writing the sketch axis is what changes the view's plane, and the listener must hear of it
    // exactly once.
    ASSERT_EQ(VekISketch_var(view)->SetAxisData(origin, first, second), S_OK);
    EXPECT_EQ(listener->told, 1) << "the plane observable tells it";
    ASSERT_EQ(spec->RemoveCalloutListener(asUnknown), S_OK);
    // Removing a listener that is not registered answers S_FALSE, so these direct removals serve
    // as the test for membership.
    EXPECT_EQ(VekISheetViewsObservable_var(FirstSheet())->RemoveViewsListener(asUnknown), S_FALSE) << "left the sheet";
    EXPECT_EQ(VekIViewPlaneObservable_var(view)->RemoveObserver(asUnknown), S_FALSE) << "left the plane";

    // An observable answering S_FALSE fails the call: the listener was never on the sheet.
    ASSERT_EQ(VekIViewPlaneObservable_var(view)->AddObserver(asUnknown), S_OK);
    ClearLog();
    // The sheet is asked first and answers S_FALSE, which ends the call before the plane is asked.
    // The listener therefore stays on the plane and is removed by hand below.
    EXPECT_EQ(spec->RemoveCalloutListener(asUnknown), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(VekIViewPlaneObservable_var(view)->RemoveObserver(asUnknown), S_OK) << "the second removal never ran";
}

// A listener the sheet refuses after the plane accepted it is left registered with neither.
TEST_F(CalloutSpecTest, AListenerTheSheetRefusesLeavesThePlaneAgain) {
    VekISpecObject_var view = PlaceView(9);
    VekIDrwCalloutSpec_var spec(view);
    // The plane takes the only weak block this listener gives. The sheet asks next, gets null and
    // refuses it.
    VekVar<CalloutListener> listener = VekVar<CalloutListener>::Adopt(new CalloutListener(true));
    VekBaseUnknown* asUnknown = static_cast<VekIViewPlaneObserver*>(listener.get());
    EXPECT_EQ(spec->AddCalloutListener(asUnknown), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    // Joining is all or nothing: when the sheet refuses, the call takes back the plane
    // registration before it fails.
    EXPECT_EQ(VekIViewPlaneObservable_var(view)->RemoveObserver(asUnknown), S_FALSE) << "not left on the plane";
    EXPECT_EQ(VekISheetViewsObservable_var(FirstSheet())->RemoveViewsListener(asUnknown), S_FALSE);
}

TEST_F(CalloutSpecTest, AListenerThePlaneRefusesIsRefusedBeforeTheSheet) {
    VekIDrwCalloutSpec_var spec(PlaceView(10));
    // Not a plane observer: the plane observable refuses it.
    VekISpecObject_var other = PlaceView(1);
    EXPECT_EQ(spec->AddCalloutListener(other.get()), E_UNEXPECTED);
    // The sheet does not know the object, so the refusal by the plane ended the call before the
    // sheet was asked.
    EXPECT_EQ(VekISheetViewsObservable_var(FirstSheet())->RemoveViewsListener(other.get()), S_FALSE);
}

}  // namespace
