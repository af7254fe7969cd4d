// Costs of the feature modeler: a cached-key read against a hash-map find, and write+commit and undo in a small
// and a large document (they must not grow with the document, nor with an earlier large transaction).
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "VekContainer.h"
#include "VekDocument.h"
#include "VekISpecAttrAccess.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrKey.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"

namespace {

const char* const BenchCatalog =
    "type BenchNode\n  attr Value integer\n  attr Next feature reference input\n"
    "startup BenchNode BenchNode\n";

struct BenchDoc {
    VekVar<VekDocument> doc;
    std::vector<VekISpecObject_var> features;
};

// A document of n features, each pointing at the previous one as an input.
BenchDoc MakeDoc(int n) {
    (void)VekSpecCatalog::LoadText("VekBench.feat", BenchCatalog);
    BenchDoc b;
    b.doc = VekDocument::Create("Part");
    auto* container = static_cast<VekIContainer*>(b.doc->FindContainer("VekPrtCont"));
    VekOsmSUHandler handler("BenchNode", "", "VekBench.feat");
    VekISpecAttrKey* next = VekSpecAttrKey::Intern("Next");
    for (int i = 0; i < n; ++i) {
        VekISpecObject_var f;
        (void)handler.Instanciate(f, container, "");
        if (!b.features.empty() && i % 2 == 0)
            (void)VekISpecAttrAccess_var(f.get())->SetSpecObject(next, b.features.back().get());
        b.features.push_back(f);
    }
    return b;
}

void BM_HashMapFind(benchmark::State& state) {
    std::unordered_map<int, int> map;
    for (int i = 0; i < 64; ++i) map[i * 7] = i;
    int key = 21;
    for (auto _ : state) {
        auto it = map.find(key);
        benchmark::DoNotOptimize(it->second);
    }
}
BENCHMARK(BM_HashMapFind);

void BM_ReadIntegerCachedKey(benchmark::State& state) {
    BenchDoc b = MakeDoc(10);
    VekISpecAttrAccess_var access(b.features[5].get());
    VekISpecAttrKey* key = VekSpecAttrKey::Intern("Value");
    (void)access->SetInteger(key, 3);
    int v = 0;
    for (auto _ : state) {
        (void)access->GetInteger(key, v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ReadIntegerCachedKey);

void BM_WriteAndCommit(benchmark::State& state) {
    BenchDoc b = MakeDoc(static_cast<int>(state.range(0)));
    VekISpecAttrAccess_var access(b.features[b.features.size() / 2].get());
    VekISpecAttrKey* key = VekSpecAttrKey::Intern("Value");
    int v = 0;
    for (auto _ : state) {
        (void)VekSpecObjServices::OpenTransaction(b.doc.get());
        (void)access->SetInteger(key, ++v);
        (void)VekSpecObjServices::CommitTransaction(b.doc.get());
    }
}
BENCHMARK(BM_WriteAndCommit)->Arg(1000)->Arg(100000);

// A small write and commit after one transaction of N writes: the earlier transaction must leave no cost behind.
void BM_CommitAfterALargeTransaction(benchmark::State& state) {
    BenchDoc b = MakeDoc(100000);
    VekISpecAttrKey* key = VekSpecAttrKey::Intern("Value");
    (void)VekSpecObjServices::OpenTransaction(b.doc.get());
    for (int i = 0; i < state.range(0); ++i) (void)VekISpecAttrAccess_var(b.features[i].get())->SetInteger(key, i);
    (void)VekSpecObjServices::CommitTransaction(b.doc.get());
    VekISpecAttrAccess_var access(b.features.back().get());
    int v = 0;
    for (auto _ : state) {
        (void)VekSpecObjServices::OpenTransaction(b.doc.get());
        (void)access->SetInteger(key, ++v);
        (void)VekSpecObjServices::CommitTransaction(b.doc.get());
    }
}
BENCHMARK(BM_CommitAfterALargeTransaction)->Arg(0)->Arg(100000);

// One undo and one redo of a one-write step per iteration: pausing the timer around the redo would cost far more
// than the undo it isolates.
void BM_UndoAndRedoOneChange(benchmark::State& state) {
    BenchDoc b = MakeDoc(static_cast<int>(state.range(0)));
    VekISpecAttrAccess_var access(b.features[b.features.size() / 2].get());
    VekISpecAttrKey* key = VekSpecAttrKey::Intern("Value");
    (void)VekSpecObjServices::OpenTransaction(b.doc.get());
    (void)access->SetInteger(key, 1);
    (void)VekSpecObjServices::CommitTransaction(b.doc.get());
    for (auto _ : state) {
        (void)VekSpecObjServices::Undo(b.doc.get());
        (void)VekSpecObjServices::Redo(b.doc.get());
    }
    int v = 0;
    if (access->GetInteger(key, v) != S_OK || v != 1) state.SkipWithError("the change did not come back");
}
BENCHMARK(BM_UndoAndRedoOneChange)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
