// Cost of a visualization filter's values as it grows: reading and writing one value through the filter's object
// index on filters of 1,000 and 10,000 entries, for 64 objects spread over the whole filter (the index keeps a
// lookup O(1): the time per call should stay within a factor 2 between the two); the same read walking every entry
// out of order (which also pays for the memory of 10,000 views and entries leaving the processor's caches); and
// rebuilding the index after an undo or redo (proportional to the entries: the ratio of the two rebuild times
// should stay at most 20).
#include <benchmark/benchmark.h>

#include <vector>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekIDrawing.h"
#include "VekIDrwUndoRedo.h"
#include "VekIMoxVisuFilterAccess.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekLayoutMoxToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace {

// A part with its layout and one filter holding a value for each of N views of type 1.
struct Filter {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekIDrawing_var layout;
    VekISpecObject_var filter;
    VekIMoxVisuFilterAccess_var access;
    std::vector<VekISpecObject_var> views;

    explicit Filter(int entries) {
        (void)VekPartStandIn::CreatePart("Part1", doc, part);
        (void)VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing,
                                                   VekOut<VekBaseUnknown>(layout));
        if (!layout) return;
        VekISpecObject_var root(layout);
        VekIContainer_var container = root->GetFeatContainer();
        (void)VekOsmSUHandler(VekTypeName::FilterMox, "", VekCatalogName::Pellwise)
            .Instanciate(filter, container.get(), "");
        if (!filter || FAILED(VekSpecAttrByName::Append(layout.get(), VekAttrName::FilterList, filter.get()))) return;
        access = filter;
        for (int i = 0; i < entries; ++i) {
            VekISpecObject_var view;
            const HRESULT made =
                VekViewMoxBasicCreationToolbox::CreateView(container.get(), IID_VekISpecObject, VekOut(view));
            if (FAILED(made) || !view) return;
            (void)VekViewMoxBasicCreationToolbox::SetViewType(VekIView_var(view).get(), 1);
            if (FAILED(access->SetValue(view.get(), 0, false))) return;
            views.push_back(view);
        }
    }
    ~Filter() {
        views.clear();
        access = nullptr;
        filter = nullptr;
        layout = nullptr;
        part = nullptr;
        if (doc) doc->Close();
    }
    bool Ready(int entries) const { return access && static_cast<int>(views.size()) == entries; }
    // 64 objects spread evenly over the filter's entries.
    std::vector<VekBaseUnknown*> Spread() const {
        std::vector<VekBaseUnknown*> spread;
        for (std::size_t i = 0; i < 64; ++i) spread.push_back(views[i * views.size() / 64].get());
        return spread;
    }
};

void BM_FilterGetValue(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Filter f(entries);
    if (!f.Ready(entries)) {
        state.SkipWithError("no filter of that size");
        return;
    }
    const std::vector<VekBaseUnknown*> spread = f.Spread();
    std::size_t next = 0;
    for (auto _ : state) {
        bool value = true;
        benchmark::DoNotOptimize(f.access->GetValue(spread[next], 0, value));
        benchmark::DoNotOptimize(value);
        next = (next + 1) % spread.size();
    }
    VekAssertionLog::Instance().Clear();
}
BENCHMARK(BM_FilterGetValue)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

void BM_FilterGetValueWalk(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Filter f(entries);
    if (!f.Ready(entries)) {
        state.SkipWithError("no filter of that size");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        bool value = true;
        benchmark::DoNotOptimize(f.access->GetValue(f.views[next].get(), 0, value));
        benchmark::DoNotOptimize(value);
        next = (next + 7919) % f.views.size();  // a stride that walks every entry out of order
    }
    VekAssertionLog::Instance().Clear();
}
BENCHMARK(BM_FilterGetValueWalk)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

void BM_FilterSetValue(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Filter f(entries);
    if (!f.Ready(entries)) {
        state.SkipWithError("no filter of that size");
        return;
    }
    const std::vector<VekBaseUnknown*> spread = f.Spread();
    std::size_t next = 0;
    bool value = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.access->SetValue(spread[next], 1, value));
        next = (next + 1) % spread.size();
        if (next == 0) value = !value;
    }
    VekAssertionLog::Instance().Clear();
}
BENCHMARK(BM_FilterSetValue)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

// The host's call after an undo drops the index; the next read builds it again from the filter's entries.
void BM_FilterIndexRebuild(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Filter f(entries);
    if (!f.Ready(entries)) {
        state.SkipWithError("no filter of that size");
        return;
    }
    VekIDrwUndoRedo_var undoRedo(f.filter);
    for (auto _ : state) {
        undoRedo->OnUndoRedo();
        bool value = true;
        benchmark::DoNotOptimize(f.access->GetValue(f.views.back().get(), 0, value));
    }
    VekAssertionLog::Instance().Clear();
}
BENCHMARK(BM_FilterIndexRebuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
