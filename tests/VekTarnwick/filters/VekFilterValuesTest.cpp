// The filter engine's values: entries made on first write, reads that answer the object's status, refused writes
// that write nothing, value types, resets, listeners.
#include <gtest/gtest.h>

#include "VekFilterTestSupport.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekSpecAttrByName.h"
#include "VekUnknownList.h"

namespace filter_test {
namespace {

// Gives each test one empty filter with a recorder listening to it, a view of type 2 named "View2"
// and a thing named "Thing". Nothing is written to the filter during set-up, so the first write in
// a test is the one that makes an entry.
class FilterValues : public FilterTest {
protected:
    void SetUp() override {
        filter_ = MakeFilter();
        access_ = Access(filter_.get());
        ASSERT_TRUE(access_);
        view_ = View(2);
        thing_ = MakeThing(LayoutContainer(), "Thing");
        recorder_ = ValueRecorder::Create(&journal_);
        // The cast picks the listener base of the recorder as the pointer to hand over;
        // RemoveListener is given the same one.
        ASSERT_EQ(access_->AddListener(static_cast<VekIMoxVisuFilterAccessListener*>(recorder_.get())), S_OK);
        // Drops whatever set-up logged, so the log counts in a test cover that test's own calls.
        ClearLog();
    }
    VekIUnknownList_var ListOf(std::initializer_list<VekBaseUnknown*> objects) {
        VekIUnknownList_var list = VekUnknownList::Create();
        unsigned int i = 0;
        // Positions in this list start at 0, unlike the positions of GetObject and the feature
        // lists, which start at 1.
        for (VekBaseUnknown* o : objects) EXPECT_EQ(list->Add(i++, o), S_OK);
        return list;
    }

