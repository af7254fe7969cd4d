/*
 * Gives a spec feature its part in cut, copy and paste. Extract, Paste and most format lists are
 * handed to the feature's container, while the per-object steps work on the feature itself:
 * BoundaryExtract collects its aggregated subtree, Create makes a counterpart, and Relocate fills
 * the counterparts with values. Relocate needs the pairs of the whole copy, so it has to follow
 * the Create calls. References that a clipboard cannot hold are put in its record on the way in
 * and resolved from that record on the way out.
 */
#include "ObjectCCP_SPEC.h"

#include <unordered_map>
#include <unordered_set>

#include "LifeCycleObject.h"
#include "VekAssert.h"
#include "VekContainer.h"
#include "VekFeature.h"
#include "VekIContainer.h"
#include "VekSpecModeler.h"
#include "VekSpecTypeSchema.h"

VEK_DEFINE_CLASS(ObjectCCP_SPEC, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekSpecs")

namespace {

// Pending references are stored and looked up by this base pointer, so both sides must use the
// same cast.
VekBaseObject* AsObject(VekFeature* f) { return static_cast<VekBaseObject*>(f); }

bool IsFeatureSlot(const VekSpecAttrDef& def) { return def.type == VekSpecAttrType::Feature; }

// Visits the non-null features of a single or list value; a value of another kind, or an empty
// one, makes no call.
void ForEachFeature(const VekSpecValue& value, const auto& fn) {
    if (const auto* one = std::get_if<VekBaseUnknown_var>(&value)) {
        if (*one) fn(one->get());
    } else if (const auto* many = std::get_if<std::vector<VekBaseUnknown_var>>(&value)) {
        for (const VekBaseUnknown_var& e : *many)
            if (e) fn(e.get());
    }
}

// How one copy's feature values are mapped.
struct Mapper {
    std::unordered_map<VekBaseUnknown*, VekBaseUnknown*> copies;  // source impl -> copy impl
    VekDocument* targetDoc = nullptr;
    const VekCCPClipboardRecord* from = nullptr;

    // The copy, the target kept, or null when it goes.
    VekBaseUnknown* Map(VekBaseUnknown* target, bool aggregating, bool& outside) const {
        outside = false;
        if (target == nullptr) return nullptr;
        // Looking up by implementation object lets a target match whichever of its interfaces the
        // reference was held through.
        auto it = copies.find(target->GetImpl());
        if (it != copies.end()) return it->second;
        VekFeature* f = VekFeature::FromUnknown(target);
        if (f == nullptr || f->IsDeleted()) return nullptr;
        // The flag separates a target lost to the document boundary, which a clipboard record can
        // keep for later, from one that is deleted.
        if (f->GetDocument() != targetDoc) {
            outside = true;
            return nullptr;
        }
        // A plain reference may go on pointing at the uncopied target, but an aggregated child
        // stays with the source, so the copy's slot drops it.
        return aggregating ? nullptr : target;
    }
    // An original kept by a clipboard record: its clipboard copy's copy, or itself when it may stay.
    VekBaseUnknown* MapOriginal(VekBaseUnknown* original, bool aggregating) const {
        if (original == nullptr) return nullptr;
        // An original that has a clipboard copy is followed only through that copy. If the
        // clipboard copy is not among the pairs, the reference goes; it does not fall back to the
        // original.
        if (VekBaseUnknown* clip = from ? from->CopyOf(original) : nullptr) {
            auto it = copies.find(clip);
            return it == copies.end() ? nullptr : it->second;
        }
        bool outside = false;
        return Map(original, aggregating, outside);
    }
};

// A list attribute gets a list even when nothing was kept, while a single one becomes unset. For a
// single attribute only the first kept feature counts.
VekSpecValue MakeValue(bool isList, const std::vector<VekBaseUnknown*>& kept) {
    if (isList) {
        std::vector<VekBaseUnknown_var> list;
        for (VekBaseUnknown* k : kept) list.emplace_back(k);
        return list;
    }
    if (kept.empty()) return std::monostate{};
    return VekBaseUnknown_var(kept.front());
}

}  // namespace

// Gives a null handle when the owner is no feature or has no container; each caller turns that
// into its own failure answer.
VekICutAndPastable_var ObjectCCP_SPEC::ContainerProtocol() const {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    VekContainer* c = f ? f->GetContainer() : nullptr;
    return c ? VekICutAndPastable_var(static_cast<VekIContainer*>(c)) : VekICutAndPastable_var();
}

HRESULT ObjectCCP_SPEC::ListExtractFormats(VekListOfFormat& formats) {
    formats.clear();
    // The list was emptied before this check, so a failure leaves no old formats with the caller.
    VekICutAndPastable_var c = ContainerProtocol();
    VEK_ENSURE_HANDLE(c, E_UNEXPECTED);
    return c->ListExtractFormats(formats);
}

HRESULT ObjectCCP_SPEC::ListPasteFormats(VekListOfFormat& formats) {
    formats.clear();
    VekICutAndPastable_var c = ContainerProtocol();
    VEK_ENSURE_HANDLE(c, E_UNEXPECTED);
    return c->ListPasteFormats(formats);
}

HRESULT ObjectCCP_SPEC::ListRemoveFormats(VekListOfFormat& formats) {
    formats.clear();
    VekICutAndPastable_var c = ContainerProtocol();
    VEK_ENSURE_HANDLE(c, E_UNEXPECTED);
    return c->ListRemoveFormats(formats);
}

HRESULT ObjectCCP_SPEC::ListLinkFormats(VekListOfFormat& formats) {
    formats.clear();
    // An empty list with S_OK says that no link format is offered, which agrees with Link
    // answering 0.
    return S_OK;
}

int ObjectCCP_SPEC::Link(VekListValVekBaseUnknown_var&, VekListValVekBaseUnknown_var*, const VekFormat*) {
    (void)VekNotImplemented();
    return 0;
}

int ObjectCCP_SPEC::BoundaryExtract(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var*,
                                    const VekFormat*) {
    VekFeature* root = VekFeature::FromUnknown(GetOwner());
    VEK_ENSURE_HANDLE(root && !root->IsDeleted(), 0);
    // Parents before children, without recursion.
    std::vector<VekFeature*> subtree{root};
    // The loop goes by index because push_back may move the vector's storage during the walk.
    // Children join at the end, so a root R with children A and B, where A has a child C, gives R,
    // A, B, C. Repeats are not filtered, so the walk relies on aggregation forming a tree.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        VekFeature* f = subtree[i];
        const VekSpecTypeSchema* schema = f->GetSchema();
        for (int s = 0; s < schema->SlotCount(); ++s) {
            const VekSpecAttrDef& def = schema->Attr(s);
            if (!IsFeatureSlot(def) || def.link != VekSpecAttrLink::Aggregating) continue;
            ForEachFeature(f->Value(s), [&](VekBaseUnknown* child) {
                if (VekFeature* c = VekFeature::FromUnknown(child); c && !c->IsDeleted()) subtree.push_back(c);
            });
        }
    }
    for (VekFeature* f : subtree) objects.Append(VekBaseUnknown_var(AsObject(f)));
    return 1;
}

