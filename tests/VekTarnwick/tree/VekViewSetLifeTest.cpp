// How view sets live and die with their views: the sheet deletes a set with its last view (and undo brings it
// back), and a creation whose later step fails takes its view back, leaving the sheet, the sets and the container as
// they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekMoxBasicCallout.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekViewSetTestSupport.h"

namespace viewset_test {
namespace {

class ViewSetLife : public ViewSetFixture {};

// Deletes the two views of a set in two transactions and walks them back and forth. The snapshots
// full, afterOne and afterLast are the three states that undo and redo must hit again.
TEST_F(ViewSetLife, ASetGoesWithItsLastViewAndUndoBringsItBack) {
    // This set is created first and left alone, so it is entry 0 in the snapshots and the set
    // under test is entry 1.
    VekIViewSet_var kept = NewSet();
    VekIView_var keptView = Primary(kept.get());
    VekIViewSet_var set = NewSet();
    VekIView_var primary = Primary(set.get());
    VekIView_var below = Related(set.get(), primary.get(), 0);
    ASSERT_TRUE(keptView && primary && below);
    // Kept as a bare address to compare identity once the set has been deleted and restored.
    VekBaseUnknown* setImpl = set->GetImpl();
    const Snapshot full = Take();

    ASSERT_EQ(Open("one view"), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(below.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    Snapshot afterOne = Take();
    EXPECT_EQ(afterOne.viewSetsList, full.viewSetsList) << "a set that still holds a view stays";
    EXPECT_EQ(afterOne.viewsInSets[1], (std::vector<VekBaseUnknown*>{primary->GetImpl()}));
    EXPECT_FALSE(set->IsNull());

    ClearLog();
    ASSERT_EQ(Open("last view"), S_OK);
    // Nothing here deletes the set by name; it has to go as a consequence of losing its last view,
    // within the same transaction.
    ASSERT_EQ(VekSpecObjServices::Delete(primary.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    const Snapshot afterLast = Take();
    EXPECT_EQ(afterLast.viewSetsList, (std::vector<VekBaseUnknown*>{kept->GetImpl()}));
    EXPECT_TRUE(set->IsNull()) << "the set feature itself is deleted";
    EXPECT_EQ(LogCount(VekCheckBool, "last view in set should be the one under removal"), 0);

    ASSERT_EQ(Undo(), S_OK);
    const Snapshot undone = Take();
    EXPECT_EQ(undone.viewSetsList, afterOne.viewSetsList);
    EXPECT_EQ(undone.viewSetsList[1], setImpl) << "the same set comes back";
    EXPECT_EQ(undone.viewsInSets, afterOne.viewsInSets);
    EXPECT_EQ(undone.viewList, afterOne.viewList);
    EXPECT_FALSE(set->IsNull());
    VekIViewSet_var found;
    // Asks from the view's side as well, since a restored list of sets would not prove that the
    // view finds its set again.
    EXPECT_EQ(manager_->GetViewSetOfView(primary.get(), VekIViewSet::ClassId(), VekOut(found)), S_OK);
    EXPECT_EQ(found ? found->GetImpl() : nullptr, setImpl);

    // The second Undo takes back the first transaction and so reaches the full state; two Redos
    // then replay both deletions.
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Take(), full);
    ASSERT_EQ(Redo(), S_OK);
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Take(), afterLast);
}

// Covers the other way for a set to end: the sheet is deleted while its sets still hold views. One
// set has a single view and the other has two, so both the last-view situation and the ordinary
// one occur.
TEST_F(ViewSetLife, DeletingTheSheetDeletesNoSetOnItsOwn) {
    VekIViewSet_var single = NewSet();
    VekIView_var only = Primary(single.get());
    VekIViewSet_var pair = NewSet();
    VekIView_var primary = Primary(pair.get());
    VekIView_var below = Related(pair.get(), primary.get(), 0);
    ASSERT_TRUE(only && primary && below);
    VekISheet_var spare = MakeSheet();
    ASSERT_TRUE(spare);
    const Snapshot before = Take();

    ClearLog();
    ASSERT_EQ(Open("sheet"), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(sheet_.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_TRUE(single->IsNull());
    EXPECT_TRUE(pair->IsNull());
    // Each set went once, with the sheet that aggregates it, never through the removal of its views.
    EXPECT_EQ(LogCount("BOOL IS FALSE", "last view in set should be the one under removal"), 0);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 0);
    EXPECT_EQ(LogCount("", "Only features are deleted"), 0);

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(single->IsNull());
}

// The view creations of a set, each asked to make one view; the reference is a primary view of another set.
struct Creation {
    const char* name;
    // One signature serves all the creations; those that need no reference view, such as the
    // primary one, ignore that argument.
    std::function<HRESULT(VekIViewSet*, VekIView*, void**)> make;
};

const Creation kCreations[] = {
    {"primary", [](VekIViewSet* set, VekIView*, void** out) { return set->AddPrimaryView(IID_VekIView, out); }},
    {"related", [](VekIViewSet* set, VekIView* reference,
                   void** out) { return set->AddRelatedView(reference, 0, IID_VekIView, out); }},
    {"callout",
     [](VekIViewSet* set, VekIView* reference, void** out) {
         const VekMoxBasicCallout callout(-20, 10, 20, 10, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                          VekMoxBasicCallout::CalloutTypeSection);
         return set->AddCalloutView(reference, callout, IID_VekIView, out);
     }},
    {"duplicate", [](VekIViewSet* set, VekIView* reference,
                     void** out) { return set->AddViewFromReference(reference, IID_VekIView, out); }},
    {"on a plane",
     [](VekIViewSet* set, VekIView*, void** out) {
         // CreateViewFromPlane belongs to VekIViewSetMox, so the set is queried for that interface
         // first, unlike in the other entries.
         return VekIViewSetMox_var(set)->CreateViewFromPlane(VekMathPlane(), 9, IID_VekIView, out);
     }},
};

// Crosses the ways to fail with the creations they apply to and demands the same outcome: a
// failing status, a null output, and sheet and sets as they were. The listed pairs come to 24 out
// of 7 times 5.
TEST_F(ViewSetLife, ACreationThatFailsAfterItsViewWasMadeTakesTheViewBack) {
    VekIViewSet_var referenceSet = NewSet();
    VekIView_var reference = Primary(referenceSet.get());
    ASSERT_TRUE(reference);
    // Made ahead of the table because its lambdas capture these sheets by reference and use them
    // when the loop runs.
    VekISpecObject_var refusing = MakeTestFeature(RefusingSheetType);
    VekISpecObject_var lateRefusing = MakeTestFeature(LateRefusingSheetType);
    VekISpecObject_var holding = MakeTestFeature(HoldingSheetType);
    ASSERT_TRUE(refusing && lateRefusing && holding);

    struct Failure {
        const char* what;
        // Makes the set the creation runs on; the creations it does not apply to are skipped.
        std::function<VekIViewSet_var()> arrange;
        std::vector<const char*> creations;
        // Each text must be logged exactly once. An empty list means that one null-handler record
        // is expected instead.
        std::vector<const char*> messages;
    };
    const Failure failures[] = {
        {"make-up refused",
         [&] {
             // This setting outlasts the lambda, as the creation needs it later; the loop resets
             // it after the pair has run.
             SetForwardingContainer(LayoutContainer(), nullptr);
             return ListTestSet(ForwardedSetType);
         },
         {"primary", "related", "callout", "duplicate", "on a plane"},
         {"Unable to instanciate a ViewMU.", "Unable to add the View to the Set."}},
        {"make-up refused by the sheet",
         [&] { return NewSet(VekISheet_var(refusing).get()); },
         {"primary", "related", "callout", "duplicate", "on a plane"},
         {"Unable to add the ViewMU to the Sheet.", "Unable to add the View to the Set."}},
        // The view and its make-up were listed on the sheet already: they leave it again, and the set stays.
        {"make-up refused by the sheet after listing it",
         [&] { return NewSet(VekISheet_var(lateRefusing).get()); },
         {"primary", "related", "callout", "duplicate", "on a plane"},
         {"Unable to add the ViewMU to the Sheet.", "Unable to add the View to the Set."}},
        {"type write refused",
         [&] {
             // Unlike in the first case the holding sheet is passed along, and the loop compares
             // its view list before and after.
             SetForwardingContainer(LayoutContainer(), holding.get());
             return ListTestSet(ForwardedSetType);
         },
         {"primary", "related", "callout", "duplicate", "on a plane"},
         {"Failed to set view type "}},
        {"set on no sheet",
         [&] {
             VekISpecObject_var loose = MakeTestFeature(VekTypeName::ViewSetMox);
             // The set gets a valid view box, so that the missing sheet is what makes the creation
             // fail and not a missing box.
             EXPECT_EQ(VekIViewSetMox_var(loose)->SetViewBox(VekDbiViewBox()), S_OK);
             return VekIViewSet_var(loose);
         },
         {"primary", "on a plane"},
         {}},
        {"box without orientation",
         [&] {
             VekIViewSet_var set = NewSet();
             // An identity matrix without its last number: eight values where a 3 by 3 matrix
             // needs nine, so no orientation can be built from them.
             const VekListOfDouble eight = {1, 0, 0, 0, 1, 0, 0, 0};
             EXPECT_EQ(VekISpecAttrAccess_var(set)->SetListOfDoubles(
                           VekKeySetPellwise::GetKeyViewSetMoxViewBoxOrientationMatrix(), eight),
                       S_OK);
             return set;
         },
         {"primary"},
         {"Unable to retrieve the associated ViewBox.", "Unable to add a primary View."}},
        {"box refusing its primary type",
         [&] {
             VekIViewSet_var set = NewSet();
             // The primary type is set to 9 and the topside entry is removed, which leaves the box
             // unable to give the properties of its primary view.
             EXPECT_EQ(
                 VekISpecAttrAccess_var(set)->SetInteger(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPrimaryView(), 9),
                 S_OK);
             EXPECT_EQ(VekISpecAttrAccess_var(set)->UnsetAttributeValue(
                           VekKeySetPellwise::GetKeyViewSetMoxViewBoxTopsideView()),
                       S_OK);
             return set;
         },
         {"primary"},
         {"Unable to retrieve the primary view properties.", "Unable to add a primary View."}},
    };
    for (const Failure& f : failures) {
        for (const Creation& c : kCreations) {
            // Names are compared as std::string, because comparing two const char pointers would
            // compare addresses and not text.
            if (std::find_if(f.creations.begin(), f.creations.end(),
                             [&](const char* n) { return std::string(n) == c.name; }) == f.creations.end())
                continue;
            SCOPED_TRACE(testing::Message() << f.what << ", " << c.name);
            // Runs anew for each pair, so a creation does not work on a set that an earlier one
            // has already tried to change.
            VekIViewSet_var set = f.arrange();
            ASSERT_TRUE(set);
            VekISpecObject_var father = VekISpecObject_var(set)->GetFather();
            // A set without a father is on no sheet, so the fixture's sheet is watched in its
            // place.
            VekISheet_var onSheet(father ? VekISheet_var(father) : sheet_);
            // Taken after arrange, so the new set belongs to the expected state and must still be
            // there after the failure.
            const Snapshot before = Take(onSheet.get());
            const std::vector<VekBaseUnknown*> held = Impls(VekISheet_var(holding)->GetViewList());
            ClearLog();
            // A non-null marker that is not dereferenced; finding null afterwards shows that the
            // failing creation reset the output itself.
            void* out = reinterpret_cast<void*>(0x1);
            EXPECT_TRUE(FAILED(c.make(set.get(), reference.get(), &out)));
            EXPECT_EQ(out, nullptr);
            EXPECT_EQ(Take(onSheet.get()), before);
            EXPECT_EQ(Impls(VekISheet_var(holding)->GetViewList()), held);
            for (const char* message : f.messages) EXPECT_EQ(LogCount("", message), 1) << message;
            if (f.messages.empty()) {
                EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
            }
            // The next pair must start without a forwarding container, whichever case ran before
            // it.
            SetForwardingContainer(nullptr, nullptr);
        }
    }
}

}  // namespace
}  // namespace viewset_test
