// The journal of the pointing index: every link gained or lost, by writes, list edits, their undo and redo, and
// deletions, in the order they happened, so that facts followed from it match the lists; and what it answers once
// it no longer holds the changes asked for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "VekContainer.h"
#include "VekDocument.h"
#include "VekFeature.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecAttrKey.h"
#include "VekSpecCatalog.h"
#include "VekSpecLinkJournal.h"
#include "VekSpecModeler.h"
#include "VekSpecObjServices.h"

namespace {

// Compares what a document's link journal tells with what its lists hold. A test takes a position
// from End, edits lists, and reads the changes from that position on with Since. Followed sums the
// gains and losses per target, Listed counts the same targets in the attribute itself, and the two
// maps must be equal. The catalog is loaded for the whole suite before the first feature is made
// from it, and every test works on a document of its own.
const char* const Catalog = R"(type TstJournalItem
  attr Kids list feature aggregating
  attr Refs list feature reference
  attr V integer
startup TstJournalItem TstJournalItem
)";

class LinkJournalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekLinkJournalTest.feat", Catalog), nullptr) << VekSpecCatalog::LastError();
    }
    void SetUp() override { doc_ = VekDocument::Create("Part"); }
    void TearDown() override { doc_ = nullptr; }

    VekISpecObject_var Make(const char* name) {
        VekOsmSUHandler handler("TstJournalItem", "", "VekLinkJournalTest.feat");
        VekISpecObject_var out;
        EXPECT_EQ(handler.Instanciate(out, static_cast<VekIContainer*>(doc_->FindContainer("VekPrtCont")), name), S_OK);
        return out;
    }
    static const VekFeature* F(const VekISpecObject_var& f) { return VekFeature::FromUnknown(f.get()); }
    static int Slot(const VekISpecObject_var& f, const char* attr) {
        return F(f)->GetSchema()->Find(VekSpecAttrKey::Intern(attr)->GetId());
    }

    // The links of the source's slot as the journal tells them since `from`, added up per target.
    std::map<const VekFeature*, int> Followed(const VekISpecObject_var& source, const char* attr, std::uint64_t from) {
        std::vector<VekSpecLinkChange> changes;
        EXPECT_TRUE(VekSpecLinkJournal::Since(doc_.get(), from, changes));
        std::map<const VekFeature*, int> links;
        // The sum is touched only for a matching source and slot. A target whose sum returns to 0
        // is erased, because Listed has no entry for a target that is not there: gained and then
        // lost gives +1 - 1 = 0 and no entry.
        for (const VekSpecLinkChange& c : changes)
            if (c.source == F(source) && c.slot == Slot(source, attr) && (links[c.target] += c.delta) == 0)
                links.erase(c.target);
        return links;
    }
    static std::map<const VekFeature*, int> Listed(const VekISpecObject_var& source, const char* attr) {
        std::map<const VekFeature*, int> links;
        // Counts rather than marks, so a target listed twice would need a sum of 2 in Followed.
        for (const VekBaseUnknown_var& item : VekSpecAttrByName::GetList(source.get(), attr))
            ++links[VekFeature::FromUnknown(item.get())];
        return links;
    }

    VekVar<VekDocument> doc_;
};

