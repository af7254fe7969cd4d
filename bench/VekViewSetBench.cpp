// Cost of view sets on one sheet of N primary views, each in its own set: building the sheet (N sets made by the
// sheet's view-set manager, each given its primary view) should cost in proportion to N; finding the set of the
// last view (by its sheet's manager, and in the whole layout) and deleting the views one by one from the last (each
// deletion asks for the view's set, and deletes the set with its last view) should cost the same whatever N. The
// counters give the build and deletion time per view and the time of one lookup, to compare at N = 100 and 1000.
#include <benchmark/benchmark.h>

#include <vector>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMoxModelToolbox.h"
#include "VekPartStandIn.h"
#include "VekRedrawRecorder.h"
#include "VekSpecObjServices.h"

namespace {

// A part with its layout; its first sheet and that sheet's view-set manager.
struct Sheet {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekIDrawing_var layout;
    VekISheet_var sheet;
    VekIViewSetManager_var manager;
    VekIView_var lastView;
    // Every primary view, in the order made.
    std::vector<VekIView_var> views;

    Sheet() {
        (void)VekPartStandIn::CreatePart("Part1", doc, part);
        (void)VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing,
                                                   VekOut<VekBaseUnknown>(layout));
        if (layout) sheet = layout->GetSheetList()[1];
        manager = sheet;
    }
    ~Sheet() {
        views.clear();
        lastView = nullptr;
        manager = nullptr;
        sheet = nullptr;
        layout = nullptr;
        part = nullptr;
        if (doc) doc->Close();
    }
    // N sets of one primary view each; false when one could not be made.
    bool AddPrimaryViews(int count) {
        for (int i = 0; i < count; ++i) {
            VekIViewSet_var set;
            const HRESULT made = manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set));
            if (FAILED(made) || !set) return false;
            lastView = nullptr;
            if (FAILED(set->AddPrimaryView(IID_VekIView, VekOut(lastView)))) return false;
            views.push_back(lastView);
        }
        return lastView != nullptr;
    }
};

// The views log checks of subsystems not built yet; the log and the recorders are emptied between runs.
void ClearRecords() {
    VekAssertionLog::Instance().Clear();
    VekRedrawRecorder::Instance().Clear();
}

void BM_ViewSetBuildSheet(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* sheet = new Sheet();
        if (!sheet->manager) {
            state.SkipWithError("no sheet to build on");
            delete sheet;
            break;
        }
        ClearRecords();
        state.ResumeTiming();
        const bool built = sheet->AddPrimaryViews(views);
        state.PauseTiming();
        delete sheet;
        ClearRecords();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("a set or its primary view could not be made");
            break;
        }
    }
    state.counters["per_view"] = benchmark::Counter(static_cast<double>(state.iterations()) * views,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ViewSetOfLastView(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    Sheet sheet;
    if (!sheet.manager || !sheet.AddPrimaryViews(views)) {
        state.SkipWithError("the sheet could not be built");
        return;
    }
    ClearRecords();
    for (auto _ : state) {
        VekIViewSet_var set;
        const HRESULT rc = sheet.manager->GetViewSetOfView(sheet.lastView.get(), VekIViewSet::ClassId(), VekOut(set));
        if (FAILED(rc)) {
            state.SkipWithError("the last view's set was not found");
            break;
        }
        benchmark::DoNotOptimize(set.get());
    }
    state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same view's set searched for in the whole layout.
void BM_ViewSetOfLastViewInTheLayout(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    Sheet sheet;
    if (!sheet.manager || !sheet.AddPrimaryViews(views)) {
        state.SkipWithError("the sheet could not be built");
        return;
    }
    ClearRecords();
    for (auto _ : state) {
        VekBaseUnknown* set = VekMoxModelToolbox::FindViewSetOfView(sheet.lastView.get());
        if (set == nullptr) {
            state.SkipWithError("the last view's set was not found");
            break;
        }
        benchmark::DoNotOptimize(set);
    }
    state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ViewSetDeleteViews(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* sheet = new Sheet();
        const bool built = sheet->manager && sheet->AddPrimaryViews(views);
        ClearRecords();
        state.ResumeTiming();
        bool deleted = built;
        // From the last: each view's set comes after every other set of the sheet.
        for (auto view = sheet->views.rbegin(); deleted && view != sheet->views.rend(); ++view)
            deleted = SUCCEEDED(VekSpecObjServices::Delete(view->get()));
        state.PauseTiming();
        const bool emptied = deleted && sheet->manager && [&] {
            VekListValVekISpecObject_var sets;
            return SUCCEEDED(sheet->manager->GetViewSets(sets)) && sets.Size() == 0;
        }();
        delete sheet;
        ClearRecords();
        state.ResumeTiming();
        if (!emptied) {
            state.SkipWithError("a view could not be deleted, or its set stayed");
            break;
        }
    }
    state.counters["per_view"] = benchmark::Counter(static_cast<double>(state.iterations()) * views,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ViewSetBuildSheet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewSetOfLastView)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewSetOfLastViewInTheLayout)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewSetDeleteViews)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
