// Positional edits of list attributes: they must answer and leave the model exactly as a write of the whole
// edited list does, and their undo and redo must give back the same lists, fathers and pointing index. And the
// transactions that carry them: a large one leaves nothing behind that a later one would trip on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekFeature.h"
#include "VekISpecAttrAccess.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecAttrKey.h"
#include "VekSpecCatalog.h"
#include "VekSpecModeler.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

namespace {

const char* const Catalog = R"(type TstListOwner
  attr Kids list feature aggregating
  attr Inputs list feature reference input
  attr Numbers list integer
  attr Links list external
  attr Kid feature aggregating
  attr V integer
startup TstListOwner TstListOwner
)";

VekISpecAttrKey* Key(const char* name) { return VekSpecAttrKey::Intern(name); }

std::string Name(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec ? spec->GetName().str() : "?";
}

class ListEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekListEditTest.feat", Catalog), nullptr) << VekSpecCatalog::LastError();
    }
    void SetUp() override {
        doc_ = VekDocument::Create("Part");
        owner_ = Make("owner");
        for (const char* name : {"a", "b", "c", "d"}) items_.push_back(Make(name));
    }
    void TearDown() override {
        owner_ = nullptr;
        items_.clear();
        doc_ = nullptr;
    }

    VekISpecObject_var Make(const char* name) {
        VekOsmSUHandler handler("TstListOwner", "", "VekListEditTest.feat");
        VekISpecObject_var out;
        EXPECT_EQ(handler.Instanciate(out, static_cast<VekIContainer*>(doc_->FindContainer("VekPrtCont")), name), S_OK);
        return out;
    }
    static VekFeature* F(const VekISpecObject_var& f) { return VekFeature::FromUnknown(f.get()); }
    static int Slot(const VekISpecObject_var& f, const char* attr) {
        return F(f)->GetSchema()->Find(Key(attr)->GetId());
    }
    static VekSpecValue Element(const VekISpecObject_var& f) {
        return VekSpecValue(VekBaseUnknown_var(static_cast<VekBaseObject*>(F(f))));
    }
    VekISpecObject_var& Item(char name) { return items_[static_cast<std::size_t>(name - 'a')]; }

    // What a caller can see of the owner's list and of every item: the list by name (or "unset"), and per item its
    // father and the features pointing at it.
    std::string State(const char* attr) {
        std::string s = std::string(attr) + ":";
        VekISpecAttrAccess_var access(owner_.get());
        VekListValVekISpecObject_var list;
        if (!access->TestAttributeValue(Key(attr))) s += " unset";
        (void)access->GetListOfSpecObjects(Key(attr), list);
        for (const auto& e : list) s += " " + Name(e.get());
        for (auto& item : items_) {
            s += " | " + Name(item.get()) + " father=" + (item->GetFather() ? Name(item->GetFather().get()) : "-");
            VekListValVekISpecObject_var pointing;
            (void)item->ListPointing("", pointing);
            s += " pointed by";
            for (const auto& p : pointing) s += " " + Name(p.get());
        }
        return s;
    }
    // Writes the whole list of names (empty string: none) in place of the slot's value.
    void WriteWhole(const char* attr, const std::string& names) {
        std::vector<VekBaseUnknown_var> list;
        for (char n : names) list.emplace_back(static_cast<VekBaseObject*>(F(Item(n))));
        ASSERT_EQ(VekSpecModeler::Write(F(owner_), Slot(owner_, attr), VekSpecValue(std::move(list))), S_OK);
    }

    VekVar<VekDocument> doc_;
    VekISpecObject_var owner_;
    std::vector<VekISpecObject_var> items_;
};

struct EditCase {
    const char* what;
    const char* before;  // names listed before the edit
    std::function<HRESULT(VekFeature* owner, int slot, VekSpecValue d)> edit;
    const char* after;
};

