/*
 * Changes features while keeping values, pointing index, fathers, stamps and undo records in step.
 * A write checks its input, swaps the value through VekSpecIndex, takes a new stamp, registers a
 * record if a transaction is open, marks the document dirty and lastly invalidates the dependents.
 * The records come back through the Restore functions, SetAlive or VekSpecIndex, which exchange
 * saved and current state without recording again. Delete gathers a subtree and takes it out
 * children first. The flags in VekSpecDocData for replay, propagation and teardown decide what is
 * recorded or passed on.
 */
#include "VekSpecModeler.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "LifeCycleObject.h"
#include "VekAssert.h"
#include "VekContainer.h"
#include "VekExceptionScope.h"
#include "VekFeature.h"
#include "VekISpecObject.h"
#include "VekISpecRemovalHook.h"
#include "VekMfErrUpdate.h"
#include "VekSpecDocData.h"
#include "VekSpecNewEvents.h"

namespace {

// One counter serves all documents. Creation, writes and list edits draw from it, while undo and
// redo put the earlier stamp back instead of taking a new one.
int NextStamp() {
    static int stamp = 0;
    return ++stamp;
}

// Null for a null feature and for one that teardown has cut from its document, so callers must
// test the result.
VekSpecDocData* DataOf(VekFeature* f) { return f ? VekSpecDocData::Of(f->GetDocument()) : nullptr; }

// The transaction new records go to. During a replay there is none, or undoing a step would itself
// be recorded as a change.
VekSpecTransaction* OpenOf(VekSpecDocData* d) {
    return d != nullptr && !d->replaying_ && !d->tornDown_ && d->open_ ? d->open_.get() : nullptr;
}

VekBaseObject* AsObject(VekFeature* f) { return static_cast<VekBaseObject*>(f); }

bool IsLinkType(VekSpecAttrType t) {
    return t == VekSpecAttrType::Feature || t == VekSpecAttrType::External || t == VekSpecAttrType::BRep;
}

// The object a held alternative refers to: the feature kept, or a link's live target.
VekBaseUnknown* Held(const VekBaseUnknown_var& h) { return h.get(); }
VekBaseUnknown* Held(const VekBaseUnknown_WR& w) { return w.Peek(); }
template <class X>
inline constexpr bool IsHeld = std::is_same_v<X, VekBaseUnknown_var> || std::is_same_v<X, VekBaseUnknown_WR>;

// Calls fn on each feature a value refers to (features held, and live link targets that are features).
template <class Fn>
void ForEachTarget(const VekSpecValue& v, Fn fn) {
    // Called once per occurrence, not once per feature: a feature standing twice in a list is
    // reported twice, and the link counts of the index rely on that.
    auto onto = [&](VekBaseUnknown* o) {
        if (VekFeature* t = VekFeature::FromUnknown(o)) fn(t);
    };
    std::visit(
        [&](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (IsHeld<X>) {
                onto(Held(x));
            } else if constexpr (VekSpecIsList<X>) {
                if constexpr (IsHeld<typename X::value_type>)
                    for (const auto& e : x) onto(Held(e));
            }
        },
        v);
}

// Whether a valuated value holds the alternative the attribute's type asks for.
bool FitsDefinition(const VekSpecValue& v, const VekSpecAttrDef& def) {
    // Booleans share int with integers, and External shares VekBaseUnknown_WR with BRep, so the
    // alternative alone does not tell the attribute's type.
    switch (def.type) {
        case VekSpecAttrType::Integer:
        case VekSpecAttrType::Boolean:
            return def.isList ? std::holds_alternative<std::vector<int>>(v) : std::holds_alternative<int>(v);
        case VekSpecAttrType::Double:
            return def.isList ? std::holds_alternative<std::vector<double>>(v) : std::holds_alternative<double>(v);
        case VekSpecAttrType::String:
            return def.isList ? std::holds_alternative<std::vector<std::string>>(v)
                              : std::holds_alternative<std::string>(v);
        case VekSpecAttrType::Feature:
            return def.isList ? std::holds_alternative<std::vector<VekBaseUnknown_var>>(v)
                              : std::holds_alternative<VekBaseUnknown_var>(v);
        case VekSpecAttrType::External:
        case VekSpecAttrType::BRep:
            return def.isList ? std::holds_alternative<std::vector<VekBaseUnknown_WR>>(v)
                              : std::holds_alternative<VekBaseUnknown_WR>(v);
    }
    return false;
}

// Held objects compare by identity, everything else by value.
bool Equal(const VekSpecValue& a, const VekSpecValue& b) {
    // The std::get below relies on both values holding the same alternative. It also makes a slot
    // without value differ from one with an empty list.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            const X& y = std::get<X>(b);
            if constexpr (IsHeld<X>) {
                return Held(x) == Held(y);
            } else if constexpr (VekSpecIsList<X>) {
                if constexpr (IsHeld<typename X::value_type>)
                    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                                      [](const auto& p, const auto& q) { return Held(p) == Held(q); });
                else
                    return x == y;
            } else {
                return x == y;
            }
        },
        a);
}

}  // namespace

