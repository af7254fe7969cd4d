// Cost of the drawing-update graph of one layout with S sheets of V views, each view depending on one leaf:
// a change of the last leaf reaches its view, its sheet and the layout, each of which answers from the caches it
// follows, so one change should cost the same whatever S and V; building and wiring the graph should cost in
// proportion to S x V. The counters give the time per change and the time of a build divided by S x V; each should
// stay within a factor 2 across the sizes. The layout cases at the end run the library's own layout, sheets and
// views: placing views, adding sheets, updating an up-to-date layout, and a plane move with the update after it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "VekAssert.h"
#include "VekClass.h"
#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekDraftingRecorder.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekECompDrwUpdateAdapter.h"
#include "VekECompMoxDrwAppUpdateListener.h"
#include "VekFromUnknown.h"
#include "VekIDrawing.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekIMfPlane.h"
#include "VekISketch.h"
#include "VekISpecObject.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMathPlane.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekRedrawRecorder.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecCatalog.h"
#include "VekViewMoxBasicCreationToolbox.h"
#include "VekWeakRef.h"

namespace {

constexpr const char* NodeType = "DrwBenchNode";
constexpr const char* LeafType = "DrwBenchLeaf";

// Composite node (layout, sheet or view): depends on what it was given before its first use.
inline constexpr VekIID CLSID_BenchNode = VekIID::Parse("{E0FE65DC-8A53-48CB-B40E-5008B411AE63}");
inline constexpr VekIID CLSID_BenchLeaf = VekIID::Parse("{246A4E32-263C-4A83-8820-9305A7C8A3EC}");

class BenchNode : public VekECompDrwUpdateAdapter {
    VEK_DECLARE_CLASS(BenchNode)
    VEK_DECLARE_FROM_UNKNOWN(BenchNode)
public:
    void GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) override {
        for (const VekBaseUnknown_WR& weak : initial) dependencies.Append(VekISpecObject_var(weak.Get()));
    }
    std::vector<VekBaseUnknown_WR> initial;
};

class BenchAppListener : public VekECompMoxDrwAppUpdateListener {
    VEK_DECLARE_CLASS(BenchAppListener)
};

// Leaf whose status is set from outside, as a leaf's feature events do.
class BenchLeaf : public VekImplements<VekExtension, VekIDrwUpdateObservable> {
    VEK_DECLARE_CLASS(BenchLeaf)
    VEK_DECLARE_FROM_UNKNOWN(BenchLeaf)
public:
    bool IsUpToDate() override {
        Init();
        unsigned char cached = 1;
        if (component_.CacheIsValid(cached)) return cached != 0;
        component_.SetStatusCache(state_ ? 1 : 0, 1);
        return state_;
    }
    HRESULT AddUpdateImpact(VekIDrwUpdateListener* l) override { return Init(), component_.AddUpdateImpact(l); }
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener* l) override { return Init(), component_.RemoveUpdateImpact(l); }
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener* l) override {
        return Init(), component_.AddApplicativeUpdateListener(l);
    }
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* l) override {
        return Init(), component_.RemoveApplicativeUpdateListener(l);
    }
    void Set(bool upToDate) {
        state_ = upToDate;
        Init();
        component_.SetStatusCache(upToDate ? 1 : 0, 1);
    }

private:
    void Init() { component_.InitDrwUpdateComponent(static_cast<VekIDrwUpdateObservable*>(this)); }
    VekDrwUpdateObservableComp component_;
    bool state_ = true;
};

VEK_DEFINE_CLASS(BenchNode, VekMetaClass::KindDataExtension, VekECompDrwUpdateAdapter::MetaObject(), NodeType,
                 "VekBench")
VEK_DEFINE_CLASS(BenchAppListener, VekMetaClass::KindStatelessExtension, VekECompMoxDrwAppUpdateListener::MetaObject(),
                 NodeType, "VekBench")
