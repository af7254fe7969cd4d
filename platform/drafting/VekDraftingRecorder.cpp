/*
 * Builds records of notifications and reads them back by event or as text. Both public Add
 * overloads go through Make, which takes the names at once and keeps the objects as weak
 * references, so a later Text can still name an object that is gone.
 */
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

VekDraftingRecord VekDraftingRecorder::Make(const char* source, const char* event, VekBaseUnknown* object,
                                            VekBaseUnknown* other) const {
    VekDraftingRecord r;
    r.source = source;
    r.event = event;
    r.object = object ? object->GetImpl() : nullptr;
    r.other = other ? other->GetImpl() : nullptr;
    r.objectName = NameOf(object);
    if (other) r.otherName = NameOf(other);
    return r;
}

void VekDraftingRecorder::Add(const char* source, const char* event, VekBaseUnknown* object, VekBaseUnknown* other) {
    Add(Make(source, event, object, other));
}

void VekDraftingRecorder::Add(const char* source, const char* event, VekBaseUnknown* object, VekBaseUnknown* other,
                              int value) {
    VekDraftingRecord r = Make(source, event, object, other);
    r.value = value;
    // Marks the value as given, so that a value of 0 is still printed by Text.
    r.hasValue = true;
    Add(std::move(r));
}

std::vector<VekDraftingRecord> VekDraftingRecorder::Of(const std::string& event) const {
    std::vector<VekDraftingRecord> out;
    for (const auto& r : records_.Records())
        if (r.event == event) out.push_back(r);
    return out;
}

std::string VekDraftingRecorder::Text() const {
    std::string text;
    for (const auto& r : records_.Records()) {
        text += r.source + " " + r.event + " " + r.objectName;
        // The optional parts leave no gap: source "PageManager", event "SheetChanged", object
        // "S1", no other and value 2 give "PageManager SheetChanged S1 2".
        if (!r.otherName.empty()) text += " " + r.otherName;
        if (r.hasValue) text += " " + std::to_string(r.value);
        text += "\n";
    }
    return text;
}
