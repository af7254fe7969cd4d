#include "VekDraftingRecorder.h"

#include "VekISpecObject.h"

VekDraftingRecorder& VekDraftingRecorder::Instance() {
    static VekDraftingRecorder recorder;
    return recorder;
}

std::string VekDraftingRecorder::NameOf(VekBaseUnknown* object) {
    if (object == nullptr) return "<null>";
    VekISpecObject_var spec(object);
    if (spec) return spec->GetDisplayName().str();
    return "<object>";
}

void VekDraftingRecorder::Add(const char* source, const char* event, VekBaseUnknown* object, VekBaseUnknown* other) {
    VekDraftingRecord r;
    r.source = source;
    r.event = event;
    r.object = object ? object->GetImpl() : nullptr;
    r.other = other ? other->GetImpl() : nullptr;
    r.objectName = NameOf(object);
    if (other) r.otherName = NameOf(other);
    records_.push_back(std::move(r));
}

void VekDraftingRecorder::Add(const char* source, const char* event, VekBaseUnknown* object, VekBaseUnknown* other,
                              int value) {
    Add(source, event, object, other);
    records_.back().value = value;
    records_.back().hasValue = true;
}

std::vector<VekDraftingRecord> VekDraftingRecorder::Of(const std::string& event) const {
    std::vector<VekDraftingRecord> out;
    for (const auto& r : records_)
        if (r.event == event) out.push_back(r);
    return out;
}

std::string VekDraftingRecorder::Text() const {
    std::string text;
    for (const auto& r : records_) {
        text += r.source + " " + r.event + " " + r.objectName;
        if (!r.otherName.empty()) text += " " + r.otherName;
        if (r.hasValue) text += " " + std::to_string(r.value);
        text += "\n";
    }
    return text;
}