// Pointing index and fathers, kept in step with every value change.
class VekSpecIndex {
public:
    // With fathers true, aggregated targets lose their father too. Deletion and a change of
    // quality pass false, so the fathers stay as they are.
    static void Unindex(VekFeature* f, int slot, bool fathers) {
        UnindexValue(f, slot, f->values_[static_cast<std::size_t>(slot)], fathers);
    }
    static void Index(VekFeature* f, int slot, bool fathers) {
        IndexValue(f, slot, f->values_[static_cast<std::size_t>(slot)], fathers);
    }
    // The same for one value of the slot (the whole value, or one element of a list).
    static void UnindexValue(VekFeature* f, int slot, const VekSpecValue& v, bool fathers) {
        const VekSpecAttrDef& def = f->schema_->Attr(slot);
        if (!IsLinkType(def.type)) return;
        // The quality is the slot's present one, so a link has to leave the index under the
        // quality it entered with, or inputLinks would drift. SwapQuality therefore unindexes
        // before it changes the quality.
        const bool input = f->QualityOf(slot) == VekSpecAttrQuality::Input;
        const bool aggregating = def.link == VekSpecAttrLink::Aggregating;
        VekSpecDocData* d = DataOf(f);
        ForEachTarget(v, [&](VekFeature* t) {
            if (d) d->NoteLink(f, slot, t, -1);
            // The entry counts how often f refers to t, over all its slots. With t in two slots
            // links is 2: clearing one slot leaves the entry with 1, clearing the other erases it.
            auto it = t->pointing_.find(f);
            if (it != t->pointing_.end()) {
                --it->second.links;
                if (input) --it->second.inputLinks;
                if (it->second.links <= 0) t->pointing_.erase(it);
            }
            // Cleared only if it is still f, so a target that has another father by now keeps it.
            if (fathers && aggregating && t->father_ == f) t->father_ = nullptr;
        });
    }
    static void IndexValue(VekFeature* f, int slot, const VekSpecValue& v, bool fathers) {
        const VekSpecAttrDef& def = f->schema_->Attr(slot);
        if (!IsLinkType(def.type)) return;
        const bool input = f->QualityOf(slot) == VekSpecAttrQuality::Input;
        const bool aggregating = def.link == VekSpecAttrLink::Aggregating;
        VekSpecDocData* d = DataOf(f);
        ForEachTarget(v, [&](VekFeature* t) {
            if (d) d->NoteLink(f, slot, t, +1);
            auto& info = t->pointing_[f];
            ++info.links;
            if (input) ++info.inputLinks;
            if (fathers && aggregating) t->father_ = f;
        });
    }
    // Swaps a slot's value with v, keeping the index and the fathers.
    static void Apply(VekFeature* f, int slot, VekSpecValue& v) {
        // The old value must leave the index before the swap, since Unindex reads the slot. A
        // child in both values loses its father here and gets it back from Index. Afterwards v
        // holds the old value, which the callers keep for undo.
        Unindex(f, slot, true);
        std::swap(f->values_[static_cast<std::size_t>(slot)], v);
        Index(f, slot, true);
    }
    // Positional edits of a list slot (0-based index), touching only the element's index entry. The element is
    // in its single-value form; a slot without value becomes a list of the element's type.
    static void Insert(VekFeature* f, int slot, std::size_t index, VekSpecValue& element) {
        VekSpecValue& list = f->values_[static_cast<std::size_t>(slot)];
        // The visit below does nothing on a value that is no list, so a slot without value first
        // gets an empty vector of the element's type.
        if (!VekSpecIsValuated(list)) list = ListOf(element);
        // Indexed before the insertion, because that moves the content out of the element.
        IndexValue(f, slot, element, true);
        std::visit(
            [&](auto& items) {
                using L = std::decay_t<decltype(items)>;
                if constexpr (VekSpecIsList<L>) {
                    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index),
                                 std::move(std::get<typename L::value_type>(element)));
                }
            },
            list);
        // The list has the element now. A record that passed in its saved element holds nothing
        // until a later Take fills it again.
        element = VekSpecValue{};
    }
    static void Take(VekFeature* f, int slot, std::size_t index, VekSpecValue& element) {
        VekSpecValue& list = f->values_[static_cast<std::size_t>(slot)];
        std::visit(
            [&](auto& items) {
                using L = std::decay_t<decltype(items)>;
                if constexpr (VekSpecIsList<L>) {
                    element = std::move(items[index]);
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
                }
            },
            list);
        // Possible after the erase because element still holds what was taken, so its target can
        // be reached.
        UnindexValue(f, slot, element, true);
    }
    // Puts element in place of the one at index and gives the replaced one back. With A B C, index
    // 1 and X, Take leaves A C, Insert makes A X C, and element ends up as B.
    static void Swap(VekFeature* f, int slot, std::size_t index, VekSpecValue& element) {
        VekSpecValue taken;
        Take(f, slot, index, taken);
        Insert(f, slot, index, element);
        element = std::move(taken);
    }
    static void SwapStamp(VekFeature* f, int& stamp) { std::swap(f->timeStamp_, stamp); }
    static void Unset(VekFeature* f, int slot) { f->values_[static_cast<std::size_t>(slot)] = VekSpecValue{}; }
    // Takes the links that start at f out of the index but leaves its values and its children's
    // fathers alone; AttachOutgoing later rebuilds the entries from those same values.
    static void DetachOutgoing(VekFeature* f) {
        for (int s = 0; s < f->schema_->SlotCount(); ++s) Unindex(f, s, false);
    }
    static void AttachOutgoing(VekFeature* f) {
        for (int s = 0; s < f->schema_->SlotCount(); ++s) Index(f, s, false);
    }
    // Swaps a slot's quality with q; a live feature's links are indexed again under the new one (a deleted
    // feature's are not indexed: they come back with it, under the quality it has then).
    static void SwapQuality(VekFeature* f, int slot, VekSpecAttrQuality& q) {
        // A feature gets its own table of qualities at its first change of one. It is filled from
        // the schema for all slots, so the other slots keep the quality they had.
        if (f->qualities_.empty()) {
            f->qualities_.reserve(static_cast<std::size_t>(f->schema_->SlotCount()));
            for (int s = 0; s < f->schema_->SlotCount(); ++s) f->qualities_.push_back(f->schema_->Attr(s).quality);
        }
        const bool indexed = !f->IsDeleted() && !f->torn_;
        if (indexed) Unindex(f, slot, false);
        std::swap(f->qualities_[static_cast<std::size_t>(slot)], q);
        if (indexed) Index(f, slot, false);
    }

private:
    // An empty list of the element's type (nothing for what is no element).
    static VekSpecValue ListOf(const VekSpecValue& element) {
        return std::visit(
            [](const auto& x) -> VekSpecValue {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, std::monostate> || VekSpecIsList<X>)
                    return VekSpecValue{};
                else
                    return std::vector<X>{};
            },
            element);
    }
};

