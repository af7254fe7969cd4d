// Cost of the host's cut, copy and paste on the layout, per view: copying a set of N views and pasting it onto
// another sheet, and deleting N views that are each in a set of their own (every set goes with its view). Each
// counter should stay within a factor 2 between N = 100 and N = 1000.
#include <benchmark/benchmark.h>

#include <memory>

#include "VekAssert.h"
#include "VekCCPEngine.h"
#include "VekDocument.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMathPlane.h"
#include "VekPartStandIn.h"
#include "VekRedrawRecorder.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecObjServices.h"

namespace {

// A part with its layout and two sheets; views are made by the first sheet's view-set manager.
struct Layout {
    // The handles below point into this document, which the destructor closes last. The first
    // sheet takes the new sets and the second one is the paste target, so a paste never lands
    // among the views it was copied from.
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekIDrawing_var layout;
    VekISheet_var first, second;
    VekIViewSetManager_var manager;
    // Filled by OneSetOf or SetsOfOne and then handed to the engine as it is; a benchmark calls
    // just one of the two, once per Layout.
    VekListValVekBaseUnknown_var selection;

    Layout() {
        (void)VekPartStandIn::CreatePart("Part1", doc, part);
        (void)VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing,
                                                   VekOut<VekBaseUnknown>(layout));
        // Stopping here leaves manager and second null, which Ready reports as false; a
        // constructor has no return code to do it with.
        if (!layout) return;
        first = layout->GetSheetList()[1];
        (void)VekSheetMoxCreationToolbox::CreateSheetMox(layout.get(), "A3", IID_VekISheet,
                                                         VekOut<VekBaseUnknown>(second));
        manager = first;
    }
    ~Layout() {
        // The selection holds references to views or sets of the document, so it is emptied with
        // the other handles before Close.
        selection.RemoveAll();
        manager = nullptr;
        first = second = nullptr;
        layout = nullptr;
        part = nullptr;
        if (doc) doc->Close();
    }
    // The manager is taken from the first sheet, so testing it covers that sheet too. OneSetOf and
    // SetsOfOne use the manager without a test, so callers ask Ready first.
    bool Ready() const { return manager && second; }
    // One set of n views: its primary view, then views of type 7 on planes; the set is the selection.
    bool OneSetOf(int n) {
        VekIViewSet_var set;
        const HRESULT made = manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set));
        if (FAILED(made) || !set) return false;
        VekIView_var view;
        if (FAILED(set->AddPrimaryView(IID_VekIView, VekOut(view)))) return false;
        VekIViewSetMox_var mox(set);
        // Starts at 1 because the primary view already counts: n = 100 gives 1 primary view and 99
        // views on planes, n = 1 gives the primary view alone.
        for (int i = 1; i < n; ++i) {
            // The same handle receives each new view, so the previous reference is dropped before
            // the handle is used as an out argument again.
            view = nullptr;
            if (FAILED(mox->CreateViewFromPlane(VekMathPlane(), 7, IID_VekIView, VekOut(view)))) return false;
        }
        // Only the set is selected, so the selection has one element whatever n is; the views have
        // to come along through their set.
        selection.Append(VekBaseUnknown_var(VekISpecObject_var(set).get()));
        return true;
    }
    // n sets of one primary view each; the views are the selection.
    bool SetsOfOne(int n) {
        for (int i = 0; i < n; ++i) {
            VekIViewSet_var set;
            const HRESULT made = manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set));
            if (FAILED(made) || !set) return false;
            VekIView_var view;
            if (FAILED(set->AddPrimaryView(IID_VekIView, VekOut(view)))) return false;
            // The view is selected and its set is not: n = 100 gives 100 selected views in 100
            // unselected sets, which is what the delete benchmark needs.
            selection.Append(VekBaseUnknown_var(view.get()));
        }
        return true;
    }
};

void ClearRecords() {
    VekAssertionLog::Instance().Clear();
    VekRedrawRecorder::Instance().Clear();
}

