/*
 * Keeps, for each sheet asked about, a count of how often each feature is listed and two running
 * totals derived from those counts. A request finds or makes the sheet's record, then either
 * applies the journal's changes since the last look or reads the whole list again. Both ways end
 * in the same recount of single members, which keeps the totals in step with them. The records
 * live in one static map, and a returned pointer refers into it.
 */
#include "VekViewSetListFacts.h"

#include <variant>

#include "VekKeySetPellwise.h"
#include "VekMetaClass.h"
#include "VekSharedNames.h"

namespace {

// The feature list held in a slot, or null when the slot holds no list of features.
const std::vector<VekBaseUnknown_var>* FeatureList(const VekFeature* feature, int slot) {
    // A negative slot is how SlotOf reports a missing key, so it must be stopped before Value is
    // asked.
    if (slot < 0) return nullptr;
    // The pointer leads into the feature's own value and is not a copy, so it must not be kept
    // across a change of that slot.
    return std::get_if<std::vector<VekBaseUnknown_var>>(&feature->Value(slot));
}

int SlotOf(const VekFeature* feature, VekISpecAttrKey* key) {
    return key ? feature->GetSchema()->Find(key->GetId()) : -1;
}

int SetsSlot(const VekFeature* sheet) { return SlotOf(sheet, VekKeySetPellwise::GetKeySheetMoxViewSetsList()); }

}  // namespace

const std::vector<VekBaseUnknown_var>* VekViewSetListFacts::SetList(const VekFeature* sheet) {
    return FeatureList(sheet, SetsSlot(sheet));
}

bool VekViewSetListFacts::IsReadableViewSet(const VekFeature* feature) {
    // Looked up once, at the first call, and then compared by address.
    static const VekMetaClass* const viewSetType = fct_FindMetaObject(VekTypeName::ViewSetMox);
    return feature->GetLookupType() == viewSetType && !feature->IsDeleted() &&
           SlotOf(feature, VekKeySetPellwise::GetKeyViewSetMoxViewsInSet()) >= 0;
}

bool VekViewSetListFacts::IsQuietViewSet(const VekFeature* feature) {
    if (!IsReadableViewSet(feature)) return false;
    const std::vector<VekBaseUnknown_var>* views =
        FeatureList(feature, SlotOf(feature, VekKeySetPellwise::GetKeyViewSetMoxViewsInSet()));
    // An empty list makes the set loud although it is still readable.
    return views != nullptr && !views->empty();
}

bool VekViewSetListFacts::PointsOnlyThroughViews(const VekFeature* feature) {
    if (!IsReadableViewSet(feature)) return false;
    const VekSpecTypeSchema* schema = feature->GetSchema();
    const int views = SlotOf(feature, VekKeySetPellwise::GetKeyViewSetMoxViewsInSet());
    for (int slot = 0; slot < schema->SlotCount(); ++slot) {
        // The kinds of value the pointing index follows; a set's other links (its children) are normally empty.
        const VekSpecAttrType type = schema->Attr(slot).type;
        if (slot == views ||
            (type != VekSpecAttrType::Feature && type != VekSpecAttrType::External && type != VekSpecAttrType::BRep))
            continue;
        const VekSpecValue& value = feature->Value(slot);
        const auto* held = std::get_if<std::vector<VekBaseUnknown_var>>(&value);
        const auto* linked = std::get_if<std::vector<VekBaseUnknown_WR>>(&value);
        // A slot holding an empty list, of either kind, counts as holding nothing; any other value
        // in a linking slot makes the answer false.
        if (VekSpecIsValuated(value) && !(held && held->empty()) && !(linked && linked->empty())) return false;
    }
    return true;
}

VekViewSetListFacts* VekViewSetListFacts::Of(const VekFeature* sheet) {
    static std::unordered_map<const VekFeature*, VekViewSetListFacts> all;
    if (sheet == nullptr) return nullptr;
    auto [it, made] = all.try_emplace(sheet);
    VekViewSetListFacts& facts = it->second;
    // The purge runs only when a new sheet takes the map past 256 records, so the 257th starts it.
    // The new record has no live sheet handle until Follow has run, hence the exemption by
    // address; erasing other entries leaves the reference to it valid.
    if (made && all.size() > 256) ForgetGone(all, sheet);
    return facts.Follow(sheet) ? &facts : nullptr;
}