namespace {

// The modeler's own records; each swaps the saved state with the current one, so undo and redo are one routine.
class VekSpecValueRecord : public VekSpecModification {
public:
    VekSpecValueRecord(VekFeature* f, int slot, VekSpecValue saved, int stamp)
        : feature_(AsObject(f)), slot_(slot), saved_(std::move(saved)), stamp_(stamp) {}
    void UndoModification() override { Swap(); }
    void RedoModification() override { Swap(); }

private:
    // Value and stamp change places with the feature's at each replay. If 5 was written over 3,
    // the record holds 3; undo puts 3 back and leaves 5 here for redo.
    void Swap() {
        VekFeature* f = VekFeature::FromUnknown(feature_.get());
        if (f == nullptr) return;
        VekSpecModeler::RestoreValue(f, slot_, saved_, stamp_);
    }
    VekBaseUnknown_var feature_;
    int slot_;
    VekSpecValue saved_;
    int stamp_;
};

// One positional edit of a list slot: the position and the element moved, never the list. Insertion and removal
// are each other's inverse; a replacement swaps the element back and forth.
class VekSpecListEditRecord : public VekSpecModification {
public:
    // AfterEdit receives these as int and casts them back, because this class is known only inside
    // this source file.
    enum class Edit { Insert, Remove, Replace };
    VekSpecListEditRecord(VekFeature* f, int slot, Edit edit, std::size_t index, VekSpecValue element, bool wasUnset,
                          int stamp)
        : feature_(AsObject(f)),
          slot_(slot),
          edit_(edit),
          index_(index),
          element_(std::move(element)),
          wasUnset_(wasUnset),
          stamp_(stamp) {}
    void UndoModification() override {
        Replay(edit_ == Edit::Insert ? Edit::Remove : edit_ == Edit::Remove ? Edit::Insert : Edit::Replace);
    }
    void RedoModification() override { Replay(edit_); }

private:
    // The element moves between record and list: after a replayed insertion element_ is empty,
    // after a replayed removal it holds what was taken, ready for the opposite step.
    void Replay(Edit edit) {
        VekFeature* f = VekFeature::FromUnknown(feature_.get());
        if (f == nullptr) return;
        // The list is as the edit left it unless something changed it unrecorded: never reach past its end.
        const int size = VekSpecModeler::ListSize(f->Value(slot_));
        // An insertion may go one past the last element, the other edits need an element at the
        // index. A slot without value has size 0 and takes an insertion at 0; a single value has
        // size -1 and fits no edit.
        const bool fits = edit == Edit::Insert ? size >= 0 && index_ <= static_cast<std::size_t>(size)
                                               : size > 0 && index_ < static_cast<std::size_t>(size);
        if (!fits) {
            VEK_ASSERT_MSG("list edit out of step with its list");
            return;
        }
        switch (edit) {
            case Edit::Insert: VekSpecIndex::Insert(f, slot_, index_, element_); break;
            case Edit::Remove:
                VekSpecIndex::Take(f, slot_, index_, element_);
                // Undoing the first element of a list that had no value gives the slot back its lack of value.
                if (edit_ == Edit::Insert && wasUnset_) VekSpecIndex::Unset(f, slot_);
                break;
            case Edit::Replace: VekSpecIndex::Swap(f, slot_, index_, element_); break;
        }
        // Old and new stamp change places, so the next replay in the other direction finds the one
        // it needs.
        VekSpecIndex::SwapStamp(f, stamp_);
    }
    VekBaseUnknown_var feature_;
    int slot_;
    Edit edit_;
    std::size_t index_;
    VekSpecValue element_;
    bool wasUnset_;
    int stamp_;
};

// Keeps the up-to-date flag. The replay swaps it directly, without SetUpToDateFlag, so no change
// event is fired.
class VekSpecFlagRecord : public VekSpecModification {
public:
    VekSpecFlagRecord(VekFeature* f, bool saved) : feature_(AsObject(f)), saved_(saved) {}
    void UndoModification() override { Swap(); }
    void RedoModification() override { Swap(); }

private:
    void Swap() {
        if (VekFeature* f = VekFeature::FromUnknown(feature_.get())) VekSpecModeler::RestoreFlag(f, saved_);
    }
    VekBaseUnknown_var feature_;
    bool saved_;
};

// A record is made for each rename, not just the first in a transaction. After A to B to C, the
// records hold A and B, and undoing the newest first leads from C over B to A.
class VekSpecNameRecord : public VekSpecModification {
public:
    VekSpecNameRecord(VekFeature* f, VekUnicodeString saved) : feature_(AsObject(f)), saved_(std::move(saved)) {}
    void UndoModification() override { Swap(); }
    void RedoModification() override { Swap(); }

private:
    void Swap() {
        if (VekFeature* f = VekFeature::FromUnknown(feature_.get())) VekSpecModeler::RestoreName(f, saved_);
    }
    VekBaseUnknown_var feature_;
    VekUnicodeString saved_;
};

// The replay goes through SwapQuality, so the slot's links are counted again under the restored
// quality and inputLinks stays right.
class VekSpecQualityRecord : public VekSpecModification {
public:
    VekSpecQualityRecord(VekFeature* f, int slot, VekSpecAttrQuality saved)
        : feature_(AsObject(f)), slot_(slot), saved_(saved) {}
    void UndoModification() override { Swap(); }
    void RedoModification() override { Swap(); }

private:
    void Swap() {
        if (VekFeature* f = VekFeature::FromUnknown(feature_.get())) VekSpecModeler::RestoreQuality(f, slot_, saved_);
    }
    VekBaseUnknown_var feature_;
    int slot_;
    VekSpecAttrQuality saved_;
};

// Creation (alive after redo) or deletion (alive after undo) of one feature; the record keeps the feature.
class VekSpecLifeRecord : public VekSpecModification {
public:
    VekSpecLifeRecord(VekFeature* f, bool creation) : feature_(AsObject(f)), creation_(creation) {}
    void UndoModification() override { VekSpecModeler::SetAlive(Feature(), !creation_); }
    void RedoModification() override { VekSpecModeler::SetAlive(Feature(), creation_); }

private:
    VekFeature* Feature() const { return VekFeature::FromUnknown(feature_.get()); }
    VekBaseUnknown_var feature_;
    bool creation_;
};

// Adopt takes over the reference the record was created with, so it is released at the end of this
// function and the record lives on through the transaction alone.
void RegisterRecord(VekSpecTransaction* tx, VekSpecModification* record) {
    auto held = VekVar<VekSpecModification>::Adopt(record);
    (void)tx->Register(held.get());
}

}  // namespace

// Undo and redo come here instead of Write: nothing is checked, recorded or invalidated. The value
// and stamp that were current are left in the arguments for the opposite step.
void VekSpecModeler::RestoreValue(VekFeature* f, int slot, VekSpecValue& saved, int& stamp) {
    VekSpecIndex::Apply(f, slot, saved);
    std::swap(f->timeStamp_, stamp);
}

void VekSpecModeler::RestoreFlag(VekFeature* f, bool& saved) { std::swap(f->upToDate_, saved); }

void VekSpecModeler::RestoreName(VekFeature* f, VekUnicodeString& saved) { std::swap(f->name_, saved); }