void PerView(benchmark::State& state, int views) {
    // The counter is the timed seconds per view: 20 iterations of 100 views in 0.4 s are 2000
    // views, a rate of 5000 per second, inverted to 0.0002 s.
    state.counters["per_view"] = benchmark::Counter(static_cast<double>(state.iterations()) * views,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CopyPasteSet(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a fresh layout, since a paste adds views to the document and later
        // passes would otherwise work on a larger one. It is held by pointer so that reset can
        // tear it down while the clock is stopped.
        auto layout = std::make_unique<Layout>();
        if (!layout->Ready() || !layout->OneSetOf(views)) {
            state.SkipWithError("the set could not be made");
            break;
        }
        VekListValVekBaseUnknown_var targets, pasted;
        targets.Append(VekBaseUnknown_var(layout->second.get()));
        ClearRecords();
        state.ResumeTiming();
        VekVar<VekDocument> clipboard;
        // Each step runs only if the ones before it returned exactly S_OK, so S_FALSE counts as a
        // failure too. The copy comes before the transaction, which covers the paste alone.
        bool done = VekCCPEngine::Copy(layout->selection, clipboard) == S_OK;
        done = done && VekSpecObjServices::OpenTransaction(layout->doc.get(), "paste") == S_OK;
        done = done && VekCCPEngine::Paste(clipboard.get(), targets, pasted) == S_OK;
        done = done && VekSpecObjServices::CommitTransaction(layout->doc.get()) == S_OK;
        state.PauseTiming();
        // The list must hold more entries than there are views: for 100 views, 101 or more. A
        // paste that reports success but brings too little is thus caught.
        done = done && pasted.Size() > views;
        // The pasted objects belong to the layout's document, so these references go before reset
        // closes it.
        pasted.RemoveAll();
        clipboard = nullptr;
        layout.reset();
        ClearRecords();
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError("the copy or the paste failed");
            break;
        }
    }
    PerView(state, views);
}

// The two halves of the above: the copy alone, and the paste of a clipboard made beforehand.
void BM_CopySet(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    // One layout serves the whole run, unlike in the paste benchmarks: every pass copies the same
    // selection into a new clipboard.
    Layout layout;
    if (!layout.Ready() || !layout.OneSetOf(views)) {
        state.SkipWithError("the set could not be made");
        return;
    }
    ClearRecords();
    for (auto _ : state) {
        VekVar<VekDocument> clipboard;
        if (VekCCPEngine::Copy(layout.selection, clipboard) != S_OK) {
            state.SkipWithError("the copy failed");
            break;
        }
        state.PauseTiming();
        // Dropped while the clock is stopped, so that releasing the copied document is not counted
        // as part of the copy.
        clipboard = nullptr;
        state.ResumeTiming();
    }
    PerView(state, views);
}

void BM_PasteSet(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto layout = std::make_unique<Layout>();
        VekVar<VekDocument> clipboard;
        // The order matters: the set is built only on a ready layout, and the copy needs the
        // selection that OneSetOf fills. All of it is untimed, which leaves the transaction and
        // the paste to be measured.
        if (!layout->Ready() || !layout->OneSetOf(views) || VekCCPEngine::Copy(layout->selection, clipboard) != S_OK) {
            state.SkipWithError("the set could not be made and copied");
            break;
        }
        VekListValVekBaseUnknown_var targets, pasted;
        targets.Append(VekBaseUnknown_var(layout->second.get()));
        ClearRecords();
        state.ResumeTiming();
        bool done = VekSpecObjServices::OpenTransaction(layout->doc.get(), "paste") == S_OK;
        done = done && VekCCPEngine::Paste(clipboard.get(), targets, pasted) == S_OK;
        done = done && VekSpecObjServices::CommitTransaction(layout->doc.get()) == S_OK;
        state.PauseTiming();
        pasted.RemoveAll();
        clipboard = nullptr;
        layout.reset();
        ClearRecords();
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError("the paste failed");
            break;
        }
    }
    PerView(state, views);
}

void BM_DeleteViewsEachInItsSet(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto layout = std::make_unique<Layout>();
        if (!layout->Ready() || !layout->SetsOfOne(views)) {
            state.SkipWithError("the sets could not be made");
            break;
        }
        ClearRecords();
        state.ResumeTiming();
        // Opening and committing the transaction are timed with the deletion, so work done at
        // commit counts towards the cost per view.
        bool done = VekSpecObjServices::OpenTransaction(layout->doc.get(), "delete") == S_OK;
        done = done && VekCCPEngine::Delete(layout->selection) == S_OK;
        done = done && VekSpecObjServices::CommitTransaction(layout->doc.get()) == S_OK;
        state.PauseTiming();
        VekListValVekISpecObject_var left;
        // Only views were selected, so an empty list of sets shows that each set went with its
        // view. The check runs with the clock stopped and before the layout, which owns the
        // manager handle, is reset.
        done = done && SUCCEEDED(layout->manager->GetViewSets(left)) && left.Size() == 0;
        layout.reset();
        ClearRecords();
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError("the views or their sets did not all go");
            break;
        }
    }
    PerView(state, views);
}

// The argument is the number of views read through range(0). The unit changes only the time
// columns; per_view stays in seconds.
BENCHMARK(BM_CopyPasteSet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopySet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteSet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteViewsEachInItsSet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