void VekViewSetListFacts::ForgetGone(std::unordered_map<const VekFeature*, VekViewSetListFacts>& all,
                                     const VekFeature* kept) {
    for (auto it = all.begin(); it != all.end();) {
        if (it->first != kept && !it->second.sheet_.IsAlive())
            it = all.erase(it);
        else
            ++it;
    }
}

bool VekViewSetListFacts::Follow(const VekFeature* sheet) {
    VekDocument* document = sheet->GetDocument();
    const int slot = SetsSlot(sheet);
    // A deleted sheet's links are out of the index while its list keeps its value.
    if (document == nullptr || slot < 0 || sheet->IsDeleted()) return false;
    const std::uint64_t journal = VekSpecLinkJournal::Id(document);
    // The address alone would not do, as a new feature may reuse that of a dead one; the weak
    // handle must still be alive. A new record fails here and is read in full.
    const bool same = sheet_.IsAlive() && sheet_.Peek() == static_cast<const VekBaseObject*>(sheet) &&
                      journal_ == journal && slot_ == slot;
    // The order matters: end_ is a position in the remembered journal, so Since is asked only when
    // that journal is still the same.
    if (!same || !VekSpecLinkJournal::Since(document, end_, changes_)) {
        Reread(sheet, slot);
        sheet_ = VekBaseUnknown_WR(static_cast<VekBaseObject*>(const_cast<VekFeature*>(sheet)));
        journal_ = journal;
    } else {
        Apply(sheet);
    }
    // Marks where the next look starts, after a full reading as well as after applied changes.
    end_ = VekSpecLinkJournal::End(document);
    return true;
}

void VekViewSetListFacts::Reread(const VekFeature* sheet, int slot) {
    slot_ = slot;
    // Members and totals are cleared together, since Recount subtracts what each member added
    // before.
    members_.clear();
    loud_ = 0;
    unreadable_ = 0;
    const std::vector<VekBaseUnknown_var>* entries = FeatureList(sheet, slot);
    if (entries == nullptr) return;
    for (const VekBaseUnknown_var& held : *entries) {
        const VekFeature* feature = VekFeature::FromUnknown(held.get());
        if (feature == nullptr) {
            // Never a member, always searched.
            ++loud_;
            ++unreadable_;
            continue;
        }
        ++members_[feature].count;
    }
    // Recounting waits until all entries are counted, so a feature listed twice is examined once.
    // An empty view set listed twice plus one null entry gives loud 3 and unreadable 1.
    for (auto& [feature, member] : members_) Recount(feature, member);
}

// Counts first, then the members touched are looked at as they stand now: a feature is read only while the sheet
// lists it, and so holds it.
void VekViewSetListFacts::Apply(const VekFeature* sheet) {
    std::vector<const VekFeature*> touched;
    for (const VekSpecLinkChange& change : changes_) {
        if (change.source == sheet && change.slot == slot_) {
            // A newly listed target gets its record here. A count may pass through 0 within one
            // batch, as when -1 is followed by +1, so nothing is erased until all changes are
            // summed.
            members_[change.target].count += change.delta;
            touched.push_back(change.target);
        } else if (members_.count(change.source) != 0) {
            touched.push_back(change.source);
        }
    }
    for (const VekFeature* feature : touched) {
        const auto it = members_.find(feature);
        // A feature may be touched several times; once erased it is simply skipped.
        if (it == members_.end()) continue;
        if (it->second.count > 0) {
            Recount(feature, it->second);
        } else {
            // The remembered shares are taken back without reading the feature, which the sheet
            // may no longer hold.
            loud_ -= it->second.loud;
            unreadable_ -= it->second.unreadable;
            members_.erase(it);
        }
    }
}

// Takes the member's old shares out before adding the new ones, so repeating it does no harm. An
// empty set listed twice holds a loud share of 2; once it gains a view the share is 0 and loud_
// falls by 2.
void VekViewSetListFacts::Recount(const VekFeature* feature, Member& member) {
    loud_ -= member.loud;
    unreadable_ -= member.unreadable;
    member.loud = IsQuietViewSet(feature) ? 0 : member.count;
    member.unreadable = IsReadableViewSet(feature) ? 0 : member.count;
    loud_ += member.loud;
    unreadable_ += member.unreadable;
}
