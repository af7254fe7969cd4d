// The subset manager of a view: the subsets it lists, their evaluation by the toolbox and by its build, its
// subscription to the sheet's views (and what the sheet's section removals then tell it), and one undo of a subset
// and its manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekDbiObservable.h"
#include "VekIBuild.h"
#include "VekIDescendants.h"
#include "VekIDrwSubscriber.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekISheetViewsObservable.h"
#include "VekISpecAttrAccess.h"
#include "VekMoxSubsetManagerToolbox.h"
#include "VekProfileTestTypes.h"
#include "VekSectionDouble.h"
#include "VekSheetAdapter.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekTestProfile.h"

namespace profile_test {
namespace {

// A manager stand-in that gives a fixed list, or fails to.
class ListedManager : public VekImplements<VekBaseObject, VekIMoxSubsetManagerAccess> {
public:
    // A failing answer still takes a list, which GetSubsetList then holds back; this is how a
    // manager that has subsets but cannot give them is played.
    explicit ListedManager(VekListValVekBaseUnknown_var listed, HRESULT answer = S_OK)
        : listed_(std::move(listed)), answer_(answer) {}
    const VekMetaClass* GetMetaObject() const override { return VekBaseObject::MetaObject(); }
    // Appends to what the caller holds, as the real getter does. With a failing answer the
    // caller's list is left as it came.
    HRESULT GetSubsetList(VekListValVekBaseUnknown_var& subsets) override {
        if (SUCCEEDED(answer_)) subsets.Append(listed_);
        return answer_;
    }
    HRESULT SetSubsetList(VekListValVekBaseUnknown_var&, int) override { return E_NOTIMPL; }

private:
    // The destructor is private, so no instance can live on the stack; the tests create one with
    // new and hand it to a handle through Adopt at once.
    ~ListedManager() override = default;
    VekListValVekBaseUnknown_var listed_;
    HRESULT answer_;
};

class SubsetManagerTest : public ::testing::Test, public VekTestProfile {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }
    // The two lines and the point let a test choose an evaluation that finds something or nothing:
    // mode 0 asks for points, so a subset of lines alone fails in it. The records are cleared
    // last, to keep what the drawing left out of the tests' log counts.
    void SetUp() override {
        line1_ = Line(View(), 0.0, 0.0, 40.0, 0.0);
        line2_ = Line(View(), 40.0, 0.0, 40.0, 30.0);
        point_ = Point(View(), 10.0, 10.0);
        ClearRecords();
    }
    // The status is dropped, so a failed read looks like an empty list. Tests that care about the
    // status call GetSubsetList themselves.
    static std::vector<std::string> Listed(const VekBaseUnknown_var& manager) {
        VekListValVekBaseUnknown_var subsets;
        (void)VekIMoxSubsetManagerAccess_var(manager)->GetSubsetList(subsets);
        return Names(subsets);
    }
    // The live listeners of the views of the view's sheet.
    int SheetListeners() const {
        // Without a sheet adapter the answer is -1 each time, so a later check for one listener
        // more than before fails instead of passing by chance.
        VekSheetAdapter* sheet = VekSheetAdapter::FromUnknown(FirstSheet().get());
        return sheet ? sheet->GetViewsObservable().GetListenersCount() : -1;
    }
    // Takes the stored outputs away, so that Evaluated can tell a new evaluation from one left by
    // an earlier case.
    static void Unevaluate(const VekISpecObject_var& subset) {
        VekISpecAttrAccess_var access(subset);
        VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey("OutputGeoms"));
        EXPECT_EQ(access->UnsetAttributeValue(key.get()), S_OK);
    }
    // Evaluation is what stores OutputGeoms, so a value there stands for "was evaluated with
    // success". A failed evaluation of a subset that had no outputs leaves it without any.
    static bool Evaluated(const VekISpecObject_var& subset) {
        return VekSpecAttrByName::IsValuated(subset.get(), "OutputGeoms");
    }

    VekISpecObject_var line1_;
    VekISpecObject_var line2_;
    VekISpecObject_var point_;
};

