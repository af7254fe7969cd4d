// Cost of filling a view's use-edge owner from its children: at its first use the owner brings in the N use-edges
// that are the view's children, each through its own AddToOwner. An append never rescans the list, so the fill
// costs in proportion to N: the counter gives the time per child, and the ratio of the times for N = 10,000 and
// N = 1,000 should stay at most 20 (linear within a factor 2).
#include <benchmark/benchmark.h>

#include <memory>

#include "VekDocument.h"
#include "VekIDescendants.h"
#include "VekIUseEdgeOwner.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekTestHost.h"

namespace {

// A part whose container holds a host view with N projected use-edges as its children, its owner not used yet.
struct ViewWithUseEdges {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekISpecObject_var view;

    explicit ViewWithUseEdges(int count) {
        (void)VekPartStandIn::CreatePart("Part1", doc, part);
        if (!part) return;
        VekIContainer_var container = part->GetFeatContainer();
        (void)VekOsmSUHandler("View", "", "VekHost.feat").Instanciate(view, container.get(), "view");
        VekIDescendants_var children(view);
        for (int i = 0; i < count && children; ++i) {
            VekISpecObject_var useEdge;
            (void)VekOsmSUHandler("ProjectedGeometryMox", "", "Pellwise.feat")
                .Instanciate(useEdge, container.get(), "");
            if (!useEdge || FAILED(children->Append(useEdge.get()))) {
                view = nullptr;
                return;
            }
        }
    }
    ~ViewWithUseEdges() {
        view = nullptr;
        part = nullptr;
        if (doc) doc->Close();
    }
};

void BM_FillUseEdgeOwner(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // The layout library registers the owner.
    if (FAILED(VekTestHost::LoadLayoutLibrary())) {
        state.SkipWithError("the layout library does not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto made = std::make_unique<ViewWithUseEdges>(count);
        VekIUseEdgeOwner_var owner(made->view);
        if (!owner) {
            state.SkipWithError("no view with use-edges");
            break;
        }
        VekListValVekBaseUnknown_var listed;
        state.ResumeTiming();
        (void)owner->ListAggregated(listed);
        state.PauseTiming();
        if (listed.Size() != count) state.SkipWithError("the owner did not take every child");
        owner = nullptr;
        made.reset();
        state.ResumeTiming();
    }
    state.counters["per_child"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillUseEdgeOwner)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