void VekSpecModeler::RestoreQuality(VekFeature* f, int slot, VekSpecAttrQuality& saved) {
    VekSpecIndex::SwapQuality(f, slot, saved);
}

void VekSpecModeler::SetAlive(VekFeature* f, bool alive) {
    // Teardown has emptied a torn feature's values and cut it from its container, so a record
    // replayed after that has nothing to bring back.
    if (f == nullptr || f->torn_) return;
    // Leaving the container may drop the last other reference, and the steps after that still use
    // f.
    VekBaseUnknown_var keep(AsObject(f));
    if (VekSpecDocData* d = DataOf(f)) d->NoteLink(f, -1, nullptr, alive ? +1 : -1);
    if (alive) {
        // With a saved order the feature returns to its old place among the members; without one
        // it is added like a new member.
        if (f->container_) {
            (void)(f->hasMemberOrder_ ? f->container_->ReinsertMember(AsObject(f), f->memberOrder_)
                                      : f->container_->AddMember(AsObject(f)));
        }
        VekSpecIndex::AttachOutgoing(f);
        (void)f->SetComponentState(VekBaseUnknown::ComponentExisting);
    } else {
        // A deleted feature must not count as pointing at its targets. Its values are kept, so a
        // return can index them again.
        VekSpecIndex::DetachOutgoing(f);
        if (f->container_) {
            // Asked before RemoveMember, while the container still knows the feature's place.
            f->hasMemberOrder_ = f->container_->GetMemberOrder(AsObject(f), f->memberOrder_);
            (void)f->container_->RemoveMember(AsObject(f));
        }
        (void)f->SetComponentState(VekBaseUnknown::ComponentDeleted);
        // A replay takes features away without telling: undo restores, it does not delete.
        VekSpecDocData* d = DataOf(f);
        if (d == nullptr || !d->replaying_) Fire(f, VekSpecNewEvents::SpecDeletedEvent);
    }
}

HRESULT VekSpecModeler::CreateFeature(const VekMetaClass* lateType, VekContainer* container,
                                      const VekUnicodeString& name, VekFeature** out) {
    VEK_ENSURE_POINTER(out && lateType && container, E_UNEXPECTED);
    *out = nullptr;
    const VekSpecTypeSchema* schema = VekSpecTypeSchema::Of(lateType);
    VEK_ENSURE(schema != nullptr, "late type without attribute schema", E_FAIL);
    VekDocument* doc = container->GetDocument();
    VekSpecDocData* d = VekSpecDocData::Of(doc);
    // Both cases mean that the document takes no more features: it has no data for the modeler, or
    // its data are already torn down.
    if (d == nullptr || d->tornDown_) return E_ACCESSDENIED;
    auto* f = new VekFeature(lateType, schema, doc, container, d->nextSerial_++, name);
    for (int s = 0; s < schema->SlotCount(); ++s) {
        const VekSpecAttrDef& def = schema->Attr(s);
        if (!def.hasInitial) continue;
        auto& v = f->values_[static_cast<std::size_t>(s)];
        // Only numbers and strings get an initial value, and attributes that link start without
        // one. That is why the values can be set directly, without indexing.
        switch (def.type) {
            case VekSpecAttrType::Integer:
            case VekSpecAttrType::Boolean:
                if (def.isList)
                    v = std::vector<int>(def.initialInts.begin(), def.initialInts.end());
                else
                    v = static_cast<int>(def.initialInt);
                break;
            case VekSpecAttrType::Double:
                if (def.isList)
                    v = def.initialDoubles;
                else
                    v = def.initialDouble;
                break;
            case VekSpecAttrType::String: v = def.initialString; break;
            default: break;
        }
    }
    f->timeStamp_ = NextStamp();
    // This set is how the document's teardown finds the feature.
    d->features_.insert(f);
    (void)container->AddMember(AsObject(f));
    // One record covers the feature with its initial values, as undo takes the whole feature away.
    if (VekSpecTransaction* tx = OpenOf(d)) RegisterRecord(tx, new VekSpecLifeRecord(f, true));
    *out = f;
    return S_OK;
}

HRESULT VekSpecModeler::Check(VekFeature* f, int slot, const VekSpecValue& value) {
    const VekSpecAttrDef& def = f->schema_->Attr(slot);
    // No value fits every attribute type: writing it clears the slot.
    if (VekSpecIsValuated(value) && !FitsDefinition(value, def)) return E_INVALIDARG;
    if (def.type == VekSpecAttrType::External || def.type == VekSpecAttrType::BRep) {
        // A list is refused as soon as one of its links is dead; a single link is taken as it is.
        if (std::holds_alternative<std::vector<VekBaseUnknown_WR>>(value))
            for (const auto& e : std::get<std::vector<VekBaseUnknown_WR>>(value))
                if (!e.IsAlive()) return E_INVALIDARG;
        return S_OK;
    }
    if (def.type != VekSpecAttrType::Feature) return S_OK;
    std::vector<VekBaseUnknown*> items;
    if (std::holds_alternative<VekBaseUnknown_var>(value)) items.push_back(std::get<VekBaseUnknown_var>(value).get());
    if (std::holds_alternative<std::vector<VekBaseUnknown_var>>(value))
        for (const auto& e : std::get<std::vector<VekBaseUnknown_var>>(value)) items.push_back(e.get());
    // Children already in this slot have f as their father and may stay. Changing A B to B A C
    // lets A and B pass through old, while C must have no father and must not be an ancestor of f.
    std::unordered_set<VekFeature*> old;
    ForEachTarget(f->values_[static_cast<std::size_t>(slot)], [&](VekFeature* t) { old.insert(t); });
    std::unordered_set<VekFeature*> seen;
    for (VekBaseUnknown* item : items) {
        VekFeature* t = VekFeature::FromUnknown(item);
        // Feature attributes hold only living features of the same document; the External and BRep
        // types have returned above without this test.
        if (t == nullptr || t->IsDeleted() || t->torn_ || t->document_ != f->document_) return E_INVALIDARG;
        if (def.link != VekSpecAttrLink::Aggregating) continue;
        if (!seen.insert(t).second) return E_INVALIDARG;  // one father, one place
        if (old.count(t)) continue;
        if (t->father_ != nullptr) return E_INVALIDARG;
        // The walk begins with f itself, so a feature cannot become its own child either.
        for (VekFeature* a = f; a != nullptr; a = a->father_)
            if (a == t) return E_INVALIDARG;  // a feature cannot aggregate its own ancestor
    }
    return S_OK;
}

