/*
 * Builds the fixtures and recorders the filter tests work with, on top of a test feature whose
 * filterability is a plain number. LoadThings must have run before a thing is made, so both the
 * FilterTest constructor and MakeThing call it. SetRule and RuleCalls reach through ThingExt into
 * the extension bound to a thing, one to choose the next answer and the other to read how often it
 * was asked for. The recorders turn each notice into one line of text, so a test compares whole
 * sequences, order included. Filters and views are made in the layout container, and Entries reads
 * a filter's stored attributes directly, without going through the filter's own interface.
 */
#include "VekFilterTestSupport.h"

#include <gtest/gtest.h>

#include "VekDictionary.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSysStaticCast.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace filter_test {

namespace {

class ThingFilterable : public VekMoxExtVisuFilterable {
    VEK_DECLARE_CLASS(ThingFilterable)
public:
    // The status the next evaluation returns; a new thing starts out filterable, so a test that
    // sets no rule can write values to it.
    unsigned int rule = FilterableStatusFilterable;
    int calls = 0;

protected:
    // Ignores both arguments, so the answer depends on the rule alone. Counting here lets a test
    // tell an evaluated answer from one given without asking the rule.
    unsigned int EvaluateFilterability(VekBaseUnknown*, VekBaseUnknown*) override {
        ++calls;
        return rule;
    }
};
VEK_DEFINE_CLASS(ThingFilterable, VekMetaClass::KindDataExtension, VekMoxExtVisuFilterable::MetaObject(), ThingType,
                 "VekTest")

class Mute : public VekBaseObject {
protected:
    ~Mute() override = default;
};

}  // namespace

void LoadThings() {
    // The initialiser of a function-local static runs once per process, so repeated calls from
    // constructors and MakeThing register nothing twice.
    static const bool done = [] {
        VekTestPart::LoadCatalog(ThingCatalog,
                                 "type FilterTestThing\n  attr Value integer\n"
                                 "startup FilterTestThing FilterTestThing\n");
        // Static as well, so the row outlives this lambda and things made in later tests still
        // find their extension.
        static const VekFillDictionary row(ThingFilterable::MetaObject(), VekIMoxVisuFilterable::MetaObject(),
                                           &VekCreateExtension<ThingFilterable>, nullptr, 1);
        EXPECT_EQ(row.Result(), S_OK);
        return true;
    }();
    (void)done;
}

VekISpecObject_var MakeThing(VekBaseUnknown* where, const char* name) {
    LoadThings();
    return VekTestPart::Make(ThingType, ThingCatalog, where, name);
}

// Binds the filterability interface first, and casts only when that succeeds; an object without it
// gives nullptr.
VekMoxExtVisuFilterable* ThingExt(VekBaseUnknown* thing) {
    VekIMoxVisuFilterable_var bound(thing);
    return bound ? VekSysStaticCast<ThingFilterable>(thing) : nullptr;
}

void SetRule(VekBaseUnknown* thing, unsigned int status) {
    auto* ext = static_cast<ThingFilterable*>(ThingExt(thing));
    // A fatal assertion returns from this function only: the test fails, but the caller goes on to
    // its next line.
    ASSERT_NE(ext, nullptr);
    ext->rule = status;
}

int RuleCalls(VekBaseUnknown* thing) {
    auto* ext = static_cast<ThingFilterable*>(ThingExt(thing));
    // -1 cannot be a real count, so a thing without the extension is not mistaken for one whose
    // rule never ran.
    return ext ? ext->calls : -1;
}

void StatusRecorder::OnFilterableStatusChanged(VekIMoxVisuFilterable* object, unsigned int oldStatus,
                                               unsigned int newStatus) {
    heard.push_back(VekTestPart::Name(object) + " " + std::to_string(oldStatus) + "->" + std::to_string(newStatus));
}

VekVar<ValueRecorder> ValueRecorder::Create(std::vector<std::string>* journal, const std::string& tag) {
    return VekVar<ValueRecorder>::Adopt(new ValueRecorder(journal, tag));
}