// Append, insert, remove and replace at the first, a middle and the last position, on an aggregating list and
// on an input reference list: the edit gives the expected list; undo gives back the list, the fathers and the
// pointing index as they were; redo gives back the edited state; all as a whole-list write would.
TEST_F(ListEditTest, UndoAndRedoOfEachEditGiveBackTheSameListsAndIndex) {
    using M = VekSpecModeler;
    const std::vector<EditCase> cases = {
        {"append", "abc", [](VekFeature* o, int s, VekSpecValue d) { return M::Append(o, s, std::move(d)); }, "abcd"},
        {"append to no value", "", [](VekFeature* o, int s, VekSpecValue d) { return M::Append(o, s, std::move(d)); },
         "d"},
        {"insert first", "abc", [](VekFeature* o, int s, VekSpecValue d) { return M::InsertAt(o, s, 1, std::move(d)); },
         "dabc"},
        {"insert middle", "abc",
         [](VekFeature* o, int s, VekSpecValue d) { return M::InsertAt(o, s, 2, std::move(d)); }, "adbc"},
        {"insert before last", "abc",
         [](VekFeature* o, int s, VekSpecValue d) { return M::InsertAt(o, s, 3, std::move(d)); }, "abdc"},
        {"insert past last", "abc",
         [](VekFeature* o, int s, VekSpecValue d) { return M::InsertAt(o, s, 4, std::move(d)); }, "abcd"},
        {"remove first", "abc", [](VekFeature* o, int s, VekSpecValue) { return M::RemoveAt(o, s, 1); }, "bc"},
        {"remove middle", "abc", [](VekFeature* o, int s, VekSpecValue) { return M::RemoveAt(o, s, 2); }, "ac"},
        {"remove last", "abc", [](VekFeature* o, int s, VekSpecValue) { return M::RemoveAt(o, s, 3); }, "ab"},
        {"remove the only one", "a", [](VekFeature* o, int s, VekSpecValue) { return M::RemoveAt(o, s, 1); }, ""},
        {"replace first", "abc",
         [](VekFeature* o, int s, VekSpecValue d) { return M::ReplaceAt(o, s, 1, std::move(d)); }, "dbc"},
        {"replace middle", "abc",
         [](VekFeature* o, int s, VekSpecValue d) { return M::ReplaceAt(o, s, 2, std::move(d)); }, "adc"},
        {"replace last", "abc",
         [](VekFeature* o, int s, VekSpecValue d) { return M::ReplaceAt(o, s, 3, std::move(d)); }, "abd"},
    };
    for (const char* attr : {"Kids", "Inputs"}) {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(std::string(attr) + ", " + c.what);
            TearDown();
            SetUp();
            if (*c.before) WriteWhole(attr, c.before);
            const std::string before = State(attr);
            const int stampBefore = owner_->GetTimeStamp();
            // The state a whole write of the edited list leaves, taken on the same model and undone again.
            ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
            WriteWhole(attr, c.after);
            ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
            const std::string expected = State(attr);
            ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
            ASSERT_EQ(State(attr), before);

            ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
            ASSERT_EQ(c.edit(F(owner_), Slot(owner_, attr), Element(Item('d'))), S_OK);
            EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(owner_.get())->GetRecordCount(), 1);
            ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
            const std::string edited = State(attr);
            const int stampEdited = owner_->GetTimeStamp();
            EXPECT_EQ(edited, expected);
            EXPECT_GT(stampEdited, stampBefore);

            ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
            EXPECT_EQ(State(attr), before);
            EXPECT_EQ(owner_->GetTimeStamp(), stampBefore);
            ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
            EXPECT_EQ(State(attr), edited);
            EXPECT_EQ(owner_->GetTimeStamp(), stampEdited);
            ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
            EXPECT_EQ(State(attr), before);
        }
    }
}