    VekISpecObject_var filter_;
    VekIMoxVisuFilterAccess_var access_;
    VekISpecObject_var view_;
    VekISpecObject_var thing_;
    // The recorder holds a plain pointer to this vector. Members are destroyed in reverse order,
    // so declaring the journal first makes it outlast the fixture's hold on the recorder.
    std::vector<std::string> journal_;
    VekVar<ValueRecorder> recorder_;
};

TEST_F(FilterValues, ANewFilterHasNoEntryAndReadsNothing) {
    // Starts at -1, so a 0 afterwards shows that the call wrote the count.
    int count = -1;
    EXPECT_EQ(access_->GetObjectCount(count), S_OK);
    EXPECT_EQ(count, 0);
    bool value = false;
    EXPECT_EQ(access_->GetValue(view_.get(), 0, value), E_FAIL);
    EXPECT_FALSE(value);
    EXPECT_EQ(access_->GetFilterMode(), VekMoxFilterModeDefault);
    // Starts non-null on purpose: finding nullptr afterwards shows that the call clears the
    // pointer although there is no capture.
    VekBaseUnknown* capture = view_.get();
    EXPECT_EQ(access_->GetCapture(IID_VekBaseUnknown, reinterpret_cast<void**>(&capture)), S_FALSE);
    EXPECT_EQ(capture, nullptr);
    EXPECT_FALSE(access_->IsFromCapture());
    // The failed read above is part of this: asking for an object without an entry is answered
    // with E_FAIL and logs nothing.
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(FilterValues, TheFirstWriteMakesOneEntryAndTheSecondOnlyChangesIt) {
    ASSERT_EQ(access_->SetValue(view_.get(), 1, false), S_OK);
    // A new entry holds a value for each of the types 0, 1 and 2, and those not written are 1.
    // Writing false to type 1 therefore gives 1 0 1.
    EXPECT_EQ(Entries(filter_.get()), (std::vector<std::string>{"View2 1 0 1"}));
    // Listeners hear of the entry before they hear of its value; the second write finds the entry
    // and sends the change alone.
    EXPECT_EQ(journal_, (std::vector<std::string>{"added View2", "changed View2 1 0"}));
    EXPECT_EQ(recorder_->lastFilter, access_.get());
    journal_.clear();
    ASSERT_EQ(access_->SetValue(view_.get(), 2, false), S_OK);
    EXPECT_EQ(Entries(filter_.get()), (std::vector<std::string>{"View2 1 0 0"}));
    EXPECT_EQ(journal_, (std::vector<std::string>{"changed View2 2 0"}));
    // Set to the opposite of the expected answer before the read, so the check fails if the call
    // leaves it alone.
    bool value = true;
    EXPECT_EQ(access_->GetValue(view_.get(), 1, value), S_OK);
    EXPECT_FALSE(value);
    EXPECT_EQ(access_->GetValue(view_.get(), 0, value), S_OK);
    EXPECT_TRUE(value);
    // The entry is the filter's child, made in its container, with an empty name.
    VekListValVekISpecObject_var entries;
    ASSERT_EQ(VekSpecAttrByName::GetFeatures(filter_.get(), "ObjectFilterList", entries), S_OK);
    // Feature lists count from 1, so this is the first and only entry.
    EXPECT_TRUE(VekIsEqual(entries[1]->GetFather().get(), filter_.get()));
    EXPECT_EQ(entries[1]->GetType(), "ObjectFilterMox");
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(FilterValues, AReadAnswersTheObjectsStatus) {
    // Done while the rule still answers filterable, because the write would be refused under
    // either status set below.
    ASSERT_EQ(access_->SetValue(thing_.get(), 0, false), S_OK);
    bool value = true;
    SetRule(thing_.get(), FilterableStatusNotFilterable);
    // S_FALSE is a success code, so the value is delivered along with it: the false stored for
    // type 0 replaces the true set above. Callers have to compare codes rather than test for
    // success.
    EXPECT_EQ(access_->GetValue(thing_.get(), 0, value), S_FALSE);
    EXPECT_FALSE(value);
    SetRule(thing_.get(), FilterableStatusSuspended);
    value = true;
    EXPECT_EQ(access_->GetValue(thing_.get(), 0, value), S_FILTERABLE_SUSPENDED);
    EXPECT_FALSE(value);
    SetRule(thing_.get(), FilterableStatusUndefined);  // the old status stays: still suspended
    // Type 1 was never written and still holds its initial 1, hence true, while the code reports
    // the status kept from the previous question.
    EXPECT_EQ(access_->GetValue(thing_.get(), 1, value), S_FILTERABLE_SUSPENDED);
    EXPECT_TRUE(value);
}

TEST_F(FilterValues, AWriteToAnObjectNotPlainlyFilterableWritesNothing) {
    for (unsigned int status : {FilterableStatusNotFilterable, FilterableStatusSuspended}) {
        SCOPED_TRACE(status);
        SetRule(thing_.get(), status);
        EXPECT_EQ(access_->SetValue(thing_.get(), 0, false), E_FAIL);
    }
    // Views of type 13 answer S_FALSE when asked for filterability, so a view is refused here in
    // the same way as the thing.
    const VekISpecObject_var fixedType = View(13);
    EXPECT_EQ(access_->SetValue(fixedType.get(), 0, false), E_FAIL);
    // No entry may be left behind by a refused write, since an entry made before the status check
    // would show up here with its initial values.
    EXPECT_TRUE(Entries(filter_.get()).empty());
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(FilterValues, AnUnknownValueTypeIsNeitherWrittenNorRead) {
    // The types run from 0 to 2; 3 here and -1 below are the nearest values outside on either
    // side.
    EXPECT_EQ(access_->SetValue(view_.get(), 3, false), E_INVALIDARG);
    EXPECT_EQ(LogCount("", "Unknown type"), 1);
    EXPECT_TRUE(Entries(filter_.get()).empty());
    EXPECT_TRUE(journal_.empty());
    // Makes an entry first, so the refusal of the read below comes from the type and not from a
    // missing entry.
    ASSERT_EQ(access_->SetValue(view_.get(), 0, false), S_OK);
    bool value = false;
    EXPECT_EQ(access_->GetValue(view_.get(), -1, value), E_INVALIDARG);
    EXPECT_FALSE(value);
    // The log is not cleared in between: one line from the write and one from the read.
    EXPECT_EQ(LogCount("", "Unknown type"), 2);
}

TEST_F(FilterValues, AFailingReadLeavesTheValueAsTheCallerGaveIt) {
    ASSERT_EQ(access_->SetValue(view_.get(), 0, false), S_OK);
    // An entry whose values cannot be read: its list is emptied behind the filter's back.
    VekListValVekISpecObject_var entries;
    ASSERT_EQ(VekSpecAttrByName::GetFeatures(filter_.get(), "ObjectFilterList", entries), S_OK);
    VekISpecAttrAccess_var entryAccess(entries[1]);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(entryAccess->GetAttrKey("FilterValueList"));
    // Leaves the entry and its link in place and takes only its values, so the object is still
    // found and the read fails after that.
    ASSERT_EQ(entryAccess->RemoveAll(key.get()), S_OK);
    bool value = false;
    EXPECT_TRUE(FAILED(access_->GetValue(view_.get(), 1, value)));
    // Type 1 was stored as 1, so a value that had been passed on would be true; false shows the
    // caller's variable was not touched.
    EXPECT_FALSE(value);
    // And an entry whose object link is broken.
    ASSERT_EQ(VekSpecAttrByName::SetLink(entries[1].get(), "FilteredObject", nullptr), S_OK);
    // With its link gone the entry no longer matches the view, and the answer is the same E_FAIL
    // as for an object that never had one.
    EXPECT_EQ(access_->GetValue(view_.get(), 1, value), E_FAIL);
    EXPECT_FALSE(value);
}

TEST_F(FilterValues, ResetDeletesEntriesAndAnnouncesOnlyThose) {
    const VekISpecObject_var other = View(3);
    const VekISpecObject_var never = View(4);
    ASSERT_EQ(access_->SetValue(view_.get(), 0, false), S_OK);
    ASSERT_EQ(access_->SetValue(other.get(), 0, false), S_OK);
    journal_.clear();
    // An empty list is valid input and resets nothing; it does not mean "reset all".
    EXPECT_EQ(access_->ResetValues(ListOf({}).get()), S_OK);
    EXPECT_EQ(access_->ResetValues(ListOf({other.get(), never.get(), view_.get()}).get()), S_OK);
    // Removals are announced in the order of the list passed in, not in the order the entries were
    // made: View3 was written second but goes first. View4 has no entry, so it is skipped without
    // a notice and without stopping the walk.
    EXPECT_EQ(journal_, (std::vector<std::string>{"removed View3", "removed View2"}));
    EXPECT_TRUE(Entries(filter_.get()).empty());
    bool value = false;
    EXPECT_EQ(access_->GetValue(view_.get(), 0, value), E_FAIL);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);  // the object without entry
    EXPECT_EQ(access_->ResetValues(nullptr), E_UNEXPECTED);
}

TEST_F(FilterValues, ListenersOnceInOrderDeadOnesDroppedAndAStrangerEndsTheWalk) {
    std::vector<std::string> heard;
    const VekVar<ValueRecorder> a = ValueRecorder::Create(&heard, "a");
    VekVar<ValueRecorder> dead = ValueRecorder::Create(&heard, "dead");
    const VekBaseUnknown_var stranger = MakeMute();
    const VekVar<ValueRecorder> b = ValueRecorder::Create(&heard, "b");
    // Takes the fixture's own recorder out, so the listener count below covers just the ones added
    // here and journal_ has to stay empty.
    ASSERT_EQ(access_->RemoveListener(static_cast<VekIMoxVisuFilterAccessListener*>(recorder_.get())), S_OK);
    for (VekBaseUnknown* l :
         {static_cast<VekBaseUnknown*>(static_cast<VekIMoxVisuFilterAccessListener*>(a.get())),
          static_cast<VekBaseUnknown*>(static_cast<VekIMoxVisuFilterAccessListener*>(a.get())),
          static_cast<VekBaseUnknown*>(static_cast<VekIMoxVisuFilterAccessListener*>(dead.get())), stranger.get(),
          static_cast<VekBaseUnknown*>(static_cast<VekIMoxVisuFilterAccessListener*>(b.get()))})
        ASSERT_EQ(access_->AddListener(l), S_OK);
    // Five additions but four listeners, since the second one of "a" is not stored again.
    EXPECT_EQ(Engine(filter_.get())->ListenerCount(), 4);
    // Releases the test's reference. The filter's list does not keep a listener alive, so this one
    // is gone when the notices go out.
    dead = nullptr;
    ASSERT_EQ(access_->SetValue(view_.get(), 0, false), S_OK);
    // One write sends two notices, and each walks the list from the start. "a" hears both; the
    // stranger, which has no listener interface, ends the walk, so "b" behind it hears neither.
    EXPECT_EQ(heard, (std::vector<std::string>{"a: added View2", "a: changed View2 0 0"}));
    // One line for each of the two walks that stopped at the stranger.
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);
    // Only the dead listener leaves the list, 4 to 3; the stranger stays and ends later walks too.
    EXPECT_EQ(Engine(filter_.get())->ListenerCount(), 3);
    EXPECT_EQ(access_->AddListener(nullptr), E_UNEXPECTED);
    EXPECT_EQ(access_->RemoveListener(nullptr), E_UNEXPECTED);
    EXPECT_TRUE(journal_.empty());  // removed
}

TEST_F(FilterValues, ObjectsByPositionAndTheFilterMode) {
    ASSERT_EQ(access_->SetValue(view_.get(), 0, false), S_OK);
    // Writing true, which is the initial value anyway, still makes an entry, so the thing takes
    // position 2.
    ASSERT_EQ(access_->SetValue(thing_.get(), 0, true), S_OK);
    VekISpecObject_var got;
    EXPECT_EQ(access_->GetObject(2, IID_VekISpecObject, VekOut(got)), S_OK);
    EXPECT_TRUE(VekIsEqual(got.get(), thing_.get()));
    SetRule(thing_.get(), FilterableStatusSuspended);
    // As with reads of values, the code carries the object's current status instead of a plain
    // S_OK.
    EXPECT_EQ(access_->GetObject(2, IID_VekISpecObject, VekOut(got)), S_FILTERABLE_SUSPENDED);
    // Two entries exist, so position 3 is the first one past the end.
    EXPECT_EQ(access_->GetObject(3, IID_VekISpecObject, VekOut(got)), E_FAIL);
    EXPECT_EQ(LogCount("", "External Object not found"), 1);
    EXPECT_EQ(access_->GetObject(1, IID_VekIMoxVisuFilterAccess, VekOut(got)), E_FAIL);  // a view is no filter
    EXPECT_EQ(access_->GetObject(1, IID_VekISpecObject, nullptr), E_UNEXPECTED);

    struct Mode {
        int stored;
        VekMoxFilterMode mode;
        int logged;
    };
    // 7 is no known mode: it is read as the default and logged, while a stored 1 gives the same
    // mode silently. The log count is what separates the two.
    for (const Mode& m : {Mode{1, VekMoxFilterModeDefault, 0}, Mode{2, VekMoxFilterModeSubViews, 0},
                          Mode{7, VekMoxFilterModeDefault, 1}}) {
        SCOPED_TRACE(m.stored);
        // Clears the log in each round, so a line from one mode is not counted for the next.
        ClearLog();
        ASSERT_EQ(VekSpecAttrByName::SetInt(filter_.get(), "FilterMode", m.stored), S_OK);
        EXPECT_EQ(access_->GetFilterMode(), m.mode);
        EXPECT_EQ(LogCount("", "Unknown FilterMode"), m.logged);
    }
}

}  // namespace
}  // namespace filter_test