TEST_F(LinkJournalTest, EveryChangeOfALinkListIsToldInOrderThroughUndoRedoAndDeletion) {
    // Taken before the features are made; the check of the first change below therefore also holds
    // that making them puts no change in front of it.
    const std::uint64_t start = VekSpecLinkJournal::End(doc_.get());
    VekISpecObject_var owner = Make("owner"), a = Make("a"), b = Make("b"), c = Make("c");

    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::Append(owner.get(), "Refs", a.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::Append(owner.get(), "Refs", b.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::Append(owner.get(), "Kids", c.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    // Both maps are a: 1, b: 1. The change for c lies in the same range but belongs to the slot of
    // Kids, and Followed passes over it.
    EXPECT_EQ(Followed(owner, "Refs", start), Listed(owner, "Refs"));

    // The first change names the link and says it was gained.
    std::vector<VekSpecLinkChange> changes;
    ASSERT_TRUE(VekSpecLinkJournal::Since(doc_.get(), start, changes));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().source, F(owner));
    EXPECT_EQ(changes.front().target, F(a));
    EXPECT_EQ(changes.front().delta, +1);

    // A whole write, a removal, a deletion (which takes the feature out of the lists that hold it): each is told.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    VekListValVekBaseUnknown_var reversed;
    reversed.Append(VekBaseUnknown_var(b->GetImpl()));
    reversed.Append(VekBaseUnknown_var(a->GetImpl()));
    ASSERT_EQ(VekSpecAttrByName::SetList(owner.get(), "Refs", reversed), S_OK);
    ASSERT_EQ(VekSpecAttrByName::Remove(owner.get(), "Refs", a.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(b.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    EXPECT_TRUE(Listed(owner, "Refs").empty());
    EXPECT_EQ(Followed(owner, "Refs", start), Listed(owner, "Refs"));

    // Undo adds its changes to the end of the journal instead of taking the old ones back, so this
    // position separates them from the earlier ones.
    const std::uint64_t beforeUndo = VekSpecLinkJournal::End(doc_.get());
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(Listed(owner, "Refs").size(), 2u);
    EXPECT_EQ(Followed(owner, "Refs", start), Listed(owner, "Refs"));
    // The deleted feature's return is told as a change of its own.
    ASSERT_TRUE(VekSpecLinkJournal::Since(doc_.get(), beforeUndo, changes));
    bool returned = false;
    // Slot -1 stands for no attribute: the change concerns b itself and not a link in a list.
    for (const VekSpecLinkChange& change : changes)
        returned = returned || (change.source == F(b) && change.slot == -1 && change.delta == +1);
    EXPECT_TRUE(returned);

    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(Followed(owner, "Refs", start), Listed(owner, "Refs"));
    // Kids was edited in the first transaction alone, so c must still count 1 after the undo and
    // redo of the second.
    EXPECT_EQ(Followed(owner, "Kids", start), Listed(owner, "Kids"));
}

TEST_F(LinkJournalTest, AJournalThatDroppedChangesSaysSoAndEachModelHasItsOwn) {
    VekISpecObject_var owner = Make("owner"), item = Make("item");
    const std::uint64_t from = VekSpecLinkJournal::End(doc_.get());
    std::vector<VekSpecLinkChange> changes;
    // Since accepts the end itself and answers with no changes; one position further is refused.
    EXPECT_TRUE(VekSpecLinkJournal::Since(doc_.get(), from, changes));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(VekSpecLinkJournal::Since(doc_.get(), from + 1, changes)) << "past the end";

    // Each round tells one gain and one loss, and the loop runs Capacity / 2 + 1 times, which
    // makes Capacity + 2 changes if Capacity is even. With a capacity of 8 that would be 5 rounds
    // and 10 changes, two more than fit.
    for (std::size_t i = 0; i <= VekSpecLinkJournal::Capacity / 2; ++i) {
        ASSERT_EQ(VekSpecAttrByName::Append(owner.get(), "Refs", item.get()), S_OK);
        ASSERT_EQ(VekSpecAttrByName::Remove(owner.get(), "Refs", item.get()), S_OK);
    }
    EXPECT_EQ(VekSpecLinkJournal::End(doc_.get()), from + VekSpecLinkJournal::Capacity + 2);
    // The two oldest changes are gone, so this position can no longer be answered, and no partial
    // list is given. Two positions later is the earliest that still can, with exactly Capacity
    // changes.
    EXPECT_FALSE(VekSpecLinkJournal::Since(doc_.get(), from, changes));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(VekSpecLinkJournal::Since(doc_.get(), from + 2, changes));
    EXPECT_EQ(changes.size(), VekSpecLinkJournal::Capacity);

    VekVar<VekDocument> other = VekDocument::Create("Part");
    EXPECT_NE(VekSpecLinkJournal::Id(other.get()), VekSpecLinkJournal::Id(doc_.get()));
    EXPECT_EQ(VekSpecLinkJournal::Id(nullptr), 0u);
    EXPECT_EQ(VekSpecLinkJournal::End(nullptr), 0u);
}

}  // namespace