HRESULT VekSpecModeler::Write(VekFeature* f, int slot, VekSpecValue value) {
    if (f == nullptr || slot < 0 || slot >= f->schema_->SlotCount()) return E_INVALIDARG;
    if (f->IsDeleted() || f->torn_) return E_ACCESSDENIED;
    // An equal value ends here, without stamp, record, dirty mark or invalidation, so the
    // dependents stay up to date.
    if (Equal(f->values_[static_cast<std::size_t>(slot)], value)) return S_OK;
    const HRESULT check = Check(f, slot, value);
    if (FAILED(check)) return check;
    VekSpecDocData* d = DataOf(f);
    VekBaseUnknown_var keep(AsObject(f));
    VekSpecIndex::Apply(f, slot, value);  // value now holds the old one
    const int oldStamp = f->timeStamp_;
    f->timeStamp_ = NextStamp();
    VekSpecTransaction* tx = OpenOf(d);
    // If 2 and then 3 are written over 1 in one transaction, the insert succeeds once and a single
    // record holds 1. Undo goes from 3 straight to 1, and redo back to 3, because the record
    // swaps.
    if (tx != nullptr && d->saved_.insert({f, slot}).second)
        RegisterRecord(tx, new VekSpecValueRecord(f, slot, std::move(value), oldStamp));
    if (f->document_) f->document_->SetDirty(1);
    // Comes last because it runs outside code that may throw; by then value, index and record are
    // complete.
    Invalidate(f);
    return S_OK;
}

// The size of the value, not a statement about the attribute: no value counts as 0, also for an
// attribute that is no list, and a single value gives -1. The callers therefore check the
// attribute as well.
int VekSpecModeler::ListSize(const VekSpecValue& v) {
    return std::visit(
        [](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::monostate>)
                return 0;
            else if constexpr (VekSpecIsList<X>)
                return static_cast<int>(x.size());
            else
                return -1;
        },
        v);
}

namespace {

// The element is of the type the list slot holds: a list of its type would fit the attribute.
bool IsElementOf(const VekSpecAttrDef& def, const VekSpecValue& element) {
    // Decided by building an empty vector of the element's type and asking FitsDefinition about
    // it. No value and a whole list are not elements.
    return def.isList && std::visit(
                             [&](const auto& x) {
                                 using X = std::decay_t<decltype(x)>;
                                 if constexpr (std::is_same_v<X, std::monostate> || VekSpecIsList<X>)
                                     return false;
                                 else
                                     return FitsDefinition(VekSpecValue(std::vector<X>{}), def);
                             },
                             element);
}

// The element at index of a list value equals the given one (compared as a whole write compares lists).
bool ElementEqual(const VekSpecValue& list, std::size_t index, const VekSpecValue& element) {
    // The index must lie within the list; ReplaceAt has checked it. An element of another type
    // than the list's counts as unequal.
    return std::visit(
        [&](const auto& items) {
            using L = std::decay_t<decltype(items)>;
            if constexpr (VekSpecIsList<L>) {
                using T = typename L::value_type;
                const T* e = std::get_if<T>(&element);
                if (e == nullptr) return false;
                if constexpr (IsHeld<T>)
                    return Held(items[index]) == Held(*e);
                else
                    return items[index] == *e;
            } else {
                return false;
            }
        },
        list);
}

// A list of links is held only while all its links are alive: the others than `skip` (0-based) must be.
bool OthersAlive(const VekSpecValue& list, std::size_t skip) {
    // A link can die without the list being written, so this is asked at each edit. With one dead
    // link, only removing or replacing that one passes; with two, no positional change passes and
    // the whole list has to be written. Lists of anything but links pass.
    const auto* links = std::get_if<std::vector<VekBaseUnknown_WR>>(&list);
    if (links == nullptr) return true;
    for (std::size_t i = 0; i < links->size(); ++i)
        if (i != skip && !(*links)[i].IsAlive()) return false;
    return true;
}

// Equal to no index of a list, so for an insertion OthersAlive looks at all the links.
constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

}  // namespace

// Call it only after IsElementOf has accepted the element: the std::get calls below throw on any
// other alternative.
HRESULT VekSpecModeler::CheckElement(VekFeature* f, int slot, const VekSpecValue& element, std::size_t replaced) {
    const VekSpecAttrDef& def = f->schema_->Attr(slot);
    if (def.type == VekSpecAttrType::External || def.type == VekSpecAttrType::BRep) {
        const bool alive = std::get<VekBaseUnknown_WR>(element).IsAlive();
        return alive && OthersAlive(f->values_[static_cast<std::size_t>(slot)], replaced) ? S_OK : E_INVALIDARG;
    }
    if (def.type != VekSpecAttrType::Feature) return S_OK;
    VekFeature* t = VekFeature::FromUnknown(std::get<VekBaseUnknown_var>(element).get());
    if (t == nullptr || t->IsDeleted() || t->torn_ || t->document_ != f->document_) return E_INVALIDARG;
    if (def.link != VekSpecAttrLink::Aggregating) return S_OK;
    // A feature with a father sits in this list already or is aggregated elsewhere: one father, one place.
    if (t->father_ != nullptr) return E_INVALIDARG;
    for (VekFeature* a = f; a != nullptr; a = a->father_)
        if (a == t) return E_INVALIDARG;  // a feature cannot aggregate its own ancestor
    return S_OK;
}

// The common end of the positional edits, called once list and index have changed. The argument
// given is what undo needs: the removed or replaced element, and nothing for an insertion, whose
// element sits in the list.
void VekSpecModeler::AfterEdit(VekFeature* f, int slot, int edit, std::size_t index, VekSpecValue given,
                               bool wasUnset) {
    VekSpecDocData* d = DataOf(f);
    const int oldStamp = f->timeStamp_;
    f->timeStamp_ = NextStamp();
    // A write, an insertion and another write of one slot in a transaction make three records: old
    // value, edit, old value. Without the erase the second write would add none, and undoing the
    // insertion would meet a list it does not match.
    if (VekSpecTransaction* tx = OpenOf(d)) {
        // A later whole write of the slot in this transaction must save the list as this edit leaves it.
        d->saved_.erase({f, slot});
        RegisterRecord(tx, new VekSpecListEditRecord(f, slot, static_cast<VekSpecListEditRecord::Edit>(edit), index,
                                                     std::move(given), wasUnset, oldStamp));
    }
    if (f->document_) f->document_->SetDirty(1);
    Invalidate(f);
}

