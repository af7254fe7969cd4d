// Cost of the drawing-update graph of one layout with S sheets of V views, each view depending on one leaf:
// a change of the last leaf reaches its view, its sheet and the layout, each of which re-asks its direct
// dependencies from their caches, so one change should cost in proportion to S + V; building and wiring the graph
// should cost in proportion to S x V. The counters give the time per change divided by (S + V) and the time of a
// build divided by S x V; each should stay within a factor 2 across the sizes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "VekClass.h"
#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekECompDrwUpdateAdapter.h"
#include "VekECompMoxDrwAppUpdateListener.h"
#include "VekFromUnknown.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekISpecObject.h"
#include "VekOsmSUHandler.h"
#include "VekRedrawRecorder.h"
#include "VekSpecCatalog.h"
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

void BM_DrwUpdateChange(benchmark::State& state) {
    RegisterOnce();
    const int sheets = static_cast<int>(state.range(0));
    const int views = static_cast<int>(state.range(1));
    Graph graph(sheets, views);
    VekIDrwUpdateObservable_var layout(graph.layout.get());
    for (auto _ : state) {
        graph.leaf->Set(false);
        graph.leaf->Set(true);
        VekRedrawRecorder::Instance().Clear();
    }
    if (layout->IsUpToDate() != true) state.SkipWithError("the layout did not follow its leaf");
    // Two changes per iteration.
    state.counters["per_change_per_S+V"] = benchmark::Counter(
        2.0 * static_cast<double>(state.iterations()) * (sheets + views),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    state.counters["per_build_per_SxV"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * sheets * views,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_DrwUpdateChange)->Args({10, 10})->Args({100, 100})->Args({1000, 10});
BENCHMARK(BM_DrwUpdateBuild)->Args({10, 10})->Args({100, 100})->Args({1000, 10})->Unit(benchmark::kMillisecond);

// One sheet of V views: a single leaf change reaches its view, the sheet and the layout. The sheet hears one
// view's change among V: the time per change should not grow with V.
void BM_DrwUpdateChangeOnAWideSheet(benchmark::State& state) {
    RegisterOnce();
    const int views = static_cast<int>(state.range(0));
    Graph graph(1, views);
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

BENCHMARK(BM_DrwUpdateChangeOnAWideSheet)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_DrwUpdateEveryViewOfAWideSheet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