VEK_DEFINE_CLASS(BenchLeaf, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), LeafType, "VekBench")
VEK_DEFINE_FROM_UNKNOWN(BenchNode, VekECompDrwUpdateAdapter, VekIDrwUpdateObservable)
VEK_DEFINE_FROM_UNKNOWN(BenchLeaf, VekImplements, VekIDrwUpdateObservable)

void RegisterOnce() {
    static const bool done = [] {
        VekSpecCatalog::LoadText("DrwBench.feat",
                                 "type DrwBenchNode\ntype DrwBenchLeaf\n"
                                 "startup DrwBenchNode DrwBenchNode\nstartup DrwBenchLeaf DrwBenchLeaf\n");
        static const VekFillDictionary rows[] = {
            {BenchNode::MetaObject(), VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<BenchNode>, nullptr,
             1},
            {BenchNode::MetaObject(), VekIDrwUpdateListener::MetaObject(), &VekCreateExtension<BenchNode>, nullptr, 1,
             VekBinding::TieLinked},
            {BenchAppListener::MetaObject(), VekIDrwAppUpdateListener::MetaObject(),
             &VekCreateExtension<BenchAppListener>, nullptr, 1},
            {BenchLeaf::MetaObject(), VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<BenchLeaf>, nullptr,
             1},
        };
        for (const VekFillDictionary& row : rows)
            if (FAILED(row.Result())) return false;
        return true;
    }();
    if (!done) std::abort();
}

// One layout, S sheets, V views per sheet, one leaf per view; wired by the layout's first query.
struct Graph {
    VekVar<VekDocument> doc;
    VekISpecObject_var layout;
    VekISpecObject_var lastLeaf;
    BenchLeaf* leaf = nullptr;

    Graph(int sheets, int views) {
        doc = VekDocument::Create("Part");
        auto* container = static_cast<VekIContainer*>(doc->FindContainer(VekDocument::PartContainerType));
        VekOsmSUHandler nodes(NodeType, "", "DrwBench.feat");
        VekOsmSUHandler leaves(LeafType, "", "DrwBench.feat");
        auto node = [&](VekISpecObject_var& out) {
            nodes.Instanciate(out, container, "");
            return BenchNode::FromUnknown(out.get());
        };
        BenchNode* root = node(layout);
        for (int s = 0; s < sheets; ++s) {
            VekISpecObject_var sheet;
            BenchNode* sheetNode = node(sheet);
            root->initial.emplace_back(sheet.get());
            for (int v = 0; v < views; ++v) {
                VekISpecObject_var view;
                BenchNode* viewNode = node(view);
                sheetNode->initial.emplace_back(view.get());
                leaves.Instanciate(lastLeaf, container, "");
                viewNode->initial.emplace_back(lastLeaf.get());
            }
        }
        VekIDrwUpdateObservable_var(layout.get())->IsUpToDate();
        leaf = BenchLeaf::FromUnknown(lastLeaf.get());
    }
    ~Graph() {
        lastLeaf = nullptr;
        layout = nullptr;
        doc->Close();
    }
};