HRESULT VekSpecModeler::InsertAt(VekFeature* f, int slot, int pos, VekSpecValue element) {
    if (f == nullptr || slot < 0 || slot >= f->schema_->SlotCount()) return E_INVALIDARG;
    if (f->IsDeleted() || f->torn_) return E_ACCESSDENIED;
    const VekSpecValue& list = f->values_[static_cast<std::size_t>(slot)];
    const int n = ListSize(list);
    // Positions start at 1 and n + 1 appends. A slot without value has n 0 and so takes position
    // 1; for an attribute that is no list, IsElementOf refuses.
    if (n < 0 || !IsElementOf(f->schema_->Attr(slot), element) || pos < 1 || pos > n + 1) return E_INVALIDARG;
    const HRESULT check = CheckElement(f, slot, element, NoPosition);
    if (FAILED(check)) return check;
    // Read before the insertion: list refers to the slot itself, which holds a value afterwards.
    const bool wasUnset = !VekSpecIsValuated(list);
    VekBaseUnknown_var keep(AsObject(f));
    const auto index = static_cast<std::size_t>(pos - 1);
    VekSpecIndex::Insert(f, slot, index, element);
    AfterEdit(f, slot, static_cast<int>(VekSpecListEditRecord::Edit::Insert), index, VekSpecValue{}, wasUnset);
    return S_OK;
}

HRESULT VekSpecModeler::Append(VekFeature* f, int slot, VekSpecValue element) {
    if (f == nullptr || slot < 0 || slot >= f->schema_->SlotCount()) return E_INVALIDARG;
    const int n = ListSize(f->values_[static_cast<std::size_t>(slot)]);
    // A slot holding a single value passes position 0, which InsertAt refuses with E_INVALIDARG.
    return InsertAt(f, slot, n < 0 ? 0 : n + 1, std::move(element));
}

HRESULT VekSpecModeler::ReplaceAt(VekFeature* f, int slot, int pos, VekSpecValue element) {
    if (f == nullptr || slot < 0 || slot >= f->schema_->SlotCount()) return E_INVALIDARG;
    if (f->IsDeleted() || f->torn_) return E_ACCESSDENIED;
    const VekSpecValue& list = f->values_[static_cast<std::size_t>(slot)];
    const int n = ListSize(list);
    if (n < 0 || !IsElementOf(f->schema_->Attr(slot), element) || pos < 1 || pos > n) return E_INVALIDARG;
    const auto index = static_cast<std::size_t>(pos - 1);
    // Besides sparing a useless change, this lets a child replace itself: CheckElement would
    // refuse it, since it already has a father.
    if (ElementEqual(list, index, element)) return S_OK;
    // Passing the index leaves the link being replaced out of the test, so a dead link can be
    // exchanged for a living one.
    const HRESULT check = CheckElement(f, slot, element, index);
    if (FAILED(check)) return check;
    VekBaseUnknown_var keep(AsObject(f));
    VekSpecIndex::Swap(f, slot, index, element);  // element now holds the one replaced
    AfterEdit(f, slot, static_cast<int>(VekSpecListEditRecord::Edit::Replace), index, std::move(element), false);
    return S_OK;
}

HRESULT VekSpecModeler::RemoveAt(VekFeature* f, int slot, int pos) {
    if (f == nullptr || slot < 0 || slot >= f->schema_->SlotCount()) return E_INVALIDARG;
    if (f->IsDeleted() || f->torn_) return E_ACCESSDENIED;
    const VekSpecValue& list = f->values_[static_cast<std::size_t>(slot)];
    const int n = ListSize(list);
    if (!f->schema_->Attr(slot).isList || pos < 1 || pos > n) return E_INVALIDARG;
    const auto index = static_cast<std::size_t>(pos - 1);
    if (!OthersAlive(list, index)) return E_INVALIDARG;
    VekBaseUnknown_var keep(AsObject(f));
    VekSpecValue taken;
    // Taking the last element leaves an empty list, which is not the same as a slot without value.
    VekSpecIndex::Take(f, slot, index, taken);
    AfterEdit(f, slot, static_cast<int>(VekSpecListEditRecord::Edit::Remove), index, std::move(taken), false);
    return S_OK;
}

// Walks breadth first from f to the features that use it as input and marks them out of date. If B
// has A as input and C has B, invalidating A reaches A, B and C; a feature that points at A only
// through slots of another quality is not reached.
void VekSpecModeler::Invalidate(VekFeature* f) {
    VekSpecDocData* d = DataOf(f);
    // In a replay nothing spreads, as the flags come back through records of their own.
    if (f == nullptr || d == nullptr || d->replaying_ || d->tornDown_) return;
    // A call from code that the walk itself runs: f is only queued, and this returns before f is
    // marked. The outer loop takes it up, so walks do not nest.
    if (d->propagating_) {
        d->pending_.push_back(f);
        return;
    }
    // The overrides and change listeners called here are outside code and may throw: the walk still reaches
    // every dependent, the flag is cleared however it ends, and the first exception goes on once at the end.
    VekFirstException failure;
    {
        d->propagating_ = true;
        const VekScopeExit endOfWalk([d] {
            d->propagating_ = false;
            d->pending_.clear();
        });
        std::unordered_set<VekFeature*> visited;
        std::deque<VekBaseUnknown_var> work;
        work.emplace_back(AsObject(f));
        while (!work.empty() || !d->pending_.empty()) {
            for (VekFeature* p : d->pending_) work.emplace_back(AsObject(p));
            d->pending_.clear();
            if (work.empty()) continue;
            VekBaseUnknown_var held = std::move(work.front());
            work.pop_front();
            VekFeature* g = VekFeature::FromUnknown(held.get());
            // Each feature is handled once per walk, which also ends the walk when inputs form a
            // circle.
            if (!visited.insert(g).second) continue;
            // A deleted feature is not marked, yet the walk still goes on to its dependents. One
            // that is being removed is marked like a living one.
            if (!g->IsDeleted() || g->removing_) {
                failure.Run([&] {
                    // Asked through the dictionary, so the library's SetUpToDate runs.
                    VekISpecObject_var spec(AsObject(g));
                    if (spec)
                        spec->SetUpToDate(false);
                    else
                        SetUpToDateFlag(g, false);
                });
            }
            // Gathered after the call above, so links that the override added or dropped are taken
            // into account.
            std::vector<VekFeature*> dependents;
            for (const auto& [p, info] : g->pointing_)
                if (info.inputLinks > 0 && !visited.count(p)) dependents.push_back(p);
            // Sorting by serial makes the order follow creation, whatever order pointing_ gives.
            std::sort(dependents.begin(), dependents.end(),
                      [](VekFeature* a, VekFeature* b) { return a->serial_ < b->serial_; });
            for (VekFeature* p : dependents) work.emplace_back(AsObject(p));
        }
    }
    failure.Rethrow();
}

