// What the filter tests share: a layout with filters made from the catalog's start-up (the factory comes later),
// views of any type in the layout container, a test feature whose filterability a test sets, and recording
// listeners of statuses and values.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekEFilterMoxVisuFilterAccess.h"
#include "VekIMoxVisuFilterAccess.h"
#include "VekIMoxVisuFilterAccessListener.h"
#include "VekIMoxVisuFilterable.h"
#include "VekIMoxVisuFilterableListener.h"
#include "VekMoxExtVisuFilterable.h"
#include "VekTestLayout.h"

namespace filter_test {

// "FilterTestThing" of catalog "FilterTest.feat": a feature whose rule answers the status Rule(object) says.
inline constexpr const char* ThingType = "FilterTestThing";
inline constexpr const char* ThingCatalog = "FilterTest.feat";
void LoadThings();
VekISpecObject_var MakeThing(VekBaseUnknown* where, const char* name);
// The status the thing's rule answers from now on (0 to 3), and how many times the rule ran.
void SetRule(VekBaseUnknown* thing, unsigned int status);
int RuleCalls(VekBaseUnknown* thing);
// The thing's filterability extension.
VekMoxExtVisuFilterable* ThingExt(VekBaseUnknown* thing);

// Records what a filterable object tells: "<object> <old>-><new>".
class StatusRecorder : public VekImplements<VekBaseObject, VekIMoxVisuFilterableListener> {
public:
    static VekVar<StatusRecorder> Create() { return VekVar<StatusRecorder>::Adopt(new StatusRecorder()); }
    void OnFilterableStatusChanged(VekIMoxVisuFilterable* object, unsigned int oldStatus,
                                   unsigned int newStatus) override;
    std::vector<std::string> heard;

protected:
    ~StatusRecorder() override = default;
};

// Records what a filter tells its value listeners: "added <object>", "changed <object> <type> <value>",
// "removed <object>", each with the tag of the recorder when it has one.
class ValueRecorder : public VekImplements<VekBaseObject, VekIMoxVisuFilterAccessListener> {
public:
    static VekVar<ValueRecorder> Create(std::vector<std::string>* journal, const std::string& tag = "");
    HRESULT OnValueChanged(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object, int valueType, bool value) override;
    HRESULT OnObjectAdded(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object) override;
    HRESULT OnObjectRemoved(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object) override;
    // The filter passed with the last notice.
    VekIMoxVisuFilterAccess* lastFilter = nullptr;

protected:
    ValueRecorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    ~ValueRecorder() override = default;

private:
    void Add(const std::string& line);
    std::vector<std::string>* journal_;
    std::string tag_;
};

// An object that answers no listener interface.
VekBaseUnknown_var MakeMute();

class FilterTest : public ::testing::Test, public VekTestLayout {
public:
    FilterTest();
    // A filter of the layout: the "FilterMox" start-up in the layout container, listed in "FilterList".
    VekISpecObject_var MakeFilter(const char* name = "Filter");
    static VekIMoxVisuFilterAccess_var Access(VekBaseUnknown* filter) { return VekIMoxVisuFilterAccess_var(filter); }
    static VekEFilterMoxVisuFilterAccess* Engine(VekBaseUnknown* filter);
    // A view of the type in the layout container, on no sheet.
    VekISpecObject_var View(int viewType) const;
    // The entries of a filter: "<object name> v0 v1 v2" each.
    static std::vector<std::string> Entries(VekBaseUnknown* filter);
    static int EntryCount(VekBaseUnknown* filter);
    // The 3D reference feature of the layout.
    VekISpecObject_var Reference() const;
};

}  // namespace filter_test
