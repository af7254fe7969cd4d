// How the layout's operations grow with its size, on the real road: one sheet holding V views, and a layout of S
// sheets of one view each (besides the two fixed views every sheet has). The sketch of every added view lies on one
// common plane of the part and imports an arc of it, so moving that plane takes every view, every sheet and the
// layout out of date at once. Each iteration builds a fresh document and times, per view (or per sheet):
//   create     adding it, in its own transaction (a sheet and its view in two)
//   move       moving the common plane and committing: the wide change
//   undo/redo  undoing and redoing that move
//   update     the full drawing update after it, committed
//   uptodate   an update of the layout that has nothing left to do
//   close      closing the document and letting it go
// and heap_B/feature, the heap the additions keep (their undo history included) per feature they make; what the
// stand-in host records for tests (failed checks, redraws, drafting notices) is emptied outside the timed steps
// and not counted. Linear means: the cost per element at 10N within 2x of the cost at N, and the heap per
// feature within 1.5x.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekDraftingRecorder.h"
#include "VekI2DElementFactory.h"
#include "VekIDrawing.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIMfPlane.h"
#include "VekISheet.h"
#include "VekISketch.h"
#include "VekLayoutMoxToolbox.h"
#include "VekPartStandIn.h"
#include "VekRedrawRecorder.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecDocData.h"
#include "VekSpecObjServices.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace {
// Live heap in usable bytes, as the allocator sees it.
std::atomic<long long> liveBytes{0};
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1)) {
        liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
        return p;
    }
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

using Clock = std::chrono::steady_clock;

void Require(benchmark::State& state, bool ok, const char* what) {
    if (!ok) state.SkipWithError(what);
}

// One part with its layout and the common plane; views and sheets are added by the shapes below.
struct Scene {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekISpecObject_var plane;
    VekIDrawing_var drawing;
    VekISpecObject_var firstSheet;

    bool Build() {
        if (FAILED(VekPartStandIn::CreatePart("Part1", doc, part)) || !doc) return false;
        if (FAILED(VekPartStandIn::AddPlane(part.get(), VekMathPlane(), "Common plane", plane)) || !plane) return false;
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "Layout");
        (void)VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing,
                                                   VekOut<VekBaseUnknown>(drawing));
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        if (!drawing || drawing->GetSheetList().Size() < 1) return false;
        firstSheet = VekISpecObject_var(drawing->GetSheetList()[1]);
        return static_cast<bool>(firstSheet);
    }

    // A view on the sheet whose sketch lies on the common plane and imports an arc of it, in its own transaction.
    bool AddView(VekISpecObject* sheet, int i) {
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "View");
        VekISpecObject_var view;
        (void)VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet, 2, 10.0 * (i % 100), 10.0 * (i / 100),
                                                                IID_VekISpecObject, VekOut(view));
        VekISketch_var sketch(view);
        VekI2DElementFactory_var factory(view);
        VekISpecObject_var arc;
        if (sketch && factory && SUCCEEDED(sketch->AttachToPlane(plane.get())))
            (void)factory->CreateImportedArc(nullptr, plane.get(), 10.0, 10.0, 5.0, 0.0, 90.0,
                                             VekOut<VekISpecObject>(arc));
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        return static_cast<bool>(arc);
    }

    bool AddSheetWithView(int i) {
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "Sheet");
        VekISpecObject_var sheet;
        (void)VekSheetMoxCreationToolbox::CreateSheetMox(drawing.get(), "A3", IID_VekISpecObject,
                                                         VekOut<VekBaseUnknown>(sheet));
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        return sheet && AddView(sheet.get(), i);
    }

    bool Update() {
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "Update");
        const HRESULT rc = VekISpecObject_var(drawing)->Update();
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        return SUCCEEDED(rc);
    }

    bool MovePlane(double z) {
        VekMathPlane moved;
        const double origin[3] = {0.0, 0.0, z}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
        (void)moved.Set(origin, first, second);
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "Move plane");
        const HRESULT rc = VekIMfPlane_var(plane)->SetPlane(moved);
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        return SUCCEEDED(rc);
    }

    bool LayoutUpToDate() { return VekIDrwUpdateObservable_var(drawing)->IsUpToDate(); }

    std::size_t FeatureCount() { return VekSpecDocData::Of(doc.get())->features_.size(); }
};

struct Totals {
    double create = 0, move = 0, undo = 0, redo = 0, update = 0, uptodate = 0, close = 0;
    double heapPerFeature = 0;
    double Timed() const { return create + move + undo + redo + update + uptodate + close; }
    void Add(const Totals& o) {
        create += o.create, move += o.move, undo += o.undo, redo += o.redo, update += o.update;
        uptodate += o.uptodate, close += o.close, heapPerFeature += o.heapPerFeature;
    }
};

// What an emptied container keeps: a vector its buffer, other containers (nearly) nothing.
template <class C>
long long BufferBytes(const C& c) {
    if constexpr (requires { c.capacity(); })
        return static_cast<long long>(c.capacity() * sizeof(typename C::value_type));
    else
        return 0;
}