// Positional edits and whole writes of one slot mixed in one transaction undo to the first list and redo to the
// last, whatever their order, each record finding the list as its edit left it.
TEST_F(ListEditTest, EditsMixedWithWholeWritesInOneTransactionUndoAndRedo) {
    {
        const int slot = Slot(owner_, "Numbers");
        VekISpecAttrAccess_var access(owner_.get());
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
        ASSERT_EQ(access->SetListOfIntegers(Key("Numbers"), VekListOfInt{1, 2}), S_OK);
        ASSERT_EQ(VekSpecModeler::Append(F(owner_), slot, VekSpecValue(3)), S_OK);  // 1 2 3
        ASSERT_EQ(access->SetListOfIntegers(Key("Numbers"), VekListOfInt{5}), S_OK);
        ASSERT_EQ(VekSpecModeler::Append(F(owner_), slot, VekSpecValue(6)), S_OK);  // 5 6
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
        VekAssertionLog::Instance().Clear();
        ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
        EXPECT_FALSE(access->TestAttributeValue(Key("Numbers")));
        ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
        VekListOfInt after;
        ASSERT_EQ(access->GetListOfIntegers(Key("Numbers"), after), S_OK);
        EXPECT_EQ(after, (VekListOfInt{5, 6}));
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 0u);
    }
    const int slot = Slot(owner_, "Kids");
    WriteWhole("Kids", "a");
    const std::string before = State("Kids");
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    WriteWhole("Kids", "ab");
    ASSERT_EQ(VekSpecModeler::InsertAt(F(owner_), slot, 1, Element(Item('c'))), S_OK);  // c a b
    WriteWhole("Kids", "ba");
    ASSERT_EQ(VekSpecModeler::Append(F(owner_), slot, Element(Item('d'))), S_OK);  // b a d
    ASSERT_EQ(VekSpecModeler::RemoveAt(F(owner_), slot, 2), S_OK);                 // b d
    WriteWhole("Kids", "db");
    ASSERT_EQ(VekSpecModeler::ReplaceAt(F(owner_), slot, 2, Element(Item('a'))), S_OK);  // d a
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    const std::string after = State("Kids");
    EXPECT_NE(after.find("Kids: d a |"), std::string::npos) << after;
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(State("Kids"), before);
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(State("Kids"), after);
}

// Each refusal of a positional edit is the refusal a whole write of the edited list gets, and changes nothing.
TEST_F(ListEditTest, RefusalsAreThoseOfTheWholeWrite) {
    using M = VekSpecModeler;
    VekISpecObject_var other = Make("other");
    VekISpecObject_var claimed = Make("claimed");
    ASSERT_EQ(M::Append(F(other), Slot(other, "Kids"), Element(claimed)), S_OK);  // claimed has a father now
    WriteWhole("Kids", "ab");
    ASSERT_EQ(M::Append(F(Item('a')), Slot(Item('a'), "Kid"), VekSpecValue{}), E_INVALIDARG);  // not a list
    const int kids = Slot(owner_, "Kids");
    struct Refusal {
        const char* what;
        std::function<HRESULT()> edit;
        HRESULT expected;
    };
    const std::vector<Refusal> refusals = {
        {"insert at 0", [&] { return M::InsertAt(F(owner_), kids, 0, Element(Item('d'))); }, E_INVALIDARG},
        {"insert past the end", [&] { return M::InsertAt(F(owner_), kids, 4, Element(Item('d'))); }, E_INVALIDARG},
        {"replace past the end", [&] { return M::ReplaceAt(F(owner_), kids, 3, Element(Item('d'))); }, E_INVALIDARG},
        {"remove at 0", [&] { return M::RemoveAt(F(owner_), kids, 0); }, E_INVALIDARG},
        {"remove past the end", [&] { return M::RemoveAt(F(owner_), kids, 3); }, E_INVALIDARG},
        {"an element of another type", [&] { return M::Append(F(owner_), kids, VekSpecValue(3)); }, E_INVALIDARG},
        {"a second place in the list", [&] { return M::Append(F(owner_), kids, Element(Item('a'))); }, E_INVALIDARG},
        {"the same one elsewhere", [&] { return M::ReplaceAt(F(owner_), kids, 2, Element(Item('a'))); }, E_INVALIDARG},
        {"a feature with another father", [&] { return M::InsertAt(F(owner_), kids, 1, Element(claimed)); },
         E_INVALIDARG},
        {"its own ancestor", [&] { return M::Append(F(Item('a')), Slot(Item('a'), "Kids"), Element(owner_)); },
         E_INVALIDARG},
        {"a null feature", [&] { return M::Append(F(owner_), kids, VekSpecValue(VekBaseUnknown_var())); },
         E_INVALIDARG},
    };
    const std::string before = State("Kids");
    const int stamp = owner_->GetTimeStamp();
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    for (const Refusal& r : refusals) EXPECT_EQ(r.edit(), r.expected) << r.what;
    // Replacing an element by itself is an equal write: accepted, and nothing happens.
    EXPECT_EQ(M::ReplaceAt(F(owner_), kids, 1, Element(Item('a'))), S_OK);
    EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(owner_.get())->GetRecordCount(), 0);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    EXPECT_EQ(State("Kids"), before);
    EXPECT_EQ(owner_->GetTimeStamp(), stamp);

    // A deleted owner takes no edit.
    ASSERT_EQ(VekSpecObjServices::Delete(owner_.get()), S_OK);
    EXPECT_EQ(M::Append(F(owner_), kids, Element(Item('d'))), E_ACCESSDENIED);
    EXPECT_EQ(M::RemoveAt(F(owner_), kids, 1), E_ACCESSDENIED);
}