void VekSpecModeler::SetUpToDateFlag(VekFeature* f, bool upToDate) {
    // An unchanged flag makes no record and fires no event.
    if (f == nullptr || f->upToDate_ == upToDate) return;
    VekBaseUnknown_var keep(AsObject(f));
    VekSpecDocData* d = DataOf(f);
    // Slot -1 keys the flag in saved_, apart from the attributes' slots, which start at 0. The
    // record is made before the assignment because it copies the old flag.
    if (VekSpecTransaction* tx = OpenOf(d); tx != nullptr && d->saved_.insert({f, -1}).second)
        RegisterRecord(tx, new VekSpecFlagRecord(f, f->upToDate_));
    f->upToDate_ = upToDate;
    if (d == nullptr || !d->replaying_) Fire(f, VekSpecNewEvents::SpecChangedEvent);
}

// Guards against a circle of updates: false means that one of f is already running. After true,
// EndUpdate must follow on every path, or f can no longer be updated.
bool VekSpecModeler::BeginUpdate(VekFeature* f) {
    if (f->updating_) return false;
    f->updating_ = true;
    return true;
}

void VekSpecModeler::EndUpdate(VekFeature* f) { f->updating_ = false; }

void VekSpecModeler::UpdateInputs(VekFeature* f) {
    // Gathered as handles before the first update runs, since an update may change the very slots
    // read here or release an input.
    std::vector<VekBaseUnknown_var> inputs;
    for (int s = 0; s < f->schema_->SlotCount(); ++s) {
        if (f->QualityOf(s) != VekSpecAttrQuality::Input) continue;
        ForEachTarget(f->values_[static_cast<std::size_t>(s)], [&](VekFeature* t) {
            if (!t->IsDeleted() && !t->upToDate_) inputs.emplace_back(AsObject(t));
        });
    }
    for (auto& input : inputs) {
        VekISpecObject_var spec(input.get());
        // Asked again, because updating an earlier input may have brought this one up to date.
        if (spec && !spec->IsUpToDate()) (void)spec->Update();
    }
}

void VekSpecModeler::FinishUpdate(VekFeature* f) {
    VekBaseUnknown_var keep(AsObject(f));
    // Cleared before the events, so listeners find no old error. The change event comes only if
    // the flag was false; the two update events are fired each time.
    f->updateError_.reset();
    // Every listener hears of the update, also when an earlier one throws.
    VekFirstException failure;
    failure.Run([&] { SetUpToDateFlag(f, true); });
    failure.Run([&] { Fire(f, VekSpecNewEvents::UpdateEvent); });
    failure.Run([&] { Fire(f, VekSpecNewEvents::UpdateStampEvent); });
    failure.Rethrow();
}

HRESULT VekSpecModeler::Delete(VekFeature* f, int context) {
    if (f == nullptr) return E_INVALIDARG;
    if (f->IsDeleted() || f->removing_ || f->torn_) return S_FALSE;
    VekSpecDocData* d = DataOf(f);
    if (d == nullptr || d->replaying_) return E_ACCESSDENIED;
    // The feature and its aggregated descendants, parents before children, gathered without recursion.
    std::vector<VekBaseUnknown_var> subtree;
    subtree.emplace_back(AsObject(f));
    // The list grows while it is read, so appended children are opened in turn. If F has A and B,
    // and A has C, the order is F, A, B, C, and the removal below runs C, B, A, F.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        VekFeature* g = VekFeature::FromUnknown(subtree[i].get());
        g->removing_ = true;
        for (int s = 0; s < g->schema_->SlotCount(); ++s) {
            if (g->schema_->Attr(s).link != VekSpecAttrLink::Aggregating) continue;
            ForEachTarget(g->values_[static_cast<std::size_t>(s)], [&](VekFeature* c) {
                if (c->father_ == g && !c->IsDeleted() && !c->removing_) {
                    // Marked on being found, so a child met again is not added twice and a removal
                    // asked for it meanwhile is turned back.
                    c->removing_ = true;
                    subtree.emplace_back(AsObject(c));
                }
            });
        }
    }
    // Hooks, overrides and listeners are outside code: the deletion goes on to the end whatever they throw, so
    // no feature stays half removed, and the first exception goes on once the subtree is deleted.
    VekFirstException failure;
    // Hooks first, while every feature still sits in its father's lists; then the children's own removal
    // (their overrides run; the base removal sees the deletion under way and leaves it to this one).
    for (auto& held : subtree) {
        VekFeature* g = VekFeature::FromUnknown(held.get());
        if (g->father_ != nullptr) {
            VekISpecRemovalHook_var hook(AsObject(g->father_));
            VekISpecObject_var child(held.get());
            if (hook && child) failure.Run([&] { (void)hook->OnRemoveChild(child.get(), context); });
        }
        // The feature being deleted is left out: its removal is this call, and the platform's
        // remove would only lead back here.
        if (g != f) {
            LifeCycleObject_var life(held.get());
            if (life) failure.Run([&] { life->remove(context); });
        }
    }
    // Must come before the links are cut: dependents are found through pointing_, and once an
    // attribute lets go of a feature, the walk no longer gets from that feature to the attribute's
    // owner.
    for (auto& held : subtree) failure.Run([&] { Invalidate(VekFeature::FromUnknown(held.get())); });
    // Children first: each leaves the feature attributes that hold it, then the container.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        VekFeature* g = VekFeature::FromUnknown(it->get());
        for (VekFeature* p : g->PointingFeatures()) {
            // A feature that is already deleted keeps its values for its return, so they are not
            // edited.
            if (p->IsDeleted() && !p->removing_) continue;
            for (int s = 0; s < p->schema_->SlotCount(); ++s) {
                // Only attributes that hold features let go of g; External and BRep links to it
                // stay as they are.
                if (p->schema_->Attr(s).type != VekSpecAttrType::Feature) continue;
                const VekSpecValue& v = p->values_[static_cast<std::size_t>(s)];
                if (std::holds_alternative<VekBaseUnknown_var>(v) &&
                    std::get<VekBaseUnknown_var>(v).get() == AsObject(g)) {
                    failure.Run([&] { (void)Write(p, s, VekSpecValue{}); });
                } else if (std::holds_alternative<std::vector<VekBaseUnknown_var>>(v)) {
                    const auto& items = std::get<std::vector<VekBaseUnknown_var>>(v);
                    std::size_t count = 0, at = 0;
                    for (std::size_t i = 0; i < items.size(); ++i)
                        if (items[i].get() == AsObject(g)) ++count, at = i;
                    // One occurrence goes as a positional edit, whose record keeps a single
                    // element. Several go in one whole write: from g x g it leaves x.
                    if (count == 1) {
                        failure.Run([&] { (void)RemoveAt(p, s, static_cast<int>(at) + 1); });
                    } else if (count > 1) {
                        auto kept = items;
                        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                                  [&](const VekBaseUnknown_var& e) { return e.get() == AsObject(g); }),
                                   kept.end());
                        failure.Run([&] { (void)Write(p, s, VekSpecValue(std::move(kept))); });
                    }
                }
            }
        }
        // Registered after the edits that took g out of other features' lists. Undone newest
        // first, g is alive again before it returns to those lists.
        if (VekSpecTransaction* tx = OpenOf(d)) RegisterRecord(tx, new VekSpecLifeRecord(g, false));
        // Cleared before SetAlive, so listeners of the deletion meet a deleted feature and not one
        // still under removal.
        g->removing_ = false;
        failure.Run([&] { SetAlive(g, false); });
    }
    if (f->document_) f->document_->SetDirty(1);
    failure.Rethrow();
    return S_OK;
}

