// The process-wide record of the drafting notifications that only inform the host (page manager, model events,
// visualization events), in the order they came, for tests and the demo. It keeps the newest records, up to a
// bound, and counts every record.
//   Text()   one line per record: "<source> <event> <object>[ <other>][ <value>]", objects by display name
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "VekBaseUnknown.h"
#include "VekBoundedRecords.h"
#include "VekWeakRef.h"

struct VekDraftingRecord {
    std::string source;  // "PageManager", "ModelEvents", "VisuEvents"
    std::string event;   // "SheetAdded", "Dispatch", "Create", ...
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
    static constexpr std::size_t DefaultCapacity = 1000;
    // The kept records, oldest first.
    const std::deque<VekDraftingRecord>& Records() const { return records_.Records(); }
    // Every record since the last Clear, kept or not.
    std::size_t TotalCount() const { return records_.TotalCount(); }
    std::size_t Capacity() const { return records_.Capacity(); }
    void SetCapacity(std::size_t capacity) { records_.SetCapacity(capacity); }
    // Kept records of one event, in order.
    std::vector<VekDraftingRecord> Of(const std::string& event) const;
    std::string Text() const;
    void Clear() { records_.Clear(); }
    // The name a record shows for an object: its display name, or "<null>".
    static std::string NameOf(VekBaseUnknown* object);

private:
    VekDraftingRecorder() = default;
    void Add(VekDraftingRecord record) { records_.Add(std::move(record)); }
    VekDraftingRecord Make(const char* source, const char* event, VekBaseUnknown* object, VekBaseUnknown* other) const;
    VekBoundedRecords<VekDraftingRecord> records_{DefaultCapacity};
};