VekBaseUnknown_var ObjectCCP_SPEC::Extract(VekListValVekBaseUnknown_var& objects, const VekFormat* format) {
    VekICutAndPastable_var c = ContainerProtocol();
    VEK_ENSURE_HANDLE(c, nullptr);
    return c->Extract(objects, format);
}

VekListValVekBaseUnknown_var ObjectCCP_SPEC::Paste(VekListValVekBaseUnknown_var& objects,
                                                   VekListValVekBaseUnknown_var* targets, const VekFormat* format) {
    VekICutAndPastable_var c = ContainerProtocol();
    VEK_ENSURE_HANDLE(c, {});
    return c->Paste(objects, targets, format);
}

// Makes a feature of the same type and name in the given container but transfers no attribute
// values; that is left to Relocate.
int ObjectCCP_SPEC::Create(VekBaseUnknown* container, const VekFormat*, VekBaseUnknown_var& copy) {
    copy = nullptr;
    VekFeature* source = VekFeature::FromUnknown(GetOwner());
    VekContainer* into = VekContainer::FromUnknown(container);
    VEK_ENSURE_HANDLE(source && into, 0);
    VekFeature* made = nullptr;
    VEK_ENSURE_TRUE(SUCCEEDED(VekSpecModeler::CreateFeature(source->GetLookupType(), into, source->GetName(), &made)),
                    "", 0);
    // The handle takes over the reference that came with the new feature instead of adding one.
    copy = VekBaseUnknown_var::Adopt(AsObject(made));
    return 1;
}

int ObjectCCP_SPEC::Update(VekBaseUnknown_Associations&, const VekFormat*, VekListValVekBaseUnknown_var*) { return 1; }

// Unlike BoundaryExtract, this adds only the feature itself and not its aggregated children.
int ObjectCCP_SPEC::BoundaryRemove(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var*,
                                   const VekFormat*) {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    VEK_ENSURE_HANDLE(f && !f->IsDeleted(), 0);
    objects.Append(VekBaseUnknown_var(AsObject(f)));
    return 1;
}

int ObjectCCP_SPEC::Remove(VekListValVekBaseUnknown_var& objects, const VekFormat*) {
    int removed = 0;
    std::unordered_set<VekBaseUnknown*> seen;
    for (const VekBaseUnknown_var& o : objects) {
        // The same object may be listed twice or through different interfaces, so repeats are
        // recognised by implementation. For A, A, null, remove runs once.
        if (!o || o->IsNull() || !seen.insert(o->GetImpl()).second) continue;
        LifeCycleObject_var life(o);
        if (!life) continue;
        life->remove(0);
        ++removed;
    }
    // The answer is a success flag, not the number of objects removed.
    return removed > 0 ? 1 : 0;
}