// The graph's last leaf goes out of date and back, each iteration: two changes, each reaching the layout.
void TimeLeafChanges(benchmark::State& state, int sheets, int views) {
    RegisterOnce();
    Graph graph(sheets, views);
    VekIDrwUpdateObservable_var layout(graph.layout.get());
    for (auto _ : state) {
        graph.leaf->Set(false);
        graph.leaf->Set(true);
        VekRedrawRecorder::Instance().Clear();
    }
    if (layout->IsUpToDate() != true) state.SkipWithError("the layout did not follow its leaf");
    state.counters["per_change"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrwUpdateChange(benchmark::State& state) {
    TimeLeafChanges(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_DrwUpdateBuild(benchmark::State& state) {
    RegisterOnce();
    const int sheets = static_cast<int>(state.range(0));
    const int views = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto* graph = new Graph(sheets, views);
        state.PauseTiming();
        delete graph;
        state.ResumeTiming();
    }
    state.counters["per_build_per_SxV"] = benchmark::Counter(static_cast<double>(state.iterations()) * sheets * views,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 1 x 10,000: one sheet node with 10,000 dependencies.
BENCHMARK(BM_DrwUpdateChange)->Args({10, 10})->Args({100, 100})->Args({1000, 10})->Args({1, 10000});
BENCHMARK(BM_DrwUpdateBuild)
    ->Args({10, 10})
    ->Args({100, 100})
    ->Args({1000, 10})
    ->Args({1, 10000})
    ->Unit(benchmark::kMillisecond);

// One sheet of V views: a single leaf change reaches its view, the sheet and the layout. The sheet hears one
// view's change among V: the time per change should not grow with V.
void BM_DrwUpdateChangeOnAWideSheet(benchmark::State& state) {
    TimeLeafChanges(state, 1, static_cast<int>(state.range(0)));
}

// Every view of one sheet of V views goes out of date, then every one comes back, as a plane move and the update
// after it do: 2 V view changes, each heard by the sheet. The time per view change should not grow with V.
void BM_DrwUpdateEveryViewOfAWideSheet(benchmark::State& state) {
    RegisterOnce();
    const int views = static_cast<int>(state.range(0));
    auto doc = VekDocument::Create("Part");
    auto* container = static_cast<VekIContainer*>(doc->FindContainer(VekDocument::PartContainerType));
    VekOsmSUHandler nodes(NodeType, "", "DrwBench.feat");
    VekOsmSUHandler leafMaker(LeafType, "", "DrwBench.feat");
    auto node = [&](VekISpecObject_var& out) {
        nodes.Instanciate(out, container, "");
        return BenchNode::FromUnknown(out.get());
    };
    VekISpecObject_var layout;
    VekISpecObject_var sheet;
    BenchNode* root = node(layout);
    BenchNode* sheetNode = node(sheet);
    root->initial.emplace_back(sheet.get());
    std::vector<VekISpecObject_var> features;
    std::vector<BenchLeaf*> leaves;
    for (int v = 0; v < views; ++v) {
        VekISpecObject_var view;
        BenchNode* viewNode = node(view);
        sheetNode->initial.emplace_back(view.get());
        VekISpecObject_var leaf;
        leafMaker.Instanciate(leaf, container, "");
        viewNode->initial.emplace_back(leaf.get());
        leaves.push_back(BenchLeaf::FromUnknown(leaf.get()));
        features.push_back(view);
        features.push_back(leaf);
    }
    VekIDrwUpdateObservable_var top(layout.get());
    top->IsUpToDate();
    for (auto _ : state) {
        for (BenchLeaf* leaf : leaves) leaf->Set(false);
        for (BenchLeaf* leaf : leaves) leaf->Set(true);
        VekRedrawRecorder::Instance().Clear();
    }
    if (top->IsUpToDate() != true) state.SkipWithError("the layout did not follow its leaves");
    state.counters["per_view_change"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()) * views,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    features.clear();
    top = nullptr;
    sheet = nullptr;
    layout = nullptr;
    doc->Close();
}

// A real layout: one sheet of V views of type 2 on one plane of a part, made by the library's own toolboxes.
struct OneSheetLayout {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekISpecObject_var plane;
    VekIDrawing_var layout;
    VekISpecObject_var sheet;

    OneSheetLayout() {
        if (FAILED(VekPartStandIn::CreatePart("Part1", doc, part)) ||
            FAILED(VekPartStandIn::AddPlane(part.get(), VekMathPlane(), "Datum", plane)))
            std::abort();
        VekBaseUnknown* raw = nullptr;
        if (FAILED(VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing, &raw))) std::abort();
        layout = VekIDrawing_var::Adopt(static_cast<VekIDrawing*>(raw));
        sheet = layout->GetSheetList()[1];
    }
    void PlaceViews(int views) {
        for (int v = 0; v < views; ++v) {
            void* out = nullptr;
            if (FAILED(
                    VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet.get(), 2, 0.0, 0.0, IID_VekISketch, &out)))
                std::abort();
            VekISketch_var sketch = VekISketch_var::Adopt(static_cast<VekISketch*>(out));
            (void)sketch->AttachToPlane(plane.get());
        }
    }
    void MovePlane(double z) {
        VekMathPlane moved;
        const double origin[3] = {0.0, 0.0, z};
        const double first[3] = {1.0, 0.0, 0.0};
        const double second[3] = {0.0, 1.0, 0.0};
        (void)moved.Set(origin, first, second);
        (void)VekIMfPlane_var(plane)->SetPlane(moved);
    }
    ~OneSheetLayout() {
        sheet = nullptr;
        layout = nullptr;
        plane = nullptr;
        part = nullptr;
        doc->Close();
        VekRedrawRecorder::Instance().Clear();
        VekDraftingRecorder::Instance().Clear();
        VekAssertionLog::Instance().Clear();
    }
};

// Placing V views on one sheet (creation, naming, the sheet's dependency), per view.
void BM_LayoutPlaceViewsOnOneSheet(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* layout = new OneSheetLayout;
        state.ResumeTiming();
        layout->PlaceViews(views);
        state.PauseTiming();
        delete layout;
        state.ResumeTiming();
    }
    state.counters["per_view"] = benchmark::Counter(static_cast<double>(state.iterations()) * views,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Moving the plane of V views and updating the layout, per view: every view goes out of date and comes back.
void BM_LayoutPlaneMoveAndUpdateOnOneSheet(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    OneSheetLayout layout;
    layout.PlaceViews(views);
    VekISpecObject_var root(layout.layout);
    (void)root->Update(nullptr);
    VekIDrwUpdateObservable_var node(root.get());
    layout.MovePlane(-1.0);
    if (node->IsUpToDate()) state.SkipWithError("the plane move left the layout up to date");
    (void)root->Update(nullptr);
    if (!node->IsUpToDate()) state.SkipWithError("the update left the layout out of date");
    double z = 0.0;
    for (auto _ : state) {
        layout.MovePlane(z += 1.0);
        (void)root->Update(nullptr);
        state.PauseTiming();
        VekRedrawRecorder::Instance().Clear();
        VekDraftingRecorder::Instance().Clear();
        VekAssertionLog::Instance().Clear();
        state.ResumeTiming();
    }
    if (!VekIDrwUpdateObservable_var(root.get())->IsUpToDate()) state.SkipWithError("the layout stayed out of date");
    state.counters["per_view"] = benchmark::Counter(static_cast<double>(state.iterations()) * views,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Adding S sheets to a layout (each with its two fixed views), per sheet: a new sheet finds its drawing for its
// format before it is appended.
void BM_LayoutAddSheets(benchmark::State& state) {
    const int sheets = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* layout = new OneSheetLayout;
        state.ResumeTiming();
        for (int s = 1; s < sheets; ++s) {
            VekBaseUnknown* raw = nullptr;
            if (FAILED(VekSheetMoxCreationToolbox::CreateSheetMox(layout->layout.get(), "A4", IID_VekISheet, &raw)))
                std::abort();
            raw->Release();
        }
        state.PauseTiming();
        delete layout;
        state.ResumeTiming();
    }
    state.counters["per_sheet"] = benchmark::Counter(static_cast<double>(state.iterations()) * sheets,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The update of an up-to-date layout of S sheets, per sheet.
void BM_LayoutUpdateUpToDate(benchmark::State& state) {
    const int sheets = static_cast<int>(state.range(0));
    OneSheetLayout layout;
    for (int s = 1; s < sheets; ++s) {
        VekBaseUnknown* raw = nullptr;
        if (FAILED(VekSheetMoxCreationToolbox::CreateSheetMox(layout.layout.get(), "A4", IID_VekISheet, &raw)))
            std::abort();
        raw->Release();
    }
    VekISpecObject_var root(layout.layout);
    (void)root->Update(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(root->Update(nullptr));
    state.counters["per_sheet"] = benchmark::Counter(static_cast<double>(state.iterations()) * sheets,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_DrwUpdateChangeOnAWideSheet)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_DrwUpdateEveryViewOfAWideSheet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutPlaceViewsOnOneSheet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LayoutAddSheets)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LayoutUpdateUpToDate)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_LayoutPlaneMoveAndUpdateOnOneSheet)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