HRESULT VekSpecModeler::Rename(VekFeature* f, const VekUnicodeString& name) {
    if (f == nullptr) return E_INVALIDARG;
    if (f->IsDeleted()) return E_ACCESSDENIED;
    if (f->name_ == name) return S_OK;
    // Without document data there is no transaction either: the feature is renamed all the same,
    // just without a record. The old name is copied before it is overwritten.
    if (VekSpecTransaction* tx = OpenOf(DataOf(f))) RegisterRecord(tx, new VekSpecNameRecord(f, f->name_));
    f->name_ = name;
    return S_OK;
}

HRESULT VekSpecModeler::SetQuality(VekFeature* f, int slot, VekSpecAttrQuality quality) {
    if (f == nullptr || slot < 0 || slot >= f->schema_->SlotCount()) return E_INVALIDARG;
    // A cast can give the enum a value without a name, and that must not get into the index or a
    // record.
    if (quality != VekSpecAttrQuality::Neutral && quality != VekSpecAttrQuality::Input &&
        quality != VekSpecAttrQuality::Output)
        return E_INVALIDARG;
    if (f->IsDeleted() || f->torn_) return E_ACCESSDENIED;
    if (f->QualityOf(slot) == quality) return S_OK;
    VekBaseUnknown_var keep(AsObject(f));
    // Goes into SwapQuality as the new quality and comes back as the old one, which the record
    // needs.
    VekSpecAttrQuality previous = quality;
    VekSpecIndex::SwapQuality(f, slot, previous);
    // Slot 0 becomes -2 and slot 3 becomes -5, so no key meets the flag's -1 or a value's slot.
    VekSpecDocData* d = DataOf(f);
    // Keyed apart from the value's and the flag's entries: -2 - slot.
    if (VekSpecTransaction* tx = OpenOf(d); tx != nullptr && d->saved_.insert({f, -2 - slot}).second)
        RegisterRecord(tx, new VekSpecQualityRecord(f, slot, previous));
    if (f->document_) f->document_->SetDirty(1);
    return S_OK;
}

void VekSpecModeler::SetUpdateError(VekFeature* f, const VekMfErrUpdate* error) {
    if (f == nullptr) return;
    if (error == nullptr)
        f->updateError_.reset();
    else
        f->updateError_ = std::make_shared<VekMfErrUpdate>(*error);
}

void VekSpecModeler::Fire(VekFeature* f, const char* eventName) {
    if (f == nullptr) return;
    // A listener may release the last other reference to f while the event is being dispatched.
    VekBaseUnknown_var keep(AsObject(f));
    (void)f->callbacks_.DispatchCallbacks(eventName, nullptr, AsObject(f));
}

bool VekSpecModeler::IsReplaying(VekDocument* document) {
    VekSpecDocData* d = VekSpecDocData::Of(document);
    return d != nullptr && d->replaying_;
}

void VekSpecModeler::Teardown(VekFeature* f) {
    if (f == nullptr || f->torn_) return;
    // A feature that goes with its document says so while it still has its container, so that a listener can see
    // that the container is closing.
    if (f->GetComponentState() == VekBaseUnknown::ComponentExisting && f->document_ != nullptr &&
        f->document_->IsClosed()) {
        // Teardown runs from destructors: a listener's exception cannot be passed on from here.
        try {
            Fire(f, VekSpecNewEvents::SpecDeletedEvent);
        } catch (...) {
            VEK_ASSERT_MSG("deletion listener failed while its document closed");
        }
    }
    // Set before anything is taken apart: from here on writes and list edits are refused and
    // Delete answers S_FALSE.
    f->torn_ = true;
    // Unlike on deletion the fathers go too, as nothing brings a torn feature back. A feature
    // deleted earlier has no index entries left, and UnindexValue passes over missing ones.
    for (int s = 0; s < f->schema_->SlotCount(); ++s) VekSpecIndex::Unindex(f, s, true);
    // The values go after the index, so nothing released here can reach a half-cleared index.
    std::vector<VekSpecValue> values;
    values.swap(f->values_);
    // The slots remain, without values, so whoever still holds the feature can read a slot by its
    // number.
    f->values_.resize(values.size());
    // Has to come before document_ is cleared, because DataOf finds the data through it.
    if (VekSpecDocData* d = DataOf(f)) d->features_.erase(f);
    f->document_ = nullptr;
    f->container_ = nullptr;
    f->father_ = nullptr;
    f->pointing_.clear();
    // Extensions stay (handles may point into them); the state change tells them to let go of what they hold.
    if (f->GetComponentState() == VekBaseUnknown::ComponentExisting)
        (void)f->SetComponentState(VekBaseUnknown::ComponentDeleted);
    // Dropping the values may release other features, so it waits until f itself is fully cut off.
    values.clear();
}