// Copies the values of each source into its copy and redirects the feature references. The from
// record supplies references that waited on a clipboard; the into record takes those that have to
// wait now.
HRESULT ObjectCCP_SPEC::Relocate(VekBaseUnknown_Associations& pairs, VekBaseUnknown* target,
                                 const VekCCPClipboardRecord* from, VekCCPClipboardRecord* into) {
    VekContainer* container = VekContainer::FromUnknown(target);
    VEK_ENSURE_POINTER(container, E_INVALIDARG);
    Mapper mapper;
    mapper.targetDoc = container->GetDocument();
    mapper.from = from;
    std::vector<std::pair<VekFeature*, VekFeature*>> features;
    // All pairs are entered before any value is copied, since a feature may refer to one that
    // comes later in the list. Pairs count from 1.
    for (int i = 1; i <= pairs.Size(); ++i) {
        VekBaseUnknown_var source, copy;
        (void)pairs.GetPair(i, source, copy);
        VekFeature* s = VekFeature::FromUnknown(source.get());
        VekFeature* c = VekFeature::FromUnknown(copy.get());
        // Equal schemas make a slot number valid on both sides. A skipped pair is not in the map
        // either, so references to its source are treated as references to something uncopied.
        if (s == nullptr || c == nullptr || s->GetSchema() != c->GetSchema()) continue;
        mapper.copies[source->GetImpl()] = copy->GetImpl();
        features.emplace_back(s, c);
    }
    HRESULT result = S_OK;
    for (auto [s, c] : features) {
        const VekSpecTypeSchema* schema = s->GetSchema();
        const std::vector<VekCCPClipboardRecord::Pending>* kept = from ? from->PendingOf(AsObject(s)) : nullptr;
        for (int slot = 0; slot < schema->SlotCount(); ++slot) {
            const VekSpecAttrDef& def = schema->Attr(slot);
            VekSpecValue value;
            if (!IsFeatureSlot(def)) {
                value = s->Value(slot);
                // Dead weak links are removed from the local value only; the source keeps its list
                // as it is.
                if (auto* links = std::get_if<std::vector<VekBaseUnknown_WR>>(&value))
                    std::erase_if(*links, [](const VekBaseUnknown_WR& l) { return !l.IsAlive(); });
            } else {
                const bool aggregating = def.link == VekSpecAttrLink::Aggregating;
                const VekCCPClipboardRecord::Pending* waiting = nullptr;
                if (kept)
                    for (const auto& p : *kept)
                        if (p.slot == slot) waiting = &p;
                std::vector<VekBaseUnknown*> mapped;
                // Waiting entries replace the slot's present value, because the value on the
                // clipboard lacks the references that could not be held.
                if (waiting != nullptr) {
                    for (const VekBaseUnknown_WR& e : waiting->entries)
                        if (VekBaseUnknown* m = mapper.MapOriginal(e.Peek(), aggregating)) mapped.push_back(m);
                } else {
                    bool anyOutside = false;
                    ForEachFeature(s->Value(slot), [&](VekBaseUnknown* t) {
                        bool outside = false;
                        if (VekBaseUnknown* m = mapper.Map(t, aggregating, outside)) mapped.push_back(m);
                        anyOutside = anyOutside || outside;
                    });
                    // A clipboard cannot hold references into the document it was filled from: they wait.
                    if (anyOutside && into != nullptr && !aggregating) {
                        // The whole slot is recorded, not just the outside entries, so that the
                        // list can be rebuilt in order. Say it holds X and Y and only X is copied,
                        // to X1: the clipboard slot holds X1 and the record X, Y. Pasting into the
                        // original document maps X through X1 to its new copy and keeps Y, giving
                        // both again. In another document Y is dropped.
                        VekCCPClipboardRecord::Pending p;
                        p.slot = slot;
                        p.isList = def.isList;
                        ForEachFeature(s->Value(slot),
                                       [&](VekBaseUnknown* t) { p.entries.emplace_back(t->GetImpl()); });
                        // The key is the clipboard copy, which is the source when the clipboard is
                        // pasted and PendingOf is asked.
                        into->AddPending(AsObject(c), std::move(p));
                    }
                }
                value = MakeValue(def.isList, mapped);
            }
            // A write is skipped only if both sides are empty. An empty source value is still
            // written over a value the new copy already has.
            if (!VekSpecIsValuated(value) && !VekSpecIsValuated(c->Value(slot))) continue;
            const HRESULT rc = VekSpecModeler::Write(c, slot, std::move(value));
            if (FAILED(rc)) {
                VEK_ASSERT_MSG("Unable to copy an attribute");
                // A failed slot does not stop the copy; the remaining slots are still written, and
                // the last failure is what the caller gets.
                result = rc;
            }
        }
    }
    return result;
}
