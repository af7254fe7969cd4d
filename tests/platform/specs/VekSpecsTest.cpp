/*
 * Exercises the feature modeler end to end: catalogs read from text, typed attribute access,
 * aggregation, transactions with undo and redo, invalidation, update and events. The suite loads
 * one catalog and registers an override for its derived type once; each test then works in a fresh
 * document, where features are instantiated through start-ups and addressed by interned attribute
 * keys. Answers are told apart by HRESULT: S_FALSE stands for an absent value or nothing left to
 * do, while error codes stand for refusals, which several tests follow with a check that nothing
 * changed. The override's counters are static and so shared between tests, which is why they are
 * reset before each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "LifeCycleObject.h"
#include "VekAssert.h"
#include "VekCallbacks.h"
#include "VekClass.h"
#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekIDescendants.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecEvents.h"
#include "VekIUpdateError.h"
#include "VekKeySetPellwise.h"
#include "VekMfErrUpdate.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecAttrKey.h"
#include "VekSpecCatalog.h"
#include "VekSpecModification.h"
#include "VekSpecNewEvents.h"
#include "VekSpecObjServices.h"
#include "VekSpecObjectExt.h"
#include "VekSpecToolbox.h"
#include "VekSpecTransaction.h"
#include "VekSpecTypeSchema.h"

namespace {

// TstDerived declares nothing itself, so a test that sets In or Ref on it relies on inheritance
// from TstNode. Init alone has an initial value; the other attributes start declared but without a
// value. Each startup line gives the start-up's name, then the type it creates.
const char* const TestCatalog = R"(# every kind of attribute
type TstNode
  attr I integer
  attr B boolean
  attr D double
  attr S string
  attr LI list integer
  attr LD list double
  attr LS list string
  attr Ref feature reference
  attr Kids list feature aggregating
  attr One feature aggregating
  attr Ext external
  attr In feature reference input
  attr Init integer = 7
type TstDerived : TstNode
startup TstNode TstNode
startup TstDerived TstDerived
)";

// A library override on the derived type: counts what the modeler asks of it.
class TstDerivedSpecObject : public VekSpecObjectExt {
    VEK_DECLARE_CLASS(TstDerivedSpecObject)
public:
    // Static because the extension objects are created by the factory in the dictionary row and
    // the tests hold only the feature, never the extension. Calls that mark the feature up to date
    // are not counted.
    static inline int outOfDateCalls = 0;
    static inline int builds = 0;
    // The call must still reach the base class: the invalidation test checks IsUpToDate on the
    // feature as well as this counter.
    void SetUpToDate(bool upToDate) override {
        if (!upToDate) ++outOfDateCalls;
        VekSpecObjectExt::SetUpToDate(upToDate);
    }
    // Computes nothing and reports success, so an update of a derived feature can finish and the
    // counter shows how often it was built.
    HRESULT Build() override {
        ++builds;
        return S_OK;
    }
};
// "TstDerived" has to match the type name declared in the test catalog, since that name ties this
// extension to the features of that type.
VEK_DEFINE_CLASS(TstDerivedSpecObject, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(), "TstDerived",
                 "VekTest")

// A library record: logs its undo and redo into a shared journal.
class TstRecord : public VekSpecModification {
public:
    // The journal is borrowed and is dereferenced only on undo and redo, so it must outlive the
    // last replay of the record.
    TstRecord(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void UndoModification() override { journal_->push_back("undo " + name_); }
    void RedoModification() override { journal_->push_back("redo " + name_); }

private:
    std::vector<std::string>* journal_;
    std::string name_;
};

// Interning yields one key object per name, so keys can be compared by pointer, as
// DeclaredIsNotValuated does. Callers here do not release the result.
VekISpecAttrKey* Key(const char* name) { return VekSpecAttrKey::Intern(name); }

class SpecsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Catalog types and the dictionary row stay
    // registered for all the tests, unlike the document, which is made anew for each.
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekTest.feat", TestCatalog), nullptr) << VekSpecCatalog::LastError();
        // Static so that the row object outlives this function; the tests that create TstDerived
        // features run long after it returns.
        static VekFillDictionary row(TstDerivedSpecObject::MetaObject(), VekISpecObject::MetaObject(),
                                     &VekCreateExtension<TstDerivedSpecObject>, nullptr, 1);
        ASSERT_EQ(row.Result(), S_OK);
    }
    // A fatal failure here makes gtest skip the test body, so tests can use container_ without
    // checking it.
    void SetUp() override {
        doc_ = VekDocument::Create("Part");
        container_ = doc_->FindContainer("VekPrtCont");
        ASSERT_NE(container_, nullptr);
        TstDerivedSpecObject::outOfDateCalls = 0;
        TstDerivedSpecObject::builds = 0;
        // The log is a single shared instance, so entries left by an earlier test would otherwise
        // carry over.
        VekAssertionLog::Instance().Clear();
    }
    // Runs after the test body has returned, so the features held in the test's local variables
    // are released before the document. A test may already have set doc_ to null itself; assigning
    // null again changes nothing.
    void TearDown() override { doc_ = nullptr; }

    // Creates a feature directly in the container, so it starts without a father. It uses EXPECT
    // because gtest's fatal assertions need a function returning void; if instantiation fails, the
    // test is marked failed but goes on with whatever the handler left in out.
    VekISpecObject_var Make(const char* startUp = "TstNode") {
        VekOsmSUHandler handler(startUp, "", "VekTest.feat");
        VekISpecObject_var out;
        EXPECT_EQ(handler.Instanciate(out, static_cast<VekIContainer*>(container_), ""), S_OK);
        return out;
    }
    static VekISpecAttrAccess_var Access(const VekISpecObject_var& f) { return VekISpecAttrAccess_var(f.get()); }
    // The HRESULT is dropped on purpose: a read that finds no value leaves v untouched, so -1
    // means that nothing was read.
    static int Int(const VekISpecObject_var& f, const char* name) {
        int v = -1;
        (void)Access(f)->GetInteger(Key(name), v);
        return v;
    }
    // GetSpecObject hands over a reference with its out pointer. Adopt takes that reference
    // without adding another, so the feature is not leaked; an attribute without a target gives a
    // null handle. Position 0 suits single attributes, while list entries are counted from 1.
    static VekISpecObject_var Spec(const VekISpecObject_var& f, const char* name, int pos = 0) {
        VekISpecObject* out = nullptr;
        (void)Access(f)->GetSpecObject(Key(name), &out, pos);
        return VekISpecObject_var::Adopt(out);
    }

    VekVar<VekDocument> doc_;
    // Not owned: it is looked up in doc_ and set again by each SetUp.
    VekContainer* container_ = nullptr;
};

// One write and read per attribute kind, and the wrong-type refusal for each.
TEST_F(SpecsTest, AttributeRoundTripPerType) {
    VekISpecObject_var f = Make();
    VekISpecObject_var other = Make();
    auto a = Access(f);
    // The lambdas capture the test's locals by reference, so the cases are usable only inside this
    // test body.
    struct Case {
        const char* name;
        std::function<HRESULT()> write;
        std::function<bool()> readBack;
    };
    // Each case works on an attribute of its own, which lets the loop check that it has no value
    // before the write. Init could not be a row here, because its catalog value would fail that
    // first check.
    const std::vector<Case> cases = {
        {"I", [&] { return a->SetInteger(Key("I"), -42); },
         [&] {
             int v = 0;
             return a->GetInteger(Key("I"), v) == S_OK && v == -42;
         }},
        {"B", [&] { return a->SetBoolean(Key("B"), true); },
         [&] {
             bool v = false;
             return a->GetBoolean(Key("B"), v) == S_OK && v;
         }},
        {"D", [&] { return a->SetDouble(Key("D"), 2.5); },
         [&] {
             double v = 0;
             return a->GetDouble(Key("D"), v) == S_OK && v == 2.5;
         }},
        {"S", [&] { return a->SetString(Key("S"), "text"); },
         [&] {
             VekUnicodeString v;
             return a->GetString(Key("S"), v) == S_OK && v == "text";
         }},
        {"LI",
         [&] {
             return a->SetListOfIntegers(Key("LI"), {3, 1, 2});
         },
         [&] {
             VekListOfInt v;
             return a->GetListOfIntegers(Key("LI"), v) == S_OK && v == VekListOfInt{3, 1, 2};
         }},
        {"LD",
         [&] {
             return a->SetListOfDoubles(Key("LD"), {0.5, 1.5});
         },
         [&] {
             VekListOfDouble v;
             return a->GetListOfDoubles(Key("LD"), v) == S_OK && v == VekListOfDouble{0.5, 1.5};
         }},
        {"LS", [&] { return a->SetString(Key("LS"), "x", 0); },
         [&] {
             // The write at position 0 appended to an empty list, so the entry is read back at
             // position 1.
             VekUnicodeString v;
             return a->GetString(Key("LS"), v, 1) == S_OK && v == "x";
         }},
        {"Ref", [&] { return a->SetSpecObject(Key("Ref"), other.get()); },
         [&] { return VekIsEqual(Spec(f, "Ref").get(), other.get()); }},
        {"Ext", [&] { return a->SetExternalObject(Key("Ext"), other.get()); },
         [&] {
             // The out pointer carries a reference that has to be released by hand, whether or not
             // the comparison succeeded.
             VekBaseUnknown* v = nullptr;
             const bool ok = a->GetExternalObject(Key("Ext"), &v) == S_OK && VekIsEqual(v, other.get());
             if (v) v->Release();
             return ok;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(a->TestAttributeValue(Key(c.name)));
        EXPECT_EQ(c.write(), S_OK);
        EXPECT_TRUE(a->TestAttributeValue(Key(c.name)));
        EXPECT_TRUE(c.readBack());
    }
    // Wrong types: each kind refuses the others' accessors.
    int i = 0;
    double d = 0;
    // No conversion takes place between kinds, not even between numbers: a double attribute cannot
    // be read as an integer, nor a boolean written as one.
    EXPECT_EQ(a->GetInteger(Key("D"), i), E_INVALIDARG);
    EXPECT_EQ(a->SetDouble(Key("I"), 1.0), E_INVALIDARG);
    EXPECT_EQ(a->GetDouble(Key("B"), d), E_INVALIDARG);
    EXPECT_EQ(a->SetInteger(Key("B"), 1), E_INVALIDARG);
    EXPECT_EQ(a->SetString(Key("I"), "1"), E_INVALIDARG);
    // Feature references and external links are separate kinds, although both are given the same
    // object here.
    EXPECT_EQ(a->SetSpecObject(Key("Ext"), other.get()), E_INVALIDARG);
    EXPECT_EQ(a->SetExternalObject(Key("Ref"), other.get()), E_INVALIDARG);
    EXPECT_EQ(a->GetInteger(nullptr, i), E_INVALIDARG);
    EXPECT_EQ(i, 0);  // untouched on refusal
}

// Separates three states: undeclared (E_ACCESSDENIED), declared without a value (S_FALSE) and
// valued (S_OK).
TEST_F(SpecsTest, DeclaredIsNotValuated) {
    VekISpecObject_var f = Make();
    auto a = Access(f);
    EXPECT_TRUE(a->HasAttribute(Key("I")));
    EXPECT_FALSE(a->TestAttributeValue(Key("I")));
    // 99 is a marker: the read that answers S_FALSE must leave the caller's variable alone.
    int v = 99;
    EXPECT_EQ(a->GetInteger(Key("I"), v), S_FALSE);
    EXPECT_EQ(v, 99);
    EXPECT_TRUE(a->TestAttributeValue(Key("Init")));  // catalog initial value
    EXPECT_EQ(Int(f, "Init"), 7);
    // An attribute of another type is neither declared nor readable here.
    EXPECT_FALSE(a->HasAttribute(VekKeySetPellwise::GetKeyViewType()));
    EXPECT_EQ(a->GetInteger(VekKeySetPellwise::GetKeyViewType(), v), E_ACCESSDENIED);
    EXPECT_EQ(a->GetAttrKey("ViewType"), nullptr);
    // GetAttrKey returns a reference to adopt, and the key is the very object that interning the
    // name gives.
    auto key = VekISpecAttrKey_var::Adopt(a->GetAttrKey("I"));
    EXPECT_EQ(key.get(), Key("I"));
    EXPECT_EQ(a->SetInteger(Key("I"), 1), S_OK);
    // Unsetting takes the attribute back to declared without a value; the declaration itself
    // stays, as the next two checks show.
    EXPECT_EQ(a->UnsetAttributeValue(Key("I")), S_OK);
    EXPECT_FALSE(a->TestAttributeValue(Key("I")));
    EXPECT_TRUE(a->HasAttribute(Key("I")));
}

// Position 0 means append and is valid only for writing; positions from 1 up address existing
// entries.
TEST_F(SpecsTest, ListPositionsAreOneBasedWithAppendAtZero) {
    VekISpecObject_var f = Make();
    auto a = Access(f);
    int size = -1;
    // Unlike GetInteger, which leaves its argument untouched when there is no value, GetListSize
    // writes 0 along with S_FALSE. After RemoveAll the size is also 0 but the answer is S_OK,
    // because the list then has a value.
    EXPECT_EQ(a->GetListSize(Key("LI"), size), S_FALSE);
    EXPECT_EQ(size, 0);
    // The appends give 10, 20, 30. Writing 25 at position 2 turns that into 10, 25, 30, and
    // position 5 is refused because it lies beyond the three entries.
    for (int v : {10, 20, 30}) EXPECT_EQ(a->SetInteger(Key("LI"), v, 0), S_OK);
    EXPECT_EQ(a->SetInteger(Key("LI"), 25, 2), S_OK);  // replace
    EXPECT_EQ(a->SetInteger(Key("LI"), 1, 5), E_INVALIDARG);
    int v = 0;
    EXPECT_EQ(a->GetInteger(Key("LI"), v, 0), E_INVALIDARG);
    EXPECT_EQ(a->GetInteger(Key("LI"), v, 4), E_INVALIDARG);
    VekListOfInt all;
    ASSERT_EQ(a->GetListOfIntegers(Key("LI"), all), S_OK);
    EXPECT_EQ(all, (VekListOfInt{10, 25, 30}));
    // Removing entry 1 shifts the rest down, so 25 moves from position 2 to position 1.
    EXPECT_EQ(a->RemoveValue(Key("LI"), 1), S_OK);
    EXPECT_EQ(a->GetInteger(Key("LI"), v, 1), S_OK);
    EXPECT_EQ(v, 25);
    EXPECT_EQ(a->RemoveAll(Key("LI")), S_OK);
    EXPECT_EQ(a->GetListSize(Key("LI"), size), S_OK);
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(a->TestAttributeValue(Key("LI")));           // an empty list is still a value
    EXPECT_EQ(a->SetInteger(Key("I"), 1, 1), E_INVALIDARG);  // single attributes take position 0 only
}

// A feature has at most one father, which it gains through an aggregating attribute or through
// VekIDescendants. Links that would give it a second father or make it its own ancestor are
// refused.
TEST_F(SpecsTest, AggregationMakesFathersAndRefusesASecondFather) {
    VekISpecObject_var owner = Make();
    VekISpecObject_var child = Make();
    VekISpecObject_var grandChild = Make();
    ASSERT_EQ(Access(owner)->SetSpecObject(Key("Kids"), child.get(), 0), S_OK);
    ASSERT_EQ(Access(child)->SetSpecObject(Key("One"), grandChild.get()), S_OK);
    EXPECT_TRUE(VekIsEqual(child->GetFather().get(), owner.get()));
    // The chain is owner to child through Kids, then child to grandChild through One, so two steps
    // up from grandChild end at owner.
    EXPECT_TRUE(VekIsEqual(grandChild->GetFather()->GetFather().get(), owner.get()));
    EXPECT_EQ(owner->GetFather(), nullptr);
    VekISpecObject_var other = Make();
    EXPECT_EQ(Access(other)->SetSpecObject(Key("Kids"), child.get(), 0), E_INVALIDARG);
    EXPECT_EQ(Access(grandChild)->SetSpecObject(Key("One"), owner.get()), E_INVALIDARG);  // its own ancestor
    VekListValVekISpecObject_var pointing;
    ASSERT_EQ(child->ListPointing("", pointing), S_OK);
    // The aggregating link from owner counts as pointing. A size of 1 also shows that the refused
    // attempt by other left no link behind.
    ASSERT_EQ(pointing.Size(), 1);
    EXPECT_TRUE(VekIsEqual(pointing[1].get(), owner.get()));
    // Descendants: children through VekIDescendants, filtered by interface name.
    VekIDescendants_var desc(owner.get());
    // Gives other a father without going through an attribute. The list read next holds only
    // other, so child, which is aggregated through Kids, is not among the children reported by
    // this interface.
    ASSERT_EQ(desc->Append(other.get()), S_OK);
    VekListValVekISpecObject_var kids;
    ASSERT_EQ(desc->GetDirectChildren("VekISpecObject", kids), S_OK);
    ASSERT_EQ(kids.Size(), 1);
    EXPECT_TRUE(VekIsEqual(kids[1].get(), other.get()));
    EXPECT_TRUE(VekIsEqual(other->GetFather().get(), owner.get()));
    EXPECT_EQ(desc->GetDirectChildren("NoSuchInterface", kids), E_INVALIDARG);
    // Replacing the aggregated value releases the old child's father.
    ASSERT_EQ(Access(child)->SetSpecObject(Key("One"), nullptr), S_OK);
    EXPECT_EQ(grandChild->GetFather(), nullptr);
}

// The whole observable state of a small tree, for comparison after undo and redo.
std::string Dump(const VekISpecObject_var& owner, const VekISpecObject_var& child, const VekISpecObject_var& leaf) {
    VekListValVekISpecObject_var kids;
    (void)VekISpecAttrAccess_var(owner.get())->GetListOfSpecObjects(VekSpecAttrKey::Intern("Kids"), kids);
    // For an intact tree the text is "kids=1 child child:alive leaf:alive father:owner". A
    // question mark stands for a member other than the expected child.
    std::string s = "kids=" + std::to_string(kids.Size());
    for (const auto& k : kids) s += VekIsEqual(k.get(), child.get()) ? " child" : " ?";
    // IsNull is asked through handles taken before the delete, so a tree brought back as new
    // objects would still read as deleted here.
    s += child->IsNull() ? " child:deleted" : " child:alive";
    s += leaf->IsNull() ? " leaf:deleted" : " leaf:alive";
    // "father:none" also covers a father other than owner, not only a missing one.
    s += child->GetFather() && VekIsEqual(child->GetFather().get(), owner.get()) ? " father:owner" : " father:none";
    return s;
}

// The links are built before the transaction opens, so the single undo step contains the delete
// alone. watcher points into the deleted tree in two ways, by an external link to leaf and by a
// reference to child, and both must come back on undo.
TEST_F(SpecsTest, DeleteWithChildrenUndoesToTheSameObjectsAndRedoes) {
    VekISpecObject_var owner = Make();
    VekISpecObject_var child = Make();
    VekISpecObject_var leaf = Make();
    VekISpecObject_var watcher = Make();
    ASSERT_EQ(Access(owner)->SetSpecObject(Key("Kids"), child.get(), 0), S_OK);
    ASSERT_EQ(Access(child)->SetSpecObject(Key("One"), leaf.get()), S_OK);
    ASSERT_EQ(Access(watcher)->SetExternalObject(Key("Ext"), leaf.get()), S_OK);
    ASSERT_EQ(Access(watcher)->SetSpecObject(Key("Ref"), child.get()), S_OK);
    const std::string before = Dump(owner, child, leaf);

    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    // Only child is named, but leaf goes with it because child aggregates leaf through One.
    ASSERT_EQ(VekSpecObjServices::Delete(child.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    const std::string after = Dump(owner, child, leaf);
    EXPECT_EQ(after, "kids=0 child:deleted leaf:deleted father:none");
    EXPECT_FALSE(container_->ContainsMember(child.get()));
    VekBaseUnknown* ext = nullptr;
    EXPECT_EQ(Access(watcher)->GetExternalObject(Key("Ext"), &ext), S_FALSE);  // a deleted target reads empty
    EXPECT_EQ(ext, nullptr);
    EXPECT_EQ(Spec(watcher, "Ref"), nullptr);  // references to it are dropped

    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    // The same handles are used as before the delete, so equality of the dumps means that the
    // original objects live again.
    EXPECT_EQ(Dump(owner, child, leaf), before);
    EXPECT_TRUE(VekIsEqual(Spec(child, "One").get(), leaf.get()));
    EXPECT_TRUE(VekIsEqual(Spec(watcher, "Ref").get(), child.get()));
    EXPECT_TRUE(container_->ContainsMember(child.get()));
    // The external link to leaf, which read as empty while leaf was deleted, resolves again
    // without being written anew.
    ASSERT_EQ(Access(watcher)->GetExternalObject(Key("Ext"), &ext), S_OK);
    EXPECT_TRUE(VekIsEqual(ext, leaf.get()));
    // Releases the reference returned by GetExternalObject before the redo deletes leaf again.
    ext->Release();

    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(Dump(owner, child, leaf), after);
    // The only undone step has just been replayed, so there is nothing left to redo.
    EXPECT_EQ(VekSpecObjServices::Redo(doc_.get()), S_FALSE);
}

TEST_F(SpecsTest, EqualWriteRecordsNothing) {
    VekISpecObject_var f = Make();
    // Written outside any transaction, so it is not counted as an undo step; the undo count of 0
    // checked at the end depends on this.
    ASSERT_EQ(Access(f)->SetInteger(Key("I"), 5), S_OK);
    const int stamp = f->GetTimeStamp();
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    EXPECT_EQ(Access(f)->SetInteger(Key("I"), 5), S_OK);
    // Checked while the transaction is open, since there is no current transaction to ask after
    // the commit.
    EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(f.get())->GetRecordCount(), 0);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    // Committing a transaction without records adds no undo step, so a user's undo would not be
    // spent on an empty one.
    EXPECT_EQ(VekSpecObjServices::GetUndoCount(doc_.get()), 0);
    EXPECT_EQ(f->GetTimeStamp(), stamp);
}

// An equal value writes nothing for every kind, held features and links compared by identity; a different one
// is recorded.
TEST_F(SpecsTest, EqualWriteOfEachKindRecordsNothingAndADifferentOneIsRecorded) {
    VekISpecObject_var f = Make();
    VekISpecObject_var one = Make();
    VekISpecObject_var two = Make();
    auto a = Access(f);
    // set gives the starting value outside a transaction, same repeats it and must record nothing,
    // and other changes it and must record something.
    struct Case {
        const char* name;
        std::function<HRESULT()> set;
        std::function<HRESULT()> same;
        std::function<HRESULT()> other;
    };
    // Where set appends at position 0, as for LS and Kids, the other two writes address position
    // 1. Position 0 again would add an entry instead of comparing with the existing one.
    const std::vector<Case> cases = {
        {"I", [&] { return a->SetInteger(Key("I"), 5); }, [&] { return a->SetInteger(Key("I"), 5); },
         [&] { return a->SetInteger(Key("I"), 6); }},
        {"D", [&] { return a->SetDouble(Key("D"), 0.5); }, [&] { return a->SetDouble(Key("D"), 0.5); },
         [&] { return a->SetDouble(Key("D"), 0.75); }},
        {"S", [&] { return a->SetString(Key("S"), "a"); }, [&] { return a->SetString(Key("S"), "a"); },
         [&] { return a->SetString(Key("S"), "b"); }},
        {"LI",
         [&] {
             return a->SetListOfIntegers(Key("LI"), {1, 2});
         },
         [&] {
             return a->SetListOfIntegers(Key("LI"), {1, 2});
         },
         [&] {
             return a->SetListOfIntegers(Key("LI"), {1, 3});
         }},
        {"LD", [&] { return a->SetListOfDoubles(Key("LD"), {0.5}); },
         [&] { return a->SetListOfDoubles(Key("LD"), {0.5}); },
         [&] {
             return a->SetListOfDoubles(Key("LD"), {0.5, 1.0});
         }},
        {"LS", [&] { return a->SetString(Key("LS"), "x", 0); }, [&] { return a->SetString(Key("LS"), "x", 1); },
         [&] { return a->SetString(Key("LS"), "y", 1); }},
        {"Ref", [&] { return a->SetSpecObject(Key("Ref"), one.get()); },
         [&] { return a->SetSpecObject(Key("Ref"), one.get()); },
         [&] { return a->SetSpecObject(Key("Ref"), two.get()); }},
        {"Kids", [&] { return a->SetSpecObject(Key("Kids"), one.get(), 0); },
         [&] { return a->SetSpecObject(Key("Kids"), one.get(), 1); },
         [&] { return a->SetSpecObject(Key("Kids"), two.get(), 1); }},
        {"Ext", [&] { return a->SetExternalObject(Key("Ext"), one.get()); },
         [&] { return a->SetExternalObject(Key("Ext"), one.get()); },
         [&] { return a->SetExternalObject(Key("Ext"), two.get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.set(), S_OK);
        // Taken after set, which may itself move the time stamp, so the later check covers only
        // the equal write.
        const int stamp = f->GetTimeStamp();
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
        EXPECT_EQ(c.same(), S_OK);
        EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(f.get())->GetRecordCount(), 0);
        EXPECT_EQ(f->GetTimeStamp(), stamp);
        EXPECT_EQ(c.other(), S_OK);
        EXPECT_GT(VekSpecObjServices::GetCurrentTransaction(f.get())->GetRecordCount(), 0);
        // Closes the transaction before the next case, whose set has to run outside one, and takes
        // back the change made by other.
        ASSERT_EQ(VekSpecObjServices::AbortTransaction(doc_.get()), S_OK);
    }
}

// A whole-list write reorders or cuts a list in one recorded step; members that stay keep their father.
TEST_F(SpecsTest, WholeListWriteReordersAndCutsBackUndoably) {
    VekISpecObject_var owner = Make();
    VekISpecObject_var a = Make(), b = Make(), c = Make();
    for (const VekISpecObject_var& kid : {a, b, c})
        ASSERT_EQ(VekSpecAttrByName::Append(owner.get(), "Kids", kid.get()), S_OK);
    // Builds a list from the features' GetImpl() objects, the form that SetList accepts and that
    // can be compared with what GetList returns.
    auto list = [](std::initializer_list<VekISpecObject_var> items) {
        VekListValVekBaseUnknown_var out;
        for (const VekISpecObject_var& i : items) out.Append(VekBaseUnknown_var(i->GetImpl()));
        return out;
    };
    // Two whole-list writes share one transaction: a, b, c becomes c, a, b and then just a. A
    // single undo therefore goes back past the middle order to a, b, c.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::SetList(owner.get(), "Kids", list({c, a, b})), S_OK);
    EXPECT_EQ(VekSpecAttrByName::GetList(owner.get(), "Kids"), list({c, a, b}));
    for (const VekISpecObject_var& kid : {a, b, c}) EXPECT_TRUE(VekIsEqual(kid->GetFather().get(), owner.get()));
    ASSERT_EQ(VekSpecAttrByName::SetList(owner.get(), "Kids", list({a})), S_OK);
    // Members left out of the new list lose their father at once, before the commit.
    EXPECT_FALSE(b->GetFather());
    EXPECT_FALSE(c->GetFather());
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    struct Refusal {
        const char* what;
        const char* name;
        VekListValVekBaseUnknown_var values;
        HRESULT answer;
    };
    VekListValVekBaseUnknown_var withNull = list({a});
    withNull.Append(VekBaseUnknown_var());
    // Each refusal is followed by a check that Kids still holds only a, so a bad list is not
    // applied in part. The last row gets E_ACCESSDENIED because the attribute is undeclared, not
    // because its values are bad.
    const Refusal refusals[] = {
        {"twice in the list", "Kids", list({a, a}), E_INVALIDARG},
        {"a null entry", "Kids", withNull, E_INVALIDARG},
        {"not a list of features", "LI", list({a}), E_INVALIDARG},
        {"undeclared", "NoSuchAttribute", list({a}), E_ACCESSDENIED},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(VekSpecAttrByName::SetList(owner.get(), r.name, r.values), r.answer) << r.what;
        EXPECT_EQ(VekSpecAttrByName::GetList(owner.get(), "Kids"), list({a})) << r.what;
    }
    // One undo brings the first order back with its fathers.
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(VekSpecAttrByName::GetList(owner.get(), "Kids"), list({a, b, c}));
    EXPECT_TRUE(VekIsEqual(c->GetFather().get(), owner.get()));
    // Redo replays both writes as one step and ends at the list with a alone.
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(VekSpecAttrByName::GetList(owner.get(), "Kids"), list({a}));
}

// Passed to the callback as its client pointer, so it has to stay alive until the callback is
// removed.
struct UndoProbe {
    VekISpecObject_var feature;
    std::vector<int> seen;
};

// Packs both attributes into one number, I * 100 + Init, so that one entry shows the state of the
// two at the moment of the event. With I = 1 and Init = 7 it stores 107. An event fired halfway
// through an undo would give a mixture, such as 108 if Init were still 8.
void ReadOnUndo(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    auto* probe = static_cast<UndoProbe*>(client);
    int a = -1;
    int b = -1;
    VekISpecAttrAccess_var access(probe->feature.get());
    (void)access->GetInteger(VekSpecAttrKey::Intern("I"), a);
    (void)access->GetInteger(VekSpecAttrKey::Intern("Init"), b);
    probe->seen.push_back(a * 100 + b);
}

TEST_F(SpecsTest, EndOfUndoRedoOrAbortFiresOnceAfterEveryValueIsRestored) {
    UndoProbe probe{Make(), {}};
    ASSERT_EQ(Access(probe.feature)->SetInteger(Key("I"), 1), S_OK);
    VekIDocEvents_var events(static_cast<VekIDocEvents*>(doc_.get()));
    const auto handle = events->AddCallback(events->GetEndUndoRedoEventName(), &ReadOnUndo, &probe);
    // A handle of 0 would mean that the callback was not registered.
    ASSERT_NE(handle, 0u);
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(Access(probe.feature)->SetInteger(Key("I"), 2), S_OK);
    ASSERT_EQ(Access(probe.feature)->SetInteger(Key("Init"), 8), S_OK);
    ASSERT_EQ(Access(probe.feature)->SetInteger(Key("I"), 3), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    // Neither the writes nor the commit raise this event.
    EXPECT_TRUE(probe.seen.empty());
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(probe.seen, std::vector<int>{107});
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    // Redo restores I = 3 and Init = 8, read as 308.
    EXPECT_EQ(probe.seen, (std::vector<int>{107, 308}));
    // An abort ends like an undo: once, after its values are back.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(Access(probe.feature)->SetInteger(Key("I"), 4), S_OK);
    ASSERT_EQ(Access(probe.feature)->SetInteger(Key("Init"), 9), S_OK);
    ASSERT_EQ(VekSpecObjServices::AbortTransaction(doc_.get()), S_OK);
    // The aborted writes of 4 and 9 never show up: the callback sees 308 again, the values from
    // before the transaction.
    EXPECT_EQ(probe.seen, (std::vector<int>{107, 308, 308}));
    // With no transaction open, an abort answers S_FALSE and raises no event, so the count stays
    // at three.
    EXPECT_EQ(VekSpecObjServices::AbortTransaction(doc_.get()), S_FALSE);
    EXPECT_EQ(probe.seen.size(), 3u);
    // The document outlives this test body while probe does not, so the callback is removed before
    // probe goes out of scope.
    EXPECT_EQ(events->RemoveCallback(handle), S_OK);
}

// The integer write sits between two library records, so undo and redo must replay both sorts of
// record in one sequence.
TEST_F(SpecsTest, LibraryRecordsReplayInOrderWithTheModelersOwn) {
    VekISpecObject_var f = Make();
    std::vector<std::string> journal;
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    VekSpecTransaction* tx = VekSpecObjServices::GetCurrentTransaction(f.get());
    ASSERT_NE(tx, nullptr);
    // Adopt takes over the reference that new gives, and the temporary drops it at the end of the
    // statement. The transaction has to hold its own reference for the record to be replayed
    // later.
    ASSERT_EQ(tx->Register(VekVar<VekSpecModification>::Adopt(new TstRecord(&journal, "first")).get()), S_OK);
    ASSERT_EQ(Access(f)->SetInteger(Key("I"), 4), S_OK);
    ASSERT_EQ(tx->Register(VekVar<VekSpecModification>::Adopt(new TstRecord(&journal, "second")).get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    // Once committed, the transaction is no longer current, and tx is not used past this point.
    EXPECT_EQ(VekSpecObjServices::GetCurrentTransaction(f.get()), nullptr);
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    // Undo runs the records backwards; the redo below runs them forwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"undo second", "undo first"}));
    EXPECT_FALSE(Access(f)->TestAttributeValue(Key("I")));
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(journal, (std::vector<std::string>{"undo second", "undo first", "redo first", "redo second"}));
    EXPECT_EQ(Int(f, "I"), 4);
    // The record's host interface answers as the host does.
    VekVar<VekSpecModification> record = VekVar<VekSpecModification>::Adopt(new TstRecord(&journal, "x"));
    VekISpecModification_var itf(static_cast<VekISpecModification*>(record.get()));
    // An address that is never dereferenced: it is non-null so that the check below can show the
    // failing call resetting the out pointer to null.
    VekBaseUnknown* shared = reinterpret_cast<VekBaseUnknown*>(1);
    EXPECT_EQ(itf->GetSharedRecord(&shared), E_FAIL);
    EXPECT_EQ(shared, nullptr);
    int scope = 0;
    EXPECT_EQ(itf->GetRecordScope(&scope), S_OK);
    EXPECT_EQ(scope, 1);
}

// Invalidation runs from an input to the features that use it: a change of a reaches b, and
// through b reaches c. Since a also takes b as input, the walk comes back to its start and has to
// stop there.
TEST_F(SpecsTest, InvalidationReachesInputDependentsThroughOverridesAndStopsOnCycles) {
    VekISpecObject_var a = Make();
    VekISpecObject_var b = Make();
    VekISpecObject_var c = Make("TstDerived");
    ASSERT_EQ(Access(b)->SetSpecObject(Key("In"), a.get()), S_OK);
    ASSERT_EQ(Access(a)->SetSpecObject(Key("In"), b.get()), S_OK);  // a <-> b: a cycle of inputs
    ASSERT_EQ(Access(c)->SetSpecObject(Key("In"), b.get()), S_OK);
    ASSERT_EQ(Access(c)->SetSpecObject(Key("Ref"), a.get()), S_OK);  // a plain reference carries nothing
    // S_OK means that a cycle was found and S_FALSE that there is none. c takes an input from the
    // cycle but is not on it, because nothing takes c as its input.
    EXPECT_EQ(VekUpdateFindCycle(a.get()), S_OK);
    EXPECT_EQ(VekUpdateFindCycle(c.get()), S_FALSE);
    // A cyclic update is refused with an update error recorded on the feature.
    EXPECT_THROW((void)a->Update(), VekMfErrUpdate);
    VekIUpdateError_var errors(a.get());
    ASSERT_NE(errors->GetUpdateError(), nullptr);
    // Break the cycle, bring everything up to date, then change a.
    ASSERT_EQ(Access(a)->SetSpecObject(Key("In"), nullptr), S_OK);
    // Updating c alone also brings its inputs a and b up to date, and builds c once.
    ASSERT_EQ(c->Update(), S_OK);
    EXPECT_EQ(TstDerivedSpecObject::builds, 1);
    EXPECT_TRUE(a->IsUpToDate() && b->IsUpToDate() && c->IsUpToDate());
    ASSERT_EQ(Access(a)->SetSpecObject(Key("In"), b.get()), S_OK);
    TstDerivedSpecObject::outOfDateCalls = 0;
    ASSERT_EQ(Access(a)->SetInteger(Key("I"), 9), S_OK);
    EXPECT_FALSE(a->IsUpToDate());
    EXPECT_FALSE(b->IsUpToDate());
    EXPECT_FALSE(c->IsUpToDate());
    EXPECT_EQ(TstDerivedSpecObject::outOfDateCalls, 1);  // visited once, through the override
}

struct EventProbe {
    std::vector<std::string> events;
};
// Stores event names in the order they fire, which lets one vector check both the number and the
// order of the events.
void RecordEvent(const std::string& name, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    static_cast<EventProbe*>(client)->events.push_back(name);
}

TEST_F(SpecsTest, UpdateFiresTheUpdateEventsOnTheFeature) {
    VekISpecObject_var f = Make();
    EventProbe probe;
    VekISpecEvents_var specEvents(f.get());
    ASSERT_TRUE(specEvents);
    // The order of registration differs from the expected order of firing: the change event is
    // registered last but comes first. The comparison thus tests the order in which the feature
    // raises its events.
    for (const std::string& name : {std::string(VekSpecNewEvents::UpdateEvent),
                                    std::string(VekSpecNewEvents::UpdateStampEvent), specEvents->GetSpecEventName()})
        ASSERT_NE(VekAddCallback(f.get(), name, &RecordEvent, &probe), 0u);
    ASSERT_EQ(f->Update(), S_OK);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"VekSpecChanged", "VekSpecUpdate", "VekSpecUpdateStamp"}));
    // Cleared so that the next comparison sees only what the attribute write raises.
    probe.events.clear();
    ASSERT_EQ(Access(f)->SetInteger(Key("I"), 2), S_OK);  // going out of date is a change too
    EXPECT_EQ(probe.events, std::vector<std::string>{"VekSpecChanged"});
}

// Goes through the start-up handler with catalogs other than the test's own, and covers both kinds
// of destination: a container for the root and an existing feature for what goes under it.
TEST_F(SpecsTest, CatalogsAndStartUps) {
    // The layout's root and sheets extend the drafting host's types, which this program does not load.
    ASSERT_NE(VekSpecCatalog::LoadText("SpecsTestDrafting.feat",
                                       "type DrwDrawing\n  attr SheetList list feature aggregating\n"
                                       "type DrwSheet\n  attr ViewList list feature aggregating\n"
                                       "type DrwViewMakeUp\n"),
              nullptr);
    VekOsmSUHandler layout("LayoutMox", "", "Pellwise.feat");
    VekISpecObject_var root;
    ASSERT_EQ(layout.Instanciate(root, static_cast<VekIContainer*>(container_), ""), S_OK);
    EXPECT_EQ(root->GetType(), "LayoutMox");
    VekOsmSUHandler set(DfViewSetMox, "", "Pellwise.feat");
    VekISpecObject_var viewSet;
    ASSERT_EQ(set.Instanciate(viewSet, root.get(), ""), S_OK);
    // Checks that the created type declares this attribute, not that it has a value.
    EXPECT_TRUE(Access(viewSet)->HasAttribute(VekKeySetPellwise::GetKeyViewSetMoxNamingStrategy()));
    VekOsmSUHandler view("ViewMox", "", "Pellwise.feat");
    VekISpecObject_var v;
    ASSERT_EQ(view.Instanciate(v, root.get(), ""), S_OK);
    // The feature is created from "ViewMox" and still answers as a "Sketch", so the check covers
    // the type's ancestry and not just its own name.
    EXPECT_TRUE(v->IsAKindOfType("Sketch"));
    VekOsmSUHandler sub("SectionSubMakeupMox", "", "Korrun.feat");
    VekISpecObject_var m;
    EXPECT_EQ(sub.Instanciate(m, root.get(), ""), S_OK);

    // One handle serves all three failures. An unknown start-up and an unknown catalog both give
    // E_FAIL, while a null destination is a bad argument. The handle must still be null at the
    // end.
    VekISpecObject_var none;
    EXPECT_EQ(VekOsmSUHandler("NoSuchStartUp", "", "Pellwise.feat").Instanciate(none, root.get(), ""), E_FAIL);
    EXPECT_EQ(VekOsmSUHandler("LayoutMox", "", "Missing.feat").Instanciate(none, root.get(), ""), E_FAIL);
    EXPECT_EQ(VekOsmSUHandler("LayoutMox", "", "Pellwise.feat").Instanciate(none, nullptr, ""), E_INVALIDARG);
    EXPECT_EQ(none, nullptr);
}

TEST_F(SpecsTest, MalformedCatalogIsRefusedNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* where;
    };
    // In order: a misspelled kind, an unknown base type, an attribute before any type, an initial
    // value that is not a number, and a start-up for an undeclared type.
    const Case cases[] = {
        {"type BadA\n  attr X intger\n", "BadA.feat:2:"},
        {"# c\ntype BadB : NoSuchType\n", "BadB.feat:2:"},
        {"  attr X integer\n", "BadC.feat:1:"},
        {"type BadD\n  attr X integer = abc\n", "BadD.feat:2:"},
        {"type BadE\nstartup S NoType\n", "BadE.feat:2:"},
    };
    char name[] = "BadA.feat";
    for (const Case& c : cases) {
        // Index 3 is the letter after "Bad" in both strings, so the file name passed to the loader
        // follows the one expected in the message, from BadA.feat to BadE.feat.
        name[3] = c.where[3];
        SCOPED_TRACE(name);
        EXPECT_EQ(VekSpecCatalog::LoadText(name, c.text), nullptr);
        // rfind with position 0 can match only at the start, so a result of 0 means that the
        // message begins with the expected place; the rest of its wording is left open.
        EXPECT_EQ(VekSpecCatalog::LastError().rfind(c.where, 0), 0u) << VekSpecCatalog::LastError();
    }
    EXPECT_EQ(VekFindLateType("BadA"), nullptr);  // nothing of a refused catalog is declared
}

// Initial values are whole words read as the host's C library reads numbers, within what an attribute holds: an
// integer fits 32 bits, a double is finite.
TEST_F(SpecsTest, InitialNumbersAreReadAsWholeWords) {
    struct Case {
        const char* kind;
        const char* value;
        bool accepted;
        // A double holds every 32-bit integer exactly, so one field serves both kinds.
        double read;  // the value read, for accepted cases
    };
    // The integer rows step over each limit: 2147483647 passes and 2147483648 does not. The two
    // 19-digit values lie on either side of the signed 64-bit limit, so a value is refused whether
    // or not a 64-bit parse could hold it. Hexadecimal is refused for integers but read for
    // doubles: 0x1p3 is 1 times 2 to the third, or 8, and -0X1.8p1 is -1.5 times 2, or -3.
    const Case cases[] = {
        {"integer", "12", true, 12},
        {"integer", "+12", true, 12},
        {"integer", "-12", true, -12},
        {"integer", "\" 7\"", true, 7},  // leading blanks of a quoted word are skipped
        {"integer", "2147483647", true, 2147483647},
        {"integer", "-2147483648", true, -2147483648.0},
        {"integer", "2147483648", false, 0},
        {"integer", "-2147483649", false, 0},
        {"integer", "9223372036854775807", false, 0},
        {"integer", "9223372036854775808", false, 0},
        {"integer", "+-1", false, 0},
        {"integer", "1.5", false, 0},
        {"integer", "0x10", false, 0},
        {"integer", "12abc", false, 0},
        {"integer", "\"7 \"", false, 0},
        {"double", "2.5", true, 2.5},
        {"double", "-.5", true, -0.5},
        {"double", "+1e3", true, 1000},
        {"double", "0x1p3", true, 8},
        {"double", "-0X1.8p1", true, -3},
        {"double", "inf", false, 0},
        {"double", "-inf", false, 0},
        {"double", "nan", false, 0},
        {"double", "1e308", true, 1e308},
        {"double", "1e400", false, 0},
        {"double", "1e-310", false, 0},  // below the normal range
        {"double", "2.2250738585072014e-308", true, 2.2250738585072014e-308},
        {"double", "0x-1", false, 0},
        {"double", "+-1", false, 0},
        {"double", "1.5.2", false, 0},
        {"double", "1e", false, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        // Every case needs a type name of its own, because types from accepted catalogs stay
        // declared while the later cases load.
        const std::string type = "TstNumber" + std::to_string(++n);
        // The attribute stands on the second line of the text, which is where the ":2:" of the
        // expected message comes from.
        const std::string text = "type " + type + "\n  attr N " + c.kind + " = " + c.value + "\n";
        const VekSpecCatalog* catalog = VekSpecCatalog::LoadText(type + ".feat", text);
        ASSERT_EQ(catalog != nullptr, c.accepted) << VekSpecCatalog::LastError();
        if (!c.accepted) {
            // The message shows the word without its catalog quotes, so the expected text drops
            // the first and last character of a quoted value. For the row with 7 and a trailing
            // blank, four characters shrink to two and the message ends in '7 ', blank included.
            EXPECT_EQ(
                VekSpecCatalog::LastError(),
                type + ".feat:2: bad " + c.kind + " '" +
                    (c.value[0] == '"' ? std::string(c.value + 1, std::strlen(c.value) - 2) : std::string(c.value)) +
                    "'");
            continue;
        }
        const VekSpecTypeSchema* schema = VekSpecTypeSchema::Find(VekFindLateType(type));
        ASSERT_NE(schema, nullptr);
        // N is the only attribute the type declares and is expected in the last slot. The name
        // check below guards against reading another attribute's definition.
        const VekSpecAttrDef& def = schema->Attr(schema->SlotCount() - 1);
        ASSERT_EQ(def.name, "N");
        EXPECT_TRUE(def.hasInitial);
        // The definition keeps integer and double initial values in separate fields, so the kind
        // decides which one to compare. The comparison is exact, with no tolerance.
        if (std::string(c.kind) == "integer")
            EXPECT_EQ(static_cast<double>(def.initialInt), c.read);
        else
            EXPECT_EQ(def.initialDouble, c.read);
    }
}

// Two features that refer to each other would keep each other alive if their links lasted beyond
// the document.
TEST_F(SpecsTest, ClosingTheDocumentBreaksLinksBetweenFeatures) {
    VekISpecObject_var a = Make();
    VekISpecObject_var b = Make();
    ASSERT_EQ(Access(a)->SetSpecObject(Key("Ref"), b.get()), S_OK);
    ASSERT_EQ(Access(b)->SetSpecObject(Key("Ref"), a.get()), S_OK);
    doc_ = nullptr;  // the reference cycle must not keep the features (leak check of the sanitizer build)
    // The test's own handles a and b are still held here, so the calls remain possible, but the
    // features behind them report themselves as gone.
    EXPECT_TRUE(a->IsNull());
    EXPECT_EQ(Spec(a, "Ref"), nullptr);  // its values went with the document
}

}  // namespace
