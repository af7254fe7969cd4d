// What the feature modeler keeps per document: the open transaction, the undo and redo histories, the features
// (so that closing the document can break the links between them) and the state of a running invalidation.
//   VekSpecDocData::Of(document)   the document's data, made on first use; null for a null or closed document
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_set>
#include <vector>

#include "VekDocument.h"
#include "VekSpecLinkJournal.h"
#include "VekSpecTransaction.h"

class VekFeature;

class VekSpecDocData : public VekDocument::ModelData {
public:
    explicit VekSpecDocData(VekDocument* document);
    ~VekSpecDocData() override;
    static VekSpecDocData* Of(VekDocument* document);

    void Teardown() override;
    const char* GetAreaName() const override { return AreaName; }
    void OnContainerRemoved(VekContainer* container, VekContainer* parent, std::uint64_t order) override;
    static constexpr const char* AreaName = "VekSpecs";

    struct SlotHash {
        std::size_t operator()(const std::pair<VekFeature*, int>& k) const noexcept {
            return std::hash<const void*>()(k.first) ^ (static_cast<std::size_t>(k.second) * 0x9E3779B97F4A7C15ull);
        }
    };

    VekDocument* document_;
    std::unique_ptr<VekSpecTransaction> open_;
    // Slots already saved in the open transaction: the first write saves the old value, later ones add nothing.
    std::unordered_set<std::pair<VekFeature*, int>, SlotHash> saved_;
    // Empties saved_ at the cost of what it holds: a set's buckets never shrink, and clearing them after one large
    // transaction would make every later small commit pay for it.
    void ForgetSaved() {
        if (saved_.bucket_count() > 64)
            decltype(saved_)().swap(saved_);
        else
            saved_.clear();
    }
    std::vector<std::unique_ptr<VekSpecTransaction>> undo_;
    std::vector<std::unique_ptr<VekSpecTransaction>> redo_;
    bool replaying_ = false;
    bool tornDown_ = false;
    std::uint64_t nextSerial_ = 1;
    std::unordered_set<VekFeature*> features_;
    // The pointing index's changes, newest last (VekSpecLinkJournal): the first kept one is number
    // linksEnd_ - links_.size().
    void NoteLink(VekFeature* source, int slot, VekFeature* target, int delta) {
        if (tornDown_) return;
        if (links_.size() >= VekSpecLinkJournal::Capacity) links_.pop_front();
        links_.push_back(VekSpecLinkChange{source, slot, target, delta});
        ++linksEnd_;
    }
    const std::uint64_t journalId_;
    std::deque<VekSpecLinkChange> links_;
    std::uint64_t linksEnd_ = 0;
    // Invalidation in progress: writes made by the overrides it calls join its work list.
    bool propagating_ = false;
    std::vector<VekFeature*> pending_;
};