// With tag "a" the line "added View2" becomes "a: added View2"; recorders that share one journal
// are told apart this way.
void ValueRecorder::Add(const std::string& line) { journal_->push_back(tag_.empty() ? line : tag_ + ": " + line); }

HRESULT ValueRecorder::OnValueChanged(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object, int valueType,
                                      bool value) {
    lastFilter = filter;
    // The value is written as 1 or 0: type 1 set to false on View2 gives "changed View2 1 0".
    Add("changed " + VekTestPart::Name(object) + " " + std::to_string(valueType) + " " + (value ? "1" : "0"));
    return S_OK;
}

HRESULT ValueRecorder::OnObjectAdded(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object) {
    lastFilter = filter;
    Add("added " + VekTestPart::Name(object));
    return S_OK;
}

HRESULT ValueRecorder::OnObjectRemoved(VekIMoxVisuFilterAccess* filter, VekBaseUnknown* object) {
    lastFilter = filter;
    Add("removed " + VekTestPart::Name(object));
    return S_OK;
}

VekBaseUnknown_var MakeMute() { return VekBaseUnknown_var::Adopt(new Mute()); }

FilterTest::FilterTest() { LoadThings(); }

VekISpecObject_var FilterTest::MakeFilter(const char* name) {
    VekISpecObject_var filter;
    EXPECT_EQ(VekOsmSUHandler(VekTypeName::FilterMox, "", VekCatalogName::Pellwise)
                  .Instanciate(filter, LayoutContainer(), name),
              S_OK);
    // The failure is already recorded above; returning the empty filter avoids appending it to the
    // layout's list.
    if (!filter) return filter;
    EXPECT_EQ(VekSpecAttrByName::Append(Layout().get(), "FilterList", filter.get()), S_OK);
    return filter;
}

VekEFilterMoxVisuFilterAccess* FilterTest::Engine(VekBaseUnknown* filter) {
    VekIMoxVisuFilterAccess_var access(filter);
    return access ? VekSysStaticCast<VekEFilterMoxVisuFilterAccess>(access.get()) : nullptr;
}

VekISpecObject_var FilterTest::View(int viewType) const {
    VekISpecObject_var view;
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateView(LayoutContainer(), IID_VekISpecObject, VekOut(view)), S_OK);
    if (!view) return view;
    // Names the view after its type, so type 2 gives "View2", the text that journals and entry
    // lines show. Two views of one type would share a name.
    EXPECT_EQ(view->SetName(("View" + std::to_string(viewType)).c_str()), S_OK);
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::SetViewType(VekIView_var(view).get(), viewType), S_OK);
    return view;
}

std::vector<std::string> FilterTest::Entries(VekBaseUnknown* filter) {
    std::vector<std::string> out;
    VekListValVekISpecObject_var entries;
    (void)VekSpecAttrByName::GetFeatures(filter, "ObjectFilterList", entries);
    for (const VekISpecObject_var& entry : entries) {
        // "?" stands in for the name of an object whose link leads nowhere, so a broken entry
        // still yields a line.
        std::string line = Name(VekSpecAttrByName::GetLink(entry.get(), "FilteredObject").get(), "?");
        VekISpecAttrAccess_var access(entry);
        VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey("FilterValueList"));
        VekListOfInt values;
        (void)access->GetListOfIntegers(key.get(), values);
        // Appends the stored integers in list order, so position in the line is the value type:
        // "View2 1 0 1" means type 1 is off and types 0 and 2 are on.
        for (int v : values) line += " " + std::to_string(v);
        out.push_back(line);
    }
    return out;
}

int FilterTest::EntryCount(VekBaseUnknown* filter) { return static_cast<int>(Entries(filter).size()); }

VekISpecObject_var FilterTest::Reference() const {
    VekISpecObject_var reference;
    EXPECT_EQ(VekMoxDataToolbox::Get3DReferenceFeature(Layout().get(), VekOut<VekISpecObject>(reference), nullptr),
              S_OK);
    return reference;
}

}  // namespace filter_test
