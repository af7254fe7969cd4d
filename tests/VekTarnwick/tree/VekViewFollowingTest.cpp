/*
 * Tests how drawing views follow the view they are positioned on, and how a positioning's link,
 * mode and relation come and go together. The tests start from a pair, P and R positioned on P.
 * They move P's make-up, which alone moves nothing else, then set the followers going through P's
 * notification or an update, and read the places back from the make-ups. Plain counting objects
 * can be added to the same observable to see who was told and with what. The later tests take
 * snapshots of the positioning and compare them around unlinking, detaching, deleting, restoring
 * and undo.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "VekBaseObject.h"
#include "VekDbiObservable.h"
#include "VekDftModelToolbox.h"
#include "VekFeature.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrwRelation.h"
#include "VekIDrwSubscriber.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIDrwViewLink.h"
#include "VekIMoxSheet.h"
#include "VekIMoxView.h"
#include "VekIMoxViewLinkModification.h"
#include "VekIParmRestore.h"
#include "VekISpecAttrAccess.h"
#include "VekITuvRelation.h"
#include "VekKeySetPellwise.h"
#include "VekMoxViewPlaneToolbox.h"
#include "VekMoxViewsCreationToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekViewMoxExt.h"
#include "VekViewSetTestSupport.h"
#include "VekViewStandIns.h"

namespace {

using viewset_test::ViewSetFixture;
using Toolbox = VekMoxViewsCreationToolbox;

// Counts its notifications; can stop answering VekIDbiLinkViewObserver, as an object whose extension went away.
class CountingObserver : public VekImplements<VekBaseObject, VekIDbiLinkViewObserver> {
public:
    HRESULT OnLinkViewModified(VekBaseUnknown* view) override {
        ++told;
        last = view;
        return S_OK;
    }
    // Refuses just the observer interface, and just while revoked is set; other requests go to the
    // base. As the switch acts when the question is asked, an observer can be accepted first and
    // stop answering while it is still listed, which is the state the skipping test needs.
    HRESULT QueryInterface(const VekIID& iid, void** out) override {
        if (revoked && iid == IID_VekIDbiLinkViewObserver) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return VekImplements::QueryInterface(iid, out);
    }
    int told = 0;
    // Kept as a raw pointer without a reference: good for comparing identity, not for calling.
    VekBaseUnknown* last = nullptr;
    bool revoked = false;

protected:
    // Protected, so a test can neither put one on the stack nor delete it: it is made with new and
    // handed to VekVar::Adopt.
    ~CountingObserver() override = default;
};

// Adding and removing go through this one conversion, so the observable is given the same pointer
// for the same observer both times.
VekBaseUnknown* AsListener(CountingObserver* observer) { return static_cast<VekIDbiLinkViewObserver*>(observer); }

// An observer that gives no implementation object: the observable refuses it.
class ImplLessObserver : public CountingObserver {
public:
    // QueryInterface still answers the observer interface here, so the interface check passes and
    // the refusal comes one step later, from the observable itself. That is why the test expects
    // E_INVALIDARG for this class and E_UNEXPECTED for NotAnObserver.
    VekBaseUnknown* GetImpl() override { return nullptr; }

protected:
    ~ImplLessObserver() override = default;
};

// Lacks the observer interface altogether, so adding it has to fail at the interface check, just
// as adding null does.
class NotAnObserver : public VekBaseObject {
protected:
    ~NotAnObserver() override = default;
};

using Position = std::pair<double, double>;

// Before each test: the first sheet, views subscribed by the stand-in subscriber; P is a primary view at (100, 50)
// and R its related view on side 0, at (100, 200), both made by the views creation toolbox.
class ViewFollowingTest : public ViewSetFixture {
protected:
    // The order matters. The subscriber is registered and its list emptied before the views are
    // made, because creating them is what subscribes them. The log is cleared last, so that a test
    // expecting an empty log answers for its own calls alone.
    void SetUp() override {
        ViewSetFixture::SetUp();
        view_standin::Register();
        view_standin::Subscriptions().clear();
        view_standin::FailSubscriptions(false);
        sheetMox_ = VekIMoxSheet_var(sheet_);
        ASSERT_TRUE(sheetMox_);
        const double at[2] = {100.0, 50.0};
        ASSERT_EQ(Toolbox::CreatePrimaryViewMox(sheetMox_.get(), at, IID_VekIView, VekOut<VekBaseUnknown>(p_)), S_OK);
        ASSERT_TRUE(p_);
        // Asked for at x 130 but placed at x 100: on side 0 the view takes the x of its reference
        // and keeps just the y of the request, 200.
        const double relatedAt[2] = {130.0, 200.0};
        ASSERT_EQ(Toolbox::CreateRelatedViewMox(VekIMoxView_var(p_).get(), relatedAt, 0, IID_VekIView,
                                                VekOut<VekBaseUnknown>(r_)),
                  S_OK);
        ASSERT_TRUE(r_);
        ClearLog();
    }
    // The failure switch is put back before the base tears down, so a test that set it does not
    // affect the next one.
    void TearDown() override {
        view_standin::FailSubscriptions(false);
        ViewSetFixture::TearDown();
    }

    // NAN stands for a view without make-up or a read that failed. It compares unequal to
    // everything, itself included, so such a position cannot satisfy an EXPECT_EQ by accident, not
    // even against another failed read.
    static Position At(const VekBaseUnknown_var& view) {
        double x = NAN, y = NAN;
        VekIDftViewMakeUp_var makeUp = MakeUpOf(view);
        if (makeUp) (void)makeUp->GetAxisData(x, y);
        return {x, y};
    }
    // Changes the make-up's place and tells nobody. Tests rely on this to look at the followers
    // between the move and the notification.
    static HRESULT Move(const VekBaseUnknown_var& view, double x, double y) {
        VekIDftViewMakeUp_var makeUp = MakeUpOf(view);
        return makeUp ? makeUp->SetAxisData(x, y) : E_FAIL;
    }
    // -1 means that the view has no VekViewMoxExt, which keeps that case apart from a view with no
    // listeners, 0.
    static int Followers(const VekBaseUnknown_var& view) {
        VekViewMoxExt* ext = VekViewMoxExt::FromUnknown(view.get());
        return ext ? ext->LinkViewObservers().GetListenersCount() : -1;
    }
    // Has the view tell its listed observers, as a link modification does. The view's own answer
    // is passed on, since it shows whether an observer had to be skipped; E_FAIL means that the
    // view lacks the interface.
    static HRESULT Notify(const VekBaseUnknown_var& view) {
        VekIMoxViewLinkModification_var modification(view);
        return modification ? modification->NotifyLinkViewObservers() : E_FAIL;
    }
    // Gives the view an axis manager, which makes it associative: its plane update is refused on this platform.
    void Associate(const VekBaseUnknown_var& view) {
        VekOsmSUHandler handler("AxisManagerMox", "", "Pellwise.feat");
        VekISpecObject_var axisManager;
        // The ASSERT macros return without a value, so this helper has to be void. A failure here
        // ends the helper and is recorded, while the calling test goes on.
        ASSERT_EQ(handler.Instanciate(axisManager, VekISpecObject_var(view)->GetFeatContainer().get(), ""), S_OK);
        VekISpecAttrAccess_var access(view);
        ASSERT_TRUE(access);
        ASSERT_EQ(access->SetSpecObject(VekKeySetPellwise::GetKeyViewMoxAxisManager(), axisManager.get()), S_OK);
        // An axis manager that follows a plane in a mode it cannot read: the plane step of the view's update fails.
        ASSERT_EQ(VekSpecAttrByName::SetLink(axisManager.get(), "AssocEntity", Plane("xy plane").get()), S_OK);
        ASSERT_EQ(VekSpecAttrByName::SetInt(axisManager.get(), "ReverseN", 2), S_OK);
        axisManager->SetUpToDate(false);
    }

    // The fixture's sheet_ seen through the interface that the creation toolbox takes.
    VekIMoxSheet_var sheetMox_;
    VekIView_var p_;
    VekIView_var r_;
};

// Follows P's listener count through the subscriber: 1 after creation, still 1 after a second
// Subscribe, 0 after one Unsubscribe, and 1 again after a new Subscribe. Repeated subscriptions
// are therefore not stacked, and one Unsubscribe is enough to end them.
TEST_F(ViewFollowingTest, ARelatedViewListensToItsReferenceOnceWhileSubscribed) {
    EXPECT_EQ(At(r_), Position(100.0, 200.0));
    // Both views were subscribed when they were made, but R alone is positioned on another view,
    // so P has a listener and R has none.
    EXPECT_EQ(view_standin::Subscriptions().size(), 2u);
    EXPECT_EQ(Followers(p_), 1);
    EXPECT_EQ(Followers(r_), 0);
    VekIDrwSubscriber_var subscriber(r_);
    ASSERT_TRUE(subscriber);
    EXPECT_EQ(subscriber->Subscribe(), S_OK);
    EXPECT_EQ(Followers(p_), 1);

    // Unsubscribed, R no longer follows P.
    EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
    EXPECT_EQ(Followers(p_), 0);
    ASSERT_EQ(Move(p_, 150.0, 60.0), S_OK);
    // With nobody listed the notification still answers S_OK. R keeps x 100 although P now stands
    // at 150.
    EXPECT_EQ(Notify(p_), S_OK);
    EXPECT_EQ(At(r_), Position(100.0, 200.0));
    EXPECT_EQ(subscriber->Subscribe(), S_OK);
    EXPECT_EQ(Followers(p_), 1);
    EXPECT_EQ(LogSize(), 0u);
}

// Followers take P's x and keep their own y. When P goes from (100, 50) to (150, 60), R goes from
// (100, 200) to (150, 200) and the section view from (100, -100) to (150, -100); the 10 that P
// moved in y does not reach them. Both triggers must give this same result.
TEST_F(ViewFollowingTest, MovedAndToldOrUpdatedTheReferenceTakesItsFollowersAlongAndOneUndoBringsBothBack) {
    // A section view positioned on P in mode 1, below it.
    const VekMoxBasicCallout callout(90, 55, 110, 55, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                     VekMoxBasicCallout::CalloutTypeAuxiliary);
    const double below[2] = {100.0, -100.0};
    VekIView_var section;
    ASSERT_EQ(Toolbox::CreateSectionViewMox(VekIMoxView_var(p_).get(), callout, Toolbox::SectionTypeSection, below,
                                            IID_VekIView, VekOut<VekBaseUnknown>(section)),
              S_OK);
    ASSERT_TRUE(section);
    int mode = -1;
    ASSERT_EQ(VekIDbiViewPositioningLink_var(section)->GetPositionLinkMode(mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(At(section), Position(100.0, -100.0));
    // R from the fixture and the section view, which began to listen as part of its creation.
    EXPECT_EQ(Followers(p_), 2);
    ClearLog();

    struct Case {
        const char* what;
        bool byUpdate;  // P's own update, once it is out of date; else its link-modification method
    };
    for (const Case c : {Case{"told", false}, Case{"updated", true}}) {
        SCOPED_TRACE(c.what);
        // One transaction holds both the move and what the followers do about it, so a single undo
        // takes all three views back. With a commit in between, the first undo would return the
        // followers and leave P where it was moved.
        ASSERT_EQ(Open("move P"), S_OK);
        ASSERT_EQ(Move(p_, 150.0, 60.0), S_OK);
        // Moving the make-up alone leaves the followers where they are.
        EXPECT_EQ(At(r_), Position(100.0, 200.0));
        if (c.byUpdate) {
            VekISpecObject_var spec(p_);
            spec->SetUpToDate(false);
            EXPECT_EQ(spec->Update(), S_OK);
        } else {
            EXPECT_EQ(Notify(p_), S_OK);
        }
        ASSERT_EQ(Commit(), S_OK);
        EXPECT_EQ(At(p_), Position(150.0, 60.0));
        EXPECT_EQ(At(r_), Position(150.0, 200.0));
        EXPECT_EQ(At(section), Position(150.0, -100.0));

        ASSERT_EQ(Undo(), S_OK);
        EXPECT_EQ(At(p_), Position(100.0, 50.0));
        EXPECT_EQ(At(r_), Position(100.0, 200.0));
        EXPECT_EQ(At(section), Position(100.0, -100.0));
        ASSERT_EQ(Redo(), S_OK);
        EXPECT_EQ(At(p_), Position(150.0, 60.0));
        EXPECT_EQ(At(r_), Position(150.0, 200.0));
        EXPECT_EQ(At(section), Position(150.0, -100.0));
        // Leaves the three views at their starting places, which the next round's checks count on.
        ASSERT_EQ(Undo(), S_OK);
        EXPECT_EQ(LogSize(), 0u);
    }
}

// P is moved without telling anyone, so R can learn of the new place just from its own update.
// That update fails at the plane step, yet it must still apply the link, taking R from x 100 to
// 150, and pass the change on to R's own followers.
TEST_F(ViewFollowingTest, AFailedContentUpdateStillAppliesTheLinkTellsTheFollowersAndAnswersTheHostSOK) {
    VekVar<CountingObserver> follower = VekVar<CountingObserver>::Adopt(new CountingObserver());
    // Listed on R, not on P: it hears whether R passes the change on.
    ASSERT_EQ(VekIDbiLinkViewObservable_var(r_)->AddLinkViewObserver(AsListener(follower.get())), S_OK);
    Associate(r_);
    ASSERT_EQ(Move(p_, 150.0, 60.0), S_OK);
    ClearLog();
    VekISpecObject_var spec(r_);
    spec->SetUpToDate(false);
    EXPECT_EQ(spec->Update(), S_OK);
    // The plane step failed, so the view's content is not up to date; its place and its followers are.
    EXPECT_EQ(LogCount("", "could not get ViewMox assoc mode"), 1);
    // Update answered S_OK in spite of the failure, so the state left out of date is what tells a
    // caller that the content still has to be computed.
    EXPECT_FALSE(spec->IsUpToDate());
    EXPECT_EQ(At(r_), Position(150.0, 200.0));
    EXPECT_EQ(follower->told, 1);
    // The observer is handed the implementation object, whose address may differ from that of the
    // interface pointer r_ holds, so the comparison goes through GetImpl.
    EXPECT_EQ(follower->last, r_->GetImpl());
}

// The view's answer is true when the feature's flag and the update node are both up to date. The
// test takes each one down alone: moving the plane leaves the flag true and the node false, and
// SetUpToDate(false) leaves the flag false and the node true. In both cases the view has to answer
// false.
TEST_F(ViewFollowingTest, AViewIsUpToDateOnlyWhenItsFlagAndItsNodeAgree) {
    VekISpecObject_var spec(r_);
    VekIDrwUpdateObservable_var node(r_);
    ASSERT_TRUE(spec && node);
    ASSERT_EQ(spec->Update(), S_OK);
    ASSERT_TRUE(spec->IsUpToDate());
    // An imported arc moved with its plane: only the view's node knows the view is out of date.
    const VekISpecObject_var arc = ImportArc(VekBaseUnknown_var(r_.get()), VekBaseUnknown_var(Plane("xy plane")));
    ASSERT_TRUE(arc);
    // Takes the new arc in. The node must be up to date before the plane moves, or its later
    // answer of false would prove nothing.
    ASSERT_EQ(spec->Update(), S_OK);
    ASSERT_TRUE(node->IsUpToDate());
    ASSERT_EQ(MovePlane(VekBaseUnknown_var(Plane("xy plane")), 7.0), S_OK);
    EXPECT_TRUE(VekFeature::FromUnknown(r_.get())->IsUpToDateFlag());
    EXPECT_FALSE(node->IsUpToDate());
    EXPECT_FALSE(spec->IsUpToDate());

    // The flag is still up here, so this update must go by the node as well: an update that
    // trusted the flag would leave the arc behind.
    ASSERT_EQ(spec->Update(), S_OK);
    EXPECT_TRUE(node->IsUpToDate());
    EXPECT_TRUE(spec->IsUpToDate());
    // And the flag alone, with the node up to date.
    spec->SetUpToDate(false);
    EXPECT_TRUE(node->IsUpToDate());
    EXPECT_FALSE(spec->IsUpToDate());
}

// Checks observers at two moments: when they are added or removed, and when they are told. A
// refused call must leave the list as it was, which the count of 3 confirms after each attempt.
TEST_F(ViewFollowingTest, ObserversAreCheckedWhenAddedAndSkippedWhenTheyNoLongerAnswer) {
    VekIDbiLinkViewObservable_var observable(p_);
    ASSERT_TRUE(observable);
    VekVar<CountingObserver> first = VekVar<CountingObserver>::Adopt(new CountingObserver());
    VekVar<CountingObserver> second = VekVar<CountingObserver>::Adopt(new CountingObserver());
    VekBaseUnknown_var stranger = VekBaseUnknown_var::Adopt(new NotAnObserver());
    EXPECT_EQ(observable->AddLinkViewObserver(AsListener(first.get())), S_OK);
    EXPECT_EQ(observable->AddLinkViewObserver(AsListener(second.get())), S_OK);
    // R, listed since its creation, plus first and second.
    EXPECT_EQ(Followers(p_), 3);
    // An object without the interface and a null pointer get the same answer and the same message,
    // hence the two messages counted below.
    EXPECT_EQ(observable->AddLinkViewObserver(stranger.get()), E_UNEXPECTED);
    EXPECT_EQ(observable->AddLinkViewObserver(nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);
    EXPECT_EQ(Followers(p_), 3);
    // The observable's own refusal is passed on.
    VekVar<ImplLessObserver> implLess = VekVar<ImplLessObserver>::Adopt(new ImplLessObserver());
    ClearLog();
    EXPECT_EQ(observable->AddLinkViewObserver(AsListener(implLess.get())), E_INVALIDARG);
    EXPECT_EQ(observable->RemoveLinkViewObserver(AsListener(implLess.get())), E_INVALIDARG);
    // One message for the refused addition and one for the refused removal.
    EXPECT_EQ(LogCount("ON POINTER ", ""), 2);
    EXPECT_EQ(Followers(p_), 3);
    // A repeat and the removal of an observer never listed answer S_OK and change nothing.
    EXPECT_EQ(observable->AddLinkViewObserver(AsListener(first.get())), S_OK);
    VekVar<CountingObserver> unlisted = VekVar<CountingObserver>::Adopt(new CountingObserver());
    EXPECT_EQ(observable->RemoveLinkViewObserver(AsListener(unlisted.get())), S_OK);
    EXPECT_EQ(Followers(p_), 3);

    ClearLog();
    // Revoked while still listed, so the observable finds out when it comes to tell this observer.
    first->revoked = true;
    ASSERT_EQ(Move(p_, 150.0, 60.0), S_OK);
    // One observer that does not answer turns the result into E_UNEXPECTED but does not end the
    // notification: second is told once and R moves to x 150.
    EXPECT_EQ(Notify(p_), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(first->told, 0);
    EXPECT_EQ(second->told, 1);
    EXPECT_EQ(second->last, p_->GetImpl());
    EXPECT_EQ(At(r_), Position(150.0, 200.0));

    // Without listeners, nothing is told and nothing logged.
    ClearLog();
    // Answers its interface again, so that the removal below meets an observer in its ordinary
    // state.
    first->revoked = false;
    EXPECT_EQ(observable->RemoveLinkViewObserver(AsListener(first.get())), S_OK);
    EXPECT_EQ(observable->RemoveLinkViewObserver(AsListener(second.get())), S_OK);
    // R leaves through its subscriber, the way it came in, and not through the observable as the
    // two counting observers do.
    ASSERT_EQ(VekIDrwSubscriber_var(r_)->Unsubscribe(), S_OK);
    EXPECT_EQ(Followers(p_), 0);
    EXPECT_EQ(Notify(p_), S_OK);
    EXPECT_EQ(LogSize(), 0u);
}

// Un-aligned is not unlinked: P is still R's reference, but its move to x 150 no longer pulls R
// along from 100. The alignment is read after the notification to show that being told does not
// align the view again.
TEST_F(ViewFollowingTest, AnUnalignedViewKeepsItsPlaceAndStaysUnaligned) {
    VekIDbiViewPositioningLink_var link(r_);
    ASSERT_EQ(link->UnAlignedWithReferenceView(), S_OK);
    ASSERT_EQ(Move(p_, 150.0, 60.0), S_OK);
    EXPECT_EQ(Notify(p_), S_OK);
    EXPECT_EQ(At(r_), Position(100.0, 200.0));
    // Starts as true, so that the false expected below must have been written by the call.
    bool aligned = true;
    EXPECT_EQ(link->IsAlignedWithReferenceView(aligned), S_OK);
    EXPECT_FALSE(aligned);
    VekBaseUnknown_var reference;
    EXPECT_EQ(link->GetReferenceView(reference), S_OK);
    EXPECT_TRUE(VekIsEqual(reference.get(), p_.get()));
    EXPECT_EQ(LogSize(), 0u);
}

// P has no reference whose place it could take over, so being told of a change is a success
// without effect, not an error.
TEST_F(ViewFollowingTest, ToldAViewPositionedOnNothingChangesNothing) {
    VekIDbiLinkViewObserver_var observer(p_);
    ASSERT_TRUE(observer);
    const Position before = At(p_);
    EXPECT_EQ(observer->OnLinkViewModified(r_.get()), S_OK);
    EXPECT_EQ(At(p_), before);
    EXPECT_EQ(LogSize(), 0u);
    // Nor does a null view or one without positioning link reach the link's update.
    EXPECT_EQ(VekMoxViewPlaneToolbox::UpdateViewLink(nullptr), E_UNEXPECTED);
    // The sheet is a real object without a positioning link; it gets the same answer and message
    // as null, which makes two messages.
    EXPECT_EQ(VekMoxViewPlaneToolbox::UpdateViewLink(VekBaseUnknown_var(sheet_.get())), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);
}

}  // namespace

namespace {

// The make-up's positioning as the host gives it: link object, mode and relation, with the relation's views and
// those of its control relation.
struct Positioning {
    VekBaseUnknown_var link, reference, relation, control;
    // -1 is what the host answers for a make-up positioned on nothing. Starting from -2 keeps a
    // read that did not take place apart from that answer.
    int mode = -2;
};

// Gives back as much as it could read. Without make-up, or when the read fails, it returns early;
// the reference is read through the link, and the control relation through the relation's
// ControlRelation attribute. A detached view therefore comes back with a relation but with no link
// and no reference.
Positioning PositioningOf(const VekBaseUnknown_var& view) {
    Positioning p;
    VekIDftViewMakeUp_var makeUp = VekTestLayout::MakeUpOf(view);
    if (!makeUp || FAILED(makeUp->GetPositioning(p.link, p.mode, p.relation))) return p;
    if (VekIDrwViewLink_var link = VekIDrwViewLink_var(p.link)) (void)link->GetReference(p.reference);
    if (p.relation) p.control = VekSpecAttrByName::GetFeature(p.relation.get(), "ControlRelation");
    return p;
}

using PositioningRelationTest = ViewFollowingTest;

// Two relations describe the same pair. The positioning relation names R as positioned and P as
// reference, and its control relation has P as input and R as output, since the reference drives
// the view placed on it.
TEST_F(PositioningRelationTest, APositionedMakeUpAnswersItsLinkModeAndARelationDrivenByAKnowledgeRelation) {
    const Positioning r = PositioningOf(VekBaseUnknown_var(r_.get()));
    ASSERT_TRUE(r.link && r.relation && r.control);
    EXPECT_TRUE(VekIsEqual(r.reference.get(), p_.get()));
    EXPECT_EQ(r.mode, 0);
    VekIDrwRelation_var relation(r.relation);
    ASSERT_TRUE(relation && VekIParmRestore_var(r.relation));
    VekBaseUnknown_var positioned, reference;
    EXPECT_EQ(relation->GetViews(positioned, reference), S_OK);
    EXPECT_TRUE(VekIsEqual(positioned.get(), r_.get()));
    EXPECT_TRUE(VekIsEqual(reference.get(), p_.get()));
    VekITuvRelation_var control(r.control);
    ASSERT_TRUE(control && VekIParmRestore_var(r.control));
    VekBaseUnknown_var input, output;
    EXPECT_EQ(control->GetInput(input), S_OK);
    EXPECT_EQ(control->GetOutput(output), S_OK);
    EXPECT_TRUE(VekIsEqual(input.get(), p_.get()));
    EXPECT_TRUE(VekIsEqual(output.get(), r_.get()));
    EXPECT_TRUE(control->IsActive());

    // The mode of -1 shows that the read went through and found no positioning; a skipped read
    // would have left -2.
    const Positioning p = PositioningOf(VekBaseUnknown_var(p_.get()));
    EXPECT_FALSE(p.link || p.relation);
    EXPECT_EQ(p.mode, -1);
}

// Takes the positioning apart in three ways, each in its own transaction and undone before the
// next. Removing the link deletes the relation, detaching leaves it standing without views, and
// un-aligning deletes it once the reference is gone. The handles in before are used throughout, so
// undo must bring back the same objects and not equal copies.
TEST_F(PositioningRelationTest, LinkAndRelationComeAndGoTogetherAndUndoBringsThemBack) {
    const VekBaseUnknown_var rView(r_.get());
    const Positioning before = PositioningOf(rView);
    ASSERT_TRUE(before.relation);
    VekIDbiViewPositioningLink_var link(r_);

    // Unlinked: the relation goes with the link; one undo brings both back.
    ASSERT_EQ(Open("unlink"), S_OK);
    ASSERT_EQ(link->RemoveViewLink(), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    const Positioning unlinked = PositioningOf(rView);
    EXPECT_FALSE(unlinked.link || unlinked.relation);
    // The snapshot's handles outlive the deletion, so they can be asked whether the objects behind
    // them are gone.
    EXPECT_TRUE(before.relation->IsNull());
    EXPECT_TRUE(before.control->IsNull());
    ASSERT_EQ(Undo(), S_OK);
    const Positioning back = PositioningOf(rView);
    EXPECT_EQ(back.relation.get(), before.relation.get());
    EXPECT_EQ(back.control.get(), before.control.get());
    EXPECT_TRUE(VekIsEqual(back.reference.get(), p_.get()));

    // Detached: the make-up loses its link and modes, the relation stays until its owner deletes it.
    ASSERT_EQ(Open("detach"), S_OK);
    ASSERT_EQ(VekIDrwRelation_var(before.relation)->Detach(), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    const Positioning detached = PositioningOf(rView);
    EXPECT_FALSE(detached.link);
    EXPECT_EQ(detached.mode, -1);
    EXPECT_EQ(detached.relation.get(), before.relation.get());
    bool aligned = true;
    EXPECT_EQ(link->IsAlignedWithReferenceView(aligned), S_OK);
    EXPECT_FALSE(aligned);
    // Nothing to restore it from now.
    ClearLog();
    // The make-up has lost its link, so there are no views to bind the relation to. Restore fails
    // with one message and does not make up a positioning.
    EXPECT_EQ(VekIParmRestore_var(before.relation)->Restore(), E_FAIL);
    EXPECT_EQ(LogCountOfMessage("The relation has no views to restore"), 1);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_TRUE(VekIsEqual(PositioningOf(rView).reference.get(), p_.get()));

    // The reference deleted: un-aligning the view deletes its relation.
    ASSERT_EQ(Open("delete P"), S_OK);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(p_.get()), S_OK);
    // Deleting P does not take the relation along; it stays until the view it positions is
    // un-aligned.
    EXPECT_TRUE(PositioningOf(rView).relation);
    // While P exists this same call keeps the reference, as the test of the un-aligned view shows.
    // With P gone it removes the relation too.
    ASSERT_EQ(link->UnAlignedWithReferenceView(), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_FALSE(PositioningOf(rView).relation);
    EXPECT_TRUE(before.relation->IsNull());
    // Takes back the deletion of P and the removal of the relation in one step, so the reference
    // can be found again.
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(PositioningOf(rView).relation.get(), before.relation.get());
    EXPECT_TRUE(VekIsEqual(PositioningOf(rView).reference.get(), p_.get()));
}

// Just the relation and its control are put wrong here; the make-up's own link to P is left as it
// is, and that gives Restore something to bind to, unlike after a Detach.
TEST_F(PositioningRelationTest, RestoreBindsAStaleRelationAgainAndIsUndone) {
    const Positioning r = PositioningOf(VekBaseUnknown_var(r_.get()));
    ASSERT_TRUE(r.relation && r.control);
    // As a pasted copy stands: its external links still name the source's views, and its control is off.
    ASSERT_EQ(Open("stale"), S_OK);
    // R now stands as its own reference, which no right positioning has, so finding P again later
    // must be the work of Restore.
    ASSERT_EQ(VekSpecAttrByName::SetLink(r.relation.get(), "RelationReference", r_.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::SetLink(r.control.get(), "TuvInput", nullptr), S_OK);
    ASSERT_EQ(VekITuvRelation_var(r.control)->SetActive(false), S_OK);
    ASSERT_EQ(Commit(), S_OK);

    ASSERT_EQ(Open("restore"), S_OK);
    EXPECT_EQ(VekIParmRestore_var(r.relation)->Restore(), S_OK);
    EXPECT_EQ(VekIParmRestore_var(r.control)->Restore(), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    VekBaseUnknown_var positioned, reference, input;
    EXPECT_EQ(VekIDrwRelation_var(r.relation)->GetViews(positioned, reference), S_OK);
    EXPECT_TRUE(VekIsEqual(reference.get(), p_.get()));
    EXPECT_EQ(VekITuvRelation_var(r.control)->GetInput(input), S_OK);
    EXPECT_TRUE(VekIsEqual(input.get(), p_.get()));
    EXPECT_TRUE(VekITuvRelation_var(r.control)->IsActive());

    // Takes back the restore and not the stale state committed before it: R is the reference
    // again, the control is off, and GetInput answers S_FALSE for an input that is empty.
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(VekIDrwRelation_var(r.relation)->GetViews(positioned, reference), S_OK);
    EXPECT_TRUE(VekIsEqual(reference.get(), r_.get()));
    EXPECT_EQ(VekITuvRelation_var(r.control)->GetInput(input), S_FALSE);
    EXPECT_FALSE(VekITuvRelation_var(r.control)->IsActive());
}

}  // namespace
