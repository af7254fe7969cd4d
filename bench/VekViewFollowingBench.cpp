// Cost of views that follow a reference view: one primary view P and N views positioned on it (each a primary view
// of its own set, linked with P and listening to its positioning links, as the views' subscriber makes them). Each
// run moves P's make-up and updates P, which takes every follower along. The counter gives the time per follower;
// it should stay within a factor 2 between N = 100 and N = 1000.
#include <benchmark/benchmark.h>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDocument.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekLayoutMoxToolbox.h"
#include "VekPartStandIn.h"
#include "VekRedrawRecorder.h"

namespace {

VekIDftViewMakeUp_var MakeUpOf(VekBaseUnknown* view) {
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
    return makeUp;
}

// A part with its layout; on its first sheet the reference view and its followers.
struct Following {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekIDrawing_var layout;
    VekIViewSetManager_var manager;
    VekIView_var reference;
    VekIDftViewMakeUp_var referenceMakeUp;
    VekIView_var lastFollower;

    Following() {
        (void)VekPartStandIn::CreatePart("Part1", doc, part);
        (void)VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing,
                                                   VekOut<VekBaseUnknown>(layout));
        if (layout) manager = VekISheet_var(layout->GetSheetList()[1]);
    }
    ~Following() {
        lastFollower = nullptr;
        referenceMakeUp = nullptr;
        reference = nullptr;
        manager = nullptr;
        layout = nullptr;
        part = nullptr;
        if (doc) doc->Close();
    }
    VekIView_var NewView(double x, double y) {
        VekIViewSet_var set;
        VekIView_var view;
        if (FAILED(manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set)))) return nullptr;
        if (!set || FAILED(set->AddPrimaryView(IID_VekIView, VekOut(view)))) return nullptr;
        if (!view) return nullptr;
        VekIDftViewMakeUp_var makeUp = MakeUpOf(view.get());
        if (!makeUp || FAILED(makeUp->SetAxisData(x, y))) return nullptr;
        return view;
    }
    // P at (100, 50) and N followers above it, each aligned with it and listening to it.
    bool Build(int followers) {
        if (!manager) return false;
        reference = NewView(100.0, 50.0);
        if (!reference) return false;
        referenceMakeUp = MakeUpOf(reference.get());
        VekIDbiLinkViewObservable_var observable(reference);
        if (!referenceMakeUp || !observable) return false;
        for (int i = 0; i < followers; ++i) {
            lastFollower = NewView(100.0, 200.0 + i);
            VekIDbiViewPositioningLink_var link(lastFollower);
            VekIDbiLinkViewObserver_var observer(lastFollower);
            if (!link || !observer || FAILED(link->SetReferenceView(reference.get(), 0)) ||
                FAILED(observable->AddLinkViewObserver(observer.get())))
                return false;
        }
        return true;
    }
};

void ClearRecords() {
    VekAssertionLog::Instance().Clear();
    VekRedrawRecorder::Instance().Clear();
}

void BM_ReferenceMovedAndUpdated(benchmark::State& state) {
    const int followers = static_cast<int>(state.range(0));
    Following f;
    if (!f.Build(followers)) {
        state.SkipWithError("the reference and its followers could not be made");
        return;
    }
    VekISpecObject_var spec(f.reference);
    VekIDftViewMakeUp_var last = MakeUpOf(f.lastFollower.get());
    ClearRecords();
    double x = 100.0;
    for (auto _ : state) {
        x = x == 100.0 ? 150.0 : 100.0;
        if (FAILED(f.referenceMakeUp->SetAxisData(x, 50.0))) {
            state.SkipWithError("the reference could not be moved");
            break;
        }
        spec->SetUpToDate(false);
        (void)spec->Update();
        double lx = 0.0, ly = 0.0;
        (void)last->GetAxisData(lx, ly);
        if (lx != x) {
            state.SkipWithError("the last follower did not follow");
            break;
        }
        state.PauseTiming();
        ClearRecords();
        state.ResumeTiming();
    }
    state.counters["per_follower"] = benchmark::Counter(static_cast<double>(state.iterations()) * followers,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ReferenceMovedAndUpdated)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