TEST_F(SubsetManagerTest, TheListTakesEachSubsetOnceFromTheCallersListAndAppendsInMode1) {
    VekISpecObject_var s1 = MakeSubset(View(), {line1_});
    VekISpecObject_var s2 = MakeSubset(View(), {line2_});
    VekISpecObject_var s3 = MakeSubset(View(), {point_}, 0);
    VekISpecObject_var manager = MakeManager(View(), {});
    VekIMoxSubsetManagerAccess_var access(manager);
    EXPECT_TRUE(Listed(manager).empty());
    // The repeated s1 is dropped from the caller's own list as well as from what is stored: {s1,
    // s1, s2} comes back as {s1, s2}.
    VekListValVekBaseUnknown_var items = List({s1, s1, s2});
    EXPECT_EQ(access->SetSubsetList(items, 1), S_OK);
    EXPECT_EQ(Names(items), Names(List({s1, s2})));
    EXPECT_EQ(Listed(manager), Names(List({s1, s2})));
    // Mode 0 compares with what is stored: s2 is already listed, so only s3 is added and the list
    // becomes s1, s2, s3.
    items = List({s2, s3});
    EXPECT_EQ(access->SetSubsetList(items, 0), S_OK);
    EXPECT_EQ(Listed(manager), Names(List({s1, s2, s3})));
    // Mode 1 drops repeats within the given list only and does not look at the stored one, so s1
    // is listed a second time, at the end.
    items = List({s1});
    EXPECT_EQ(access->SetSubsetList(items, 1), S_OK);
    EXPECT_EQ(Listed(manager), Names(List({s1, s2, s3, s1})));
    // The getter appends to what the caller holds.
    VekListValVekBaseUnknown_var held = List({point_});
    EXPECT_EQ(access->GetSubsetList(held), S_OK);
    EXPECT_EQ(Names(held), Names(List({point_, s1, s2, s3, s1})));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetManagerTest, RefusedListsChangeNothing) {
    VekISpecObject_var s1 = MakeSubset(View(), {line1_});
    VekISpecObject_var manager = MakeManager(View(), {s1});
    // These two features fail at different steps: the first has no attribute access to ask, the
    // second has the access but gets no key from it. Each step logs its own message.
    VekISpecObject_var noAttributes = MakeTestFeature("NoAttrManagerMox", View().get());
    VekISpecObject_var noKey = MakeTestFeature("SpyManagerMox", View().get());
    SpyOf(noKey.get())->hideAttributes = true;
    struct Case {
        const char* what;
        VekISpecObject_var target;
        std::vector<VekISpecObject_var> items;
        int mode;
        const char* message;  // logged with the empty check kind; none when null
    };
    // Null items alone are refused silently; each of the other cases logs one line. The two access
    // failures also answer E_INVALIDARG here, while the getter below answers E_FAIL for them.
    const Case cases[] = {
        {"an empty list", manager, {}, 1, "Bad inputs of method"},
        {"mode 2", manager, {s1}, 2, "Bad inputs of method"},
        {"mode -1", manager, {s1}, -1, "Bad inputs of method"},
        {"only null items", manager, {nullptr, nullptr}, 1, nullptr},
        {"no attribute access", noAttributes, {s1}, 1, "Cannot make QI to VekISpecAttrAccess"},
        {"no key", noKey, {s1}, 1, "The key isn't available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the count below is that of one call.
        ClearLog();
        VekListValVekBaseUnknown_var items = List(c.items);
        EXPECT_EQ(VekIMoxSubsetManagerAccess_var(c.target)->SetSubsetList(items, c.mode), E_INVALIDARG);
        EXPECT_EQ(LogSize(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(LogCount("", c.message), 1);
        }
    }
    // The manager was the target of four refused calls, two of them with s1 in the list. An append
    // made before the mode check would show here as a second s1.
    EXPECT_EQ(Listed(manager), Names(List({s1})));
    // Reading fails the same ways, with its own messages.
    ClearLog();
    VekListValVekBaseUnknown_var out;
    EXPECT_EQ(VekIMoxSubsetManagerAccess_var(noAttributes)->GetSubsetList(out), E_FAIL);
    EXPECT_EQ(VekIMoxSubsetManagerAccess_var(noKey)->GetSubsetList(out), E_FAIL);
    // The getter's texts differ from the setter's by a missing "to" and a capital K, so neither
    // can stand in for the other in these checks.
    EXPECT_EQ(LogCount("", "Cannot make QI VekISpecAttrAccess"), 1);
    EXPECT_EQ(LogCount("", "The Key isn't available"), 1);
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(SubsetManagerTest, EvaluatingAllSubsetsGoesOnAfterAFailedEvaluationOnly) {
    VekISpecObject_var first = MakeSubset(View(), {line1_});
    VekISpecObject_var failing = MakeSubset(View(), {line1_, line2_}, 0);  // points asked, none there
    VekISpecObject_var third = MakeSubset(View(), {point_}, 0);
    struct Case {
        const char* what;
        std::vector<VekISpecObject_var> listed;  // through a real manager; empty: through a stand-in
        VekListValVekBaseUnknown_var given;      // what the stand-in lists
        HRESULT listAnswer;
        HRESULT expected;
        bool thirdEvaluated;
        const char* check;
        const char* message;
    };
    // A failed evaluation is remembered and the loop goes on: with {first, failing, third}, third
    // is still evaluated and the answer is E_FAIL. An entry that is null or lacks the geometry
    // interface ends the loop, so third stays without outputs.
    const Case cases[] = {
        {"the second evaluation fails",
         {first, failing, third},
         {},
         S_OK,
         E_FAIL,
         true,
         "",
         "Evaluate of the Profile failed"},
        {"the second entry is no subset",
         {first, line2_, third},
         {},
         S_OK,
         E_FAIL,
         false,
         "",
         "Cannot make QI to VekIMoxProfileGeoms"},
        {"the second entry is null",
         {},
         List({first, nullptr, third}),
         S_OK,
         E_UNEXPECTED,
         false,
         "ON POINTER ",
         "NULL handler"},
        {"the list cannot be read", {}, List({first, third}), E_FAIL, E_FAIL, false, "", "Cannot retrieve the Subsets"},
        {"every evaluation succeeds", {first, third}, {}, S_OK, S_OK, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three subsets are shared by all cases. Without this, outputs stored in one case
        // would make the next look evaluated.
        for (const auto& subset : {first, failing, third}) Unevaluate(subset);
        VekIMoxSubsetManagerAccess_var manager;
        if (!c.listed.empty()) {
            // Each real manager gets a newly placed view, so the managers of several cases do not
            // meet in one view.
            manager = MakeManager(PlaceView(1, 200.0, 80.0), c.listed);
        } else {
            manager = VekIMoxSubsetManagerAccess_var::Adopt(new ListedManager(c.given, c.listAnswer));
        }
        // Cleared only after the manager is made, since placing its view may log lines of its own.
        ClearLog();
        EXPECT_EQ(VekMoxSubsetManagerToolbox::EvaluateAllSubsets(manager.get(), 1), c.expected);
        // Work done before the loop ends is kept: first has its outputs in every case but the one
        // where the list could not be read at all.
        EXPECT_EQ(Evaluated(first), SUCCEEDED(c.listAnswer));
        EXPECT_EQ(Evaluated(third), c.thirdEvaluated);
        EXPECT_FALSE(Evaluated(failing));
        EXPECT_EQ(LogSize(), c.check ? 1u : 0u);
        if (c.check) {
            EXPECT_EQ(LogCount(c.check, c.message), 1);
        }
    }
    ClearLog();
    // A null manager is a failure but is not logged; a manager with an empty list is a success
    // with nothing to do.
    EXPECT_EQ(VekMoxSubsetManagerToolbox::EvaluateAllSubsets(nullptr, 1), E_FAIL);
    VekIMoxSubsetManagerAccess_var none = VekIMoxSubsetManagerAccess_var::Adopt(new ListedManager({}));
    EXPECT_EQ(VekMoxSubsetManagerToolbox::EvaluateAllSubsets(none.get(), 1), S_OK);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetManagerTest, TheBuildEvaluatesEverySubsetInMode1) {
    // The probe stores the modes it is called with, which shows both the mode the build passes and
    // how often it evaluates each entry.
    VekISpecObject_var probe = MakeTestFeature("ProbeSubsetMox", View().get());
    VekISpecObject_var subset = MakeSubset(View(), {line1_});
    VekISpecObject_var manager = MakeManager(View(), {probe, subset});
    EXPECT_EQ(VekIBuild_var(manager)->Build(), S_OK);
    ASSERT_NE(ProbeOf(probe.get()), nullptr);
    EXPECT_EQ(*ProbeOf(probe.get()), std::vector<int>{1});
    EXPECT_TRUE(Evaluated(subset));
    // The modeler's update of the manager is that build.
    EXPECT_FALSE(manager->IsUpToDate());
    // Calling Build directly evaluated the subsets but left the manager out of date; the update
    // runs the build once more, hence the second 1 in the probe, and marks the manager up to date.
    EXPECT_EQ(manager->Update(), S_OK);
    EXPECT_EQ(*ProbeOf(probe.get()), (std::vector<int>{1, 1}));
    EXPECT_TRUE(manager->IsUpToDate());
    // A manager that answers no manager access cannot build.
    VekISpecObject_var bare = MakeTestFeature("NoAccessManagerMox", View().get());
    EXPECT_EQ(VekIBuild_var(bare)->Build(), E_FAIL);
    EXPECT_EQ(LogCount("", "Cannot make QI to VekOMoxSubsetManagerAccess"), 1);
    // The log has not been cleared since the start of the test, so this one line also shows that
    // the builds above logged nothing.
    EXPECT_EQ(LogSize(), 1u);
}

TEST_F(SubsetManagerTest, SubscribingListensToTheSheetOnceAndUnsubscribingOnlyWhenSubscribed) {
    // The checks are relative to this count, because the sheet may already have listeners.
    const int before = SheetListeners();
    VekISpecObject_var subset = MakeSubset(View(), {line1_});
    VekISpecObject_var manager = MakeManager(View(), {subset});  // subscribes
    VekIDrwSubscriber_var subscriber(manager);
    EXPECT_EQ(subscriber->IsSubscribed(), 1);
    EXPECT_EQ(SheetListeners(), before + 1);
    // Already subscribed: the second subscription goes nowhere, so it does not need the view.
    VekIDescendants_var viewChildren(View());
    // With the manager out of its view the way to the sheet is cut, so a second subscription that
    // really tried to reach it would fail. S_OK below shows that the subscribed state is tested
    // first.
    ASSERT_EQ(viewChildren->RemoveChild(manager.get()), S_OK);
    EXPECT_EQ(subscriber->Subscribe(), S_OK);
    EXPECT_EQ(subscriber->Unsubscribe(), E_FAIL);  // out of its view, it cannot reach the sheet
    EXPECT_EQ(subscriber->IsSubscribed(), 1);
    // Back under the view, the sheet can be reached again and the same call to Unsubscribe now
    // succeeds. The failed one had left the subscription in place.
    ASSERT_EQ(viewChildren->Append(manager.get()), S_OK);
    EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
    EXPECT_EQ(subscriber->IsSubscribed(), 0);
    EXPECT_EQ(SheetListeners(), before);

    // Not subscribed: nothing is called. A listener registered by hand stays.
    VekISheetViewsObservable_var views(FirstSheet());
    // Registered directly with the sheet, the listener is counted there while the manager still
    // holds itself unsubscribed. Unsubscribe goes by the manager's own state, so it succeeds and
    // removes nothing.
    ASSERT_EQ(views->AddViewsListener(subscriber.get()), S_OK);
    EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
    EXPECT_EQ(SheetListeners(), before + 1);
    // Taken out by hand, or the last listener count of the test would be one too high.
    ASSERT_EQ(views->RemoveViewsListener(subscriber.get()), S_OK);

    // A manager in no view cannot subscribe.
    VekISpecObject_var orphan = MakeTestFeature("SpyManagerMox", View().get());
    // View() only tells in which container the feature is made; it does not become a child of the
    // view, so there is no sheet to find. The failed call must leave neither a subscribed state
    // nor a listener.
    EXPECT_EQ(VekIDrwSubscriber_var(orphan)->Subscribe(), E_FAIL);
    EXPECT_EQ(VekIDrwSubscriber_var(orphan)->IsSubscribed(), 0);
    EXPECT_EQ(SheetListeners(), before);

    // The subscriber base's own operations, and the one without effect.
    EXPECT_EQ(subscriber->RefreshSubscriptions(), S_OK);
    EXPECT_NE(subscriber->GetCallbackManager(), nullptr);
    // S_FALSE is a success code, here for a call that has no effect.
    EXPECT_EQ(subscriber->RemoveSubscriptionsOn(View().get()), S_FALSE);
    EXPECT_EQ(LogSize(), 0u);
}

// A sheet tells the listeners of its views of each section it removes: a subscribed manager hears it quietly.
TEST_F(SubsetManagerTest, ASectionRemovedFromASheetWithASubscribedManagerLogsNothing) {
    VekISpecObject_var subset = MakeSubset(View(), {line1_});
    VekISpecObject_var manager = MakeManager(View(), {subset});
    // Without a live subscription the quiet log below would prove nothing.
    ASSERT_EQ(VekIDrwSubscriber_var(manager)->IsSubscribed(), 1);
    VekISpecObject_var section = section_double::MakeSection(FirstSheet().get(), "S");
    ASSERT_TRUE(section);
    // Cleared after the section is made, so that the journal holds only what its deletion causes.
    section_double::Journal().clear();
    ClearLog();
    ASSERT_EQ(VekSpecObjServices::Delete(section.get()), S_OK);
    // The sheet did handle it as a section's removal.
    EXPECT_EQ(section_double::Journal(), std::vector<std::string>{"RemoveSubViews S"});
    EXPECT_EQ(LogSize(), 0u);
    EXPECT_EQ(VekIDrwSubscriber_var(manager)->IsSubscribed(), 1);
}

TEST_F(SubsetManagerTest, OneUndoOfASubsetAndManagerMadeAndEvaluatedLeavesNeither) {
    // Taken before the transaction opens; this is the state that one undo has to bring back
    // exactly.
    const std::string before = Dump();
    const int children = VekIDescendants_var(View())->GetNumberOfChildren();
    ASSERT_EQ(Open("make a subset and its manager"), S_OK);
    VekISpecObject_var subset = MakeSubset(View(), {line1_, line2_});
    VekISpecObject_var manager = MakeManager(View(), {subset});
    VekListValVekBaseUnknown_var result;
    int dimension = 0, domains = 0;
    unsigned char f[7] = {};
    // Evaluated inside the transaction, so that the writing of the outputs is undone together with
    // the two creations. The seven flags are filled by the call but not checked here.
    ASSERT_EQ(VekIMoxProfileGeoms_var(subset)->Evaluate(result, dimension, domains, f[0], f[1], f[2], f[3], f[4], f[5],
                                                        f[6], 0),
              S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(CountOfType("SubsetMox"), 1);
    EXPECT_EQ(CountOfType("SubsetManagerMox"), 1);

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(CountOfType("SubsetMox"), 0);
    EXPECT_EQ(CountOfType("SubsetManagerMox"), 0);
    // The handles stay usable after the undo and report a deleted object; the redo below brings
    // the features back behind the same handles.
    EXPECT_TRUE(subset->IsNull());
    EXPECT_TRUE(manager->IsNull());
    EXPECT_EQ(VekIDescendants_var(View())->GetNumberOfChildren(), children);
    // Making the manager also linked it to the view, so the undo has to clear that link too.
    EXPECT_FALSE(VekSpecAttrByName::IsValuated(View().get(), "SketchOutputManager"));
    EXPECT_EQ(Dump(), before);
    // The sheet still lists the deleted manager, whose subscription is no document data: a section's removal
    // reaches it and it answers quietly.
    VekISpecObject_var section = section_double::MakeSection(FirstSheet().get(), "S");
    ASSERT_TRUE(section);
    ClearLog();
    ASSERT_EQ(VekSpecObjServices::Delete(section.get()), S_OK);
    EXPECT_EQ(LogSize(), 0u);

    ASSERT_EQ(Redo(), S_OK);
    EXPECT_FALSE(subset->IsNull());
    EXPECT_FALSE(manager->IsNull());
    // The outputs return with the redo itself; nothing is evaluated again.
    EXPECT_EQ(Outputs(subset), Names(List({line1_, line2_})));
    EXPECT_EQ(Listed(manager), Names(List({subset})));
    EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetLink(View().get(), "SketchOutputManager").get(), manager.get()));
}

}  // namespace
}  // namespace profile_test
