// The entries of visualization filters: a filter made as the filter factory will make it (from the catalog's
// start-up in the layout container, listed in the layout's "FilterList"), and values written for views, refused
// for the views a filter does not take and for unknown value types.
#include "VekIMoxVisuFilterAccess.h"
#include "VekOsmSUHandler.h"
#include "VekRoundTripEntry.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

namespace roundtrip {

namespace {

// Counted over the layout's list, when a step is drawn.
constexpr int MaxFilters = 2;
// 0, 1 and 2 stand twice, so six draws in eight take a known value type. The other two, 3 and -1,
// test the refusal on either side of the range.
constexpr int ValueTypes[] = {0, 1, 2, 0, 1, 2, 3, -1};

// Reads the list afresh on each call, so filters added or taken back by earlier steps are
// accounted for.
VekListValVekBaseUnknown_var Filters(const Host& host) {
    return VekSpecAttrByName::GetList(host.Layout(), VekAttrName::FilterList);
}

// Types 0, 8 and 11 to 15 fall to the default, so the fixed views 0 and 13 are refused.
bool FilterableType(int viewType) {
    switch (viewType) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 16: return true;
        default: return false;
    }
}

bool DrawMakeFilter(Random&, const Host& host, Args&) { return Filters(host).Size() < MaxFilters; }

bool RunMakeFilter(Host& host, const Args&, Expectation&, HRESULT& answer) {
    VekISpecObject_var layout(host.Layout());
    VekISpecObject_var filter;
    answer = VekOsmSUHandler(VekTypeName::FilterMox, "", VekCatalogName::Pellwise)
                 .Instanciate(filter, layout->GetFeatContainer().get(), "");
    // Filters() sees only what is listed, so a filter made but not appended would not count. The
    // append runs only if the filter was made, and its answer then becomes the step's.
    if (SUCCEEDED(answer)) answer = VekSpecAttrByName::Append(host.Layout(), VekAttrName::FilterList, filter.get());
    return true;
}

bool DrawFilterSetValue(Random& random, const Host& host, Args& args) {
    const int filters = Filters(host).Size();
    if (filters == 0) return false;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    if (sheets.IsEmpty()) return false;
    args.sheet = random.Position(sheets.Size());
    const VekListValVekBaseUnknown_var views = host.Views(sheets[args.sheet].get());
    if (views.IsEmpty()) return false;
    args.view = random.Position(views.Size());
    // The fields of args are reused here: set holds the filter's position, mode the value type and
    // side the value, 0 or 1.
    args.set = random.Position(filters);
    args.mode = random.Pick(ValueTypes);
    args.side = random.Below(2);
    return true;
}

bool RunFilterSetValue(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    const VekListValVekBaseUnknown_var filters = Filters(host);
    const VekISpecObject_var view = host.View(args.sheet, args.view);
    // The range is tested before the list is indexed, since undo or shrinking may leave fewer
    // filters than when the step was drawn.
    if (args.set < 1 || args.set > filters.Size() || !view) return false;
    VekIMoxVisuFilterAccess_var access(filters[args.set]);
    if (!access) return false;
    // The view's type is judged first: value type 3 on a view of type 0 must give E_FAIL without a
    // check, not E_INVALIDARG.
    if (!FilterableType(Host::ViewType(view.get()))) {
        expect.answer = E_FAIL;
        expect.refusal = true;
    } else if (args.mode < 0 || args.mode > 2) {
        expect.answer = E_INVALIDARG;
        expect.checks = {{"", "Unknown type"}};
        expect.refusal = true;
    }
    answer = access->SetValue(view.get(), args.mode, args.side != 0);
    return true;
}

}  // namespace

const std::vector<Entry>& FilterEntries() {
    static const std::vector<Entry> entries = {
        {"MakeFilter", EntryKind::Change, 2, &DrawMakeFilter, &RunMakeFilter},
        {"FilterSetValue", EntryKind::Change, 8, &DrawFilterSetValue, &RunFilterSetValue},
    };
    return entries;
}

}  // namespace roundtrip
