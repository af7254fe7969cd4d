// The process-wide record of the drafting notifications that only inform the host (page manager, model events,
// visualization events), in the order they came, for tests and the demo.
//   Text()   one line per record: "<source> <event> <object>[ <other>][ <value>]", objects by display name
#pragma once
#include <string>
#include <vector>

#include "VekBaseUnknown.h"
#include "VekWeakRef.h"

struct VekDraftingRecord {
    std::string source;   // "PageManager", "ModelEvents", "VisuEvents"
    std::string event;    // "SheetAdded", "Dispatch", "Create", ...
    VekBaseUnknown_WR object;
    VekBaseUnknown_WR other;
    int value = 0;
    bool hasValue = false;
    std::string objectName;
    std::string otherName;
};

class VekDraftingRecorder {
public:
    static VekDraftingRecorder& Instance();

    void Add(const char* source, const char* event, VekBaseUnknown* object, VekBaseUnknown* other = nullptr);
    void Add(const char* source, const char* event, VekBaseUnknown* object, VekBaseUnknown* other, int value);
    const std::vector<VekDraftingRecord>& Records() const { return records_; }
    // Records of one event, in order.
    std::vector<VekDraftingRecord> Of(const std::string& event) const;
    std::string Text() const;
    void Clear() { records_.clear(); }
    // The name a record shows for an object: its display name, or "<null>".
    static std::string NameOf(VekBaseUnknown* object);

private:
    VekDraftingRecorder() = default;
    std::vector<VekDraftingRecord> records_;
};
