/*
 * Holds the modeler's state of one document and takes it apart in a fixed order. Of attaches the
 * data on first use and gives the same object afterwards; Teardown works once, whether called
 * directly or by the destructor. The link journal's functions read the numbered window of changes
 * kept here.
 */
#include "VekSpecDocData.h"

#include <string_view>

#include "VekFeature.h"
#include "VekSpecContainerRemoval.h"
#include "VekSpecModeler.h"

VekSpecDocData::~VekSpecDocData() { Teardown(); }

namespace {
// Ids start at 1, which leaves 0 for a document without data.
std::uint64_t NextJournalId() {
    static std::uint64_t id = 0;
    return ++id;
}
}  // namespace

VekSpecDocData::VekSpecDocData(VekDocument* document) : document_(document), journalId_(NextJournalId()) {}

VekSpecDocData* VekSpecDocData::Of(VekDocument* document) {
    if (document == nullptr) return nullptr;
    if (VekDocument::ModelData* existing = document->GetModelData()) {
        // Checked by content before the downcast, so model data of another area give null instead
        // of a wrong cast.
        if (std::string_view(existing->GetAreaName()) != AreaName) return nullptr;
        return static_cast<VekSpecDocData*>(existing);
    }
    // A closed document's model is gone for good: no fresh one is made behind the caller's back.
    if (document->IsClosed()) return nullptr;
    auto data = std::make_unique<VekSpecDocData>(document);
    VekSpecDocData* raw = data.get();
    document->SetModelData(std::move(data));
    return raw;
}

void VekSpecDocData::Teardown() {
    if (tornDown_) return;
    // Set first: a nested call returns at once, and NoteLink and the modeler stop noting links and
    // recording while the features are taken apart.
    tornDown_ = true;
    // Histories first: they hold the deleted features and old values.
    if (open_) open_->Discard();
    open_.reset();
    for (auto& t : undo_) t->Discard();
    for (auto& t : redo_) t->Discard();
    undo_.clear();
    redo_.clear();
    ForgetSaved();
    // Each feature's teardown erases it from features_, so the loop runs over a copy; the handles
    // also keep the features alive until the links between them are broken.
    std::vector<VekBaseUnknown_var> held;
    held.reserve(features_.size());
    for (VekFeature* f : features_) held.emplace_back(static_cast<VekBaseObject*>(f));
    for (auto& h : held) VekSpecModeler::Teardown(VekFeature::FromUnknown(h.get()));
    features_.clear();
    links_.clear();
}

std::uint64_t VekSpecLinkJournal::Id(VekDocument* document) {
    const VekSpecDocData* d = VekSpecDocData::Of(document);
    return d ? d->journalId_ : 0;
}

std::uint64_t VekSpecLinkJournal::End(VekDocument* document) {
    const VekSpecDocData* d = VekSpecDocData::Of(document);
    return d ? d->linksEnd_ : 0;
}

bool VekSpecLinkJournal::Since(VekDocument* document, std::uint64_t from, std::vector<VekSpecLinkChange>& out) {
    out.clear();
    const VekSpecDocData* d = VekSpecDocData::Of(document);
    if (d == nullptr || from > d->linksEnd_) return false;
    // With linksEnd_ 5000 and 4096 changes kept, firstKept is 904: from 904 copies all of them,
    // 903 gives false, and 5000 gives true with nothing in out.
    const std::uint64_t firstKept = d->linksEnd_ - d->links_.size();
    if (from < firstKept) return false;
    out.assign(d->links_.begin() + static_cast<std::ptrdiff_t>(from - firstKept), d->links_.end());
    return true;
}

void VekSpecDocData::OnContainerRemoved(VekContainer* container, VekContainer* parent, std::uint64_t order) {
    VekSpecContainerRemoval::Record(container, parent, order);
}