// A list of links holds live links only: while one of them is dead, no edit that keeps it is accepted, as no
// whole write of such a list is.
TEST_F(ListEditTest, AListWithADeadLinkTakesNoEditThatKeepsIt) {
    VekISpecAttrAccess_var access(owner_.get());
    VekISpecObject_var doomed = Make("doomed");
    ASSERT_EQ(access->SetExternalObject(Key("Links"), Item('a').get(), 0), S_OK);
    ASSERT_EQ(access->SetExternalObject(Key("Links"), doomed.get(), 0), S_OK);
    ASSERT_EQ(access->SetExternalObject(Key("Links"), Item('b').get(), 0), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(doomed.get()), S_OK);
    doomed = nullptr;
    EXPECT_EQ(access->SetExternalObject(Key("Links"), Item('c').get(), 0), E_INVALIDARG);
    EXPECT_EQ(access->SetExternalObject(Key("Links"), Item('c').get(), 1), E_INVALIDARG);
    EXPECT_EQ(access->RemoveValue(Key("Links"), 1), E_INVALIDARG);
    int size = 0;
    ASSERT_EQ(access->GetListSize(Key("Links"), size), S_OK);
    EXPECT_EQ(size, 3);
    // Dropping the dead link itself is accepted, and then the list takes edits again.
    EXPECT_EQ(access->RemoveValue(Key("Links"), 2), S_OK);
    EXPECT_EQ(access->SetExternalObject(Key("Links"), Item('c').get(), 0), S_OK);
}

// The pointing index follows the edits and their undo: an input removed by an edit no longer takes its owner out
// of date, and does again once the removal is undone; the owner's own state goes out of date with each edit.
TEST_F(ListEditTest, InvalidationFollowsTheEditedInputList) {
    const int slot = Slot(owner_, "Inputs");
    WriteWhole("Inputs", "abc");
    auto outdates = [&](char item) {
        EXPECT_EQ(owner_->Update(), S_OK);
        EXPECT_TRUE(owner_->IsUpToDate());
        int v = 0;
        (void)VekISpecAttrAccess_var(Item(item).get())->GetInteger(Key("V"), v);
        EXPECT_EQ(VekISpecAttrAccess_var(Item(item).get())->SetInteger(Key("V"), v + 1), S_OK);
        return !owner_->IsUpToDate();
    };
    EXPECT_TRUE(outdates('b'));
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecModeler::RemoveAt(F(owner_), slot, 2), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    EXPECT_FALSE(owner_->IsUpToDate());
    EXPECT_FALSE(outdates('b'));
    EXPECT_TRUE(outdates('c'));
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_TRUE(outdates('b'));
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_FALSE(outdates('b'));
}

// The attribute access appends and replaces in place with the modeler's positional edits, and its list
// operations keep their answers.
TEST_F(ListEditTest, AttributeAccessEditsListsInPlace) {
    VekISpecAttrAccess_var access(owner_.get());
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    for (char n : std::string("abc")) ASSERT_EQ(access->SetSpecObject(Key("Kids"), Item(n).get(), 0), S_OK);
    ASSERT_EQ(access->SetSpecObject(Key("Kids"), Item('d').get(), 2), S_OK);  // a d c, b freed
    ASSERT_EQ(access->RemoveValue(Key("Kids"), 1), S_OK);                     // d c
    ASSERT_EQ(access->SetInteger(Key("Numbers"), 4, 0), S_OK);
    // One record per edit: appending never copies the list into the history.
    EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(owner_.get())->GetRecordCount(), 6);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    const std::string edited = State("Kids");
    EXPECT_NE(edited.find("Kids: d c | a father=- pointed by | b father=- pointed by | c father=owner"),
              std::string::npos)
        << edited;
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_FALSE(access->TestAttributeValue(Key("Kids")));
    EXPECT_FALSE(access->TestAttributeValue(Key("Numbers")));
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(State("Kids"), edited);
    VekListOfInt numbers;
    ASSERT_EQ(access->GetListOfIntegers(Key("Numbers"), numbers), S_OK);
    EXPECT_EQ(numbers, (VekListOfInt{4}));
}