// The stand-in host keeps, for tests, a log of failed checks and records of redraw requests and drafting
// notifications; none of them is the document's. Empties them and answers the heap they held beyond their
// buffers, and the size of those buffers.
struct Outside {
    long long freed = 0;
    long long buffers = 0;
};
Outside ForgetOutside() {
    auto& log = VekAssertionLog::Instance();
    auto& redraws = VekRedrawRecorder::Instance();
    auto& drafting = VekDraftingRecorder::Instance();
    const long long before = liveBytes.load();
    log.Clear();
    redraws.Clear();
    drafting.Clear();
    return Outside{before - liveBytes.load(),
                   BufferBytes(log.Records()) + BufferBytes(redraws.Requests()) + BufferBytes(drafting.Records())};
}

// Each timed step starts with cold caches: otherwise a small layout, which fits in them, would look cheaper per
// element than a large one for reasons that have nothing to do with how the work grows.
void EvictCaches() {
    static std::vector<char> sweep(64u << 20);  // twice the last-level cache of the machine that ran the table
    for (std::size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<char>(sweep[i] + 1);
    benchmark::ClobberMemory();
}

template <class F>
bool Timed(double& into, F step) {
    ForgetOutside();
    EvictCaches();
    const auto start = Clock::now();
    const bool ok = step();
    into += std::chrono::duration<double>(Clock::now() - start).count();
    return ok;
}

// One scenario; `add` adds element i. Answers false (and skips) when the road fails.
template <class Add>
bool Play(benchmark::State& state, int n, Add add, Totals& t) {
    Scene scene;
    if (!scene.Build()) return Require(state, false, "no layout"), false;
    EvictCaches();  // first, so that its buffer is there before the heap is measured
    const Outside before = ForgetOutside();
    const long long heapBefore = liveBytes.load() - before.buffers;
    const std::size_t featuresBefore = scene.FeatureCount();
    const auto start = Clock::now();
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) ok = add(scene, i);
    t.create += std::chrono::duration<double>(Clock::now() - start).count();
    if (!ok) return Require(state, false, "could not add"), false;
    const long long heapAfter = liveBytes.load();
    const Outside after = ForgetOutside();
    const std::size_t added = scene.FeatureCount() - featuresBefore;
    t.heapPerFeature += static_cast<double>(heapAfter - after.freed - after.buffers - heapBefore) /
                        static_cast<double>(added ? added : 1);
    // Everything up to date first, so that the move has something to take out of date.
    if (!scene.Update() || !scene.LayoutUpToDate()) return Require(state, false, "first update"), false;

    ok = Timed(t.move, [&] { return scene.MovePlane(5.0); });
    if (!ok || scene.LayoutUpToDate()) return Require(state, false, "the move did not reach the layout"), false;
    ok = Timed(t.undo, [&] { return VekSpecObjServices::Undo(scene.doc.get()) == S_OK; });
    if (!ok || !scene.LayoutUpToDate()) return Require(state, false, "undo did not restore"), false;
    ok = Timed(t.redo, [&] { return VekSpecObjServices::Redo(scene.doc.get()) == S_OK; });
    if (!ok || scene.LayoutUpToDate()) return Require(state, false, "redo did not restore"), false;
    ok = Timed(t.update, [&] { return scene.Update(); });
    if (!ok || !scene.LayoutUpToDate()) return Require(state, false, "update"), false;
    ok = Timed(t.uptodate, [&] { return scene.Update(); });
    if (!ok || !scene.LayoutUpToDate()) return Require(state, false, "second update"), false;
    Timed(t.close, [&] {
        scene.firstSheet = nullptr;
        scene.drawing = nullptr;
        scene.plane = nullptr;
        scene.part = nullptr;
        scene.doc->Close();
        scene.doc = nullptr;
        return true;
    });
    ForgetOutside();
    return true;
}

template <class Add>
void Run(benchmark::State& state, Add add) {
    const int n = static_cast<int>(state.range(0));
    Totals t;
    for (auto _ : state) {
        Totals one;
        if (!Play(state, n, add, one)) return;
        state.SetIterationTime(one.Timed());
        t.Add(one);
    }
    const double per = 1e6 / (static_cast<double>(state.iterations()) * n);  // microseconds per element
    state.counters["create_us"] = t.create * per;
    state.counters["move_us"] = t.move * per;
    state.counters["undo_us"] = t.undo * per;
    state.counters["redo_us"] = t.redo * per;
    state.counters["update_us"] = t.update * per;
    state.counters["uptodate_us"] = t.uptodate * per;
    state.counters["close_us"] = t.close * per;
    state.counters["heap_B/feature"] = t.heapPerFeature / static_cast<double>(state.iterations());
}

void BM_ViewsOnOneSheet(benchmark::State& state) {
    Run(state, [](Scene& scene, int i) { return scene.AddView(scene.firstSheet.get(), i); });
}

void BM_SheetsOfOneView(benchmark::State& state) {
    Run(state, [](Scene& scene, int i) { return scene.AddSheetWithView(i); });
}

BENCHMARK(BM_ViewsOnOneSheet)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetsOfOneView)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