// A transaction far larger than the next ones: each later transaction still records the first change of every
// attribute it touches, even those the large one touched, and undoes and redoes exactly that change.
TEST_F(ListEditTest, TransactionsAfterALargeOneRecordTheirOwnChanges) {
    VekISpecAttrAccess_var access(owner_.get());
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    std::vector<VekISpecObject_var> many;
    for (int i = 1; i <= 2000; ++i) {
        many.push_back(Make("many"));
        ASSERT_EQ(VekISpecAttrAccess_var(many.back().get())->SetInteger(Key("V"), i), S_OK);
        ASSERT_EQ(access->SetInteger(Key("Numbers"), i, 0), S_OK);
    }
    for (auto& item : items_) ASSERT_EQ(VekISpecAttrAccess_var(item.get())->SetInteger(Key("V"), 1), S_OK);
    ASSERT_EQ(access->SetListOfIntegers(Key("Numbers"), VekListOfInt{7}), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    for (int round = 2; round <= 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
        ASSERT_EQ(VekISpecAttrAccess_var(Item('b').get())->SetInteger(Key("V"), round), S_OK);
        ASSERT_EQ(VekISpecAttrAccess_var(Item('b').get())->SetInteger(Key("V"), round * 10), S_OK);
        ASSERT_EQ(access->SetListOfIntegers(Key("Numbers"), VekListOfInt{round}), S_OK);
        EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(owner_.get())->GetRecordCount(), 2);
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    }
    auto read = [&] {
        int v = 0;
        (void)VekISpecAttrAccess_var(Item('b').get())->GetInteger(Key("V"), v);
        VekListOfInt numbers;
        (void)access->GetListOfIntegers(Key("Numbers"), numbers);
        return std::to_string(v) + " " + std::to_string(numbers.Size() == 1 ? numbers[1] : -numbers.Size());
    };
    EXPECT_EQ(read(), "40 4");
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(read(), "30 3");
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(read(), "1 7");
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_FALSE(access->TestAttributeValue(Key("Numbers")));
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(read(), "20 2");
}

// Taking a feature out of a list by name: from the end when it is last, else from where it is; nothing when it is
// not listed. Each removal is one positional edit.
TEST_F(ListEditTest, RemoveByNameTakesTheFeatureOutWhereItIs) {
    struct Case {
        const char* what;
        const char* before;
        char removed;
        HRESULT result;
        const char* after;
    };
    const Case cases[] = {
        {"the last one", "abc", 'c', S_OK, "ab"},
        {"the first one", "abc", 'a', S_OK, "bc"},
        {"one in the middle", "abc", 'b', S_OK, "ac"},
        {"one not listed", "ab", 'd', S_FALSE, "ab"},
        {"from a list without value", "", 'a', S_FALSE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (*c.before) WriteWhole("Kids", c.before);
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
        EXPECT_EQ(VekSpecAttrByName::Remove(owner_.get(), "Kids", Item(c.removed).get()), c.result);
        EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(owner_.get())->GetRecordCount(), c.result == S_OK ? 1 : 0);
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
        std::string names;
        for (const auto& e : VekSpecAttrByName::GetList(owner_.get(), "Kids")) names += Name(e.get());
        EXPECT_EQ(names, c.after);
        EXPECT_FALSE(c.result == S_OK && Item(c.removed)->GetFather());
    }
    EXPECT_EQ(VekSpecAttrByName::Remove(owner_.get(), "Kids", nullptr), E_INVALIDARG);
    EXPECT_EQ(VekSpecAttrByName::Remove(owner_.get(), "NoSuchList", Item('a').get()), E_ACCESSDENIED);
}

}  // namespace
