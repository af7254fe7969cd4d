// Cost of the component model's hot paths against a hash-map find and a virtual call; a counting global
// operator new shows whether a cached query allocates.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekVar.h"

namespace {
// Times interface queries, a dictionary lookup, a handle copy and two yardsticks. The replaced
// global operator new adds to this counter, and Query compares its value before and after the
// loop. The queries run on a BenchObject that reports the type built by DeepType, while BenchExt
// supplies the interfaces from the base of that type. DeepType has to run before any lookup, which
// NewObject ensures for the benchmarks that use an object.
std::atomic<long> allocations{0};
}

// Out of line, so the compiler does not pair the inlined free with operator new.
__attribute__((noinline)) void* operator new(std::size_t size) {
    // Relaxed order is enough, because the counter only has to be exact and guards no other data.
    // The default operator new[] calls this function, so array allocations are counted as well.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a request for 0 bytes
    // becomes 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms of delete must be replaced along with new, since the memory comes from malloc and has
// to go back through free.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

inline constexpr VekIID IID_VekIBenchDirect = VekIID::Parse("{B0000000-0000-0000-0000-000000000001}");
inline constexpr VekIID IID_VekIBenchLinked = VekIID::Parse("{B0000000-0000-0000-0000-000000000002}");
inline constexpr VekIID IID_VekIBenchMissing = VekIID::Parse("{B0000000-0000-0000-0000-000000000003}");

class VekIBenchDirect : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIBenchDirect)
public:
    virtual int Get() = 0;
};
class VekIBenchLinked : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIBenchLinked)
public:
    virtual int Get() = 0;
};
// BenchExt does not implement this interface and no dictionary entry names it, so a query for it
// takes the path of a miss.
class VekIBenchMissing : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIBenchMissing)
};
VEK_DEFINE_INTERFACE(VekIBenchDirect, "VekBench")
VEK_DEFINE_INTERFACE(VekIBenchLinked, "VekBench")
VEK_DEFINE_INTERFACE(VekIBenchMissing, "VekBench")
VEK_DECLARE_HANDLE(VekIBenchDirect);

// The lookup type is given at run time, so this one C++ class can stand for a type declared late.
// The pointer is not owned and must outlive the object.
class BenchObject : public VekBaseObject {
public:
    explicit BenchObject(const VekMetaClass* type) : type_(type) {}
    const VekMetaClass* GetLookupType() const override { return type_; }

private:
    const VekMetaClass* type_;
};

class BenchExt : public VekImplements<VekExtension, VekIBenchDirect, VekIBenchLinked> {
    VEK_DECLARE_CLASS(BenchExt)
public:
    // One body overrides Get of both interfaces, so the direct and the linked query reach the same
    // code and differ only in how they are bound.
    int Get() override { return 1; }
};
VEK_DEFINE_CLASS(BenchExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "BenchBase", "VekBench")

namespace {

// Three levels: the entries sit on the base, queries come from the most derived type.
const VekMetaClass* DeepType() {
    // The initialiser of a local static runs once, so the types and entries are registered a
    // single time however many benchmarks call this.
    static const VekMetaClass* deep = [] {
        const VekMetaClass* base = VekDeclareLateType("BenchBase");
        const VekMetaClass* mid = VekDeclareLateType("BenchMid", base);
        const VekMetaClass* type = VekDeclareLateType("BenchDeep", mid);
        // Static, so that the entry outlives the lambda and is still there for later queries. It
        // names BenchBase through BenchExt, two levels above the type returned.
        static VekFillDictionary direct(BenchExt::MetaObject(), VekIBenchDirect::MetaObject(),
                                        &VekCreateExtension<BenchExt>, nullptr, 1);
        static VekFillDictionary linked(BenchExt::MetaObject(), VekIBenchLinked::MetaObject(),
                                        &VekCreateExtension<BenchExt>, nullptr, 1, VekBinding::TieLinked);
        VekIBenchMissing::MetaObject();
        return type;
    }();
    return deep;
}

VekBaseUnknown_var NewObject() { return VekBaseUnknown_var::Adopt(new BenchObject(DeepType())); }

void Query(benchmark::State& state, const VekIID& iid) {
    VekBaseUnknown_var obj = NewObject();
    void* out = nullptr;
    // This first query is a warm-up: any work done only once happens before the count is read. A
    // successful query hands out a reference, which is released here.
    if (SUCCEEDED(obj->QueryInterface(iid, &out)) && out) static_cast<VekBaseUnknown*>(out)->Release();
    const long before = allocations.load();
    for (auto _ : state) {
        void* itf = nullptr;
        const HRESULT r = obj->QueryInterface(iid, &itf);
        benchmark::DoNotOptimize(r);
        // The release is part of the timed work on a hit; on a miss the pointer stays null and
        // there is nothing to release.
        if (itf) static_cast<VekBaseUnknown*>(itf)->Release();
    }
    // The difference is divided by the iterations: 2000 allocations in 1000 passes show as 2, and
    // 0 means that the loop did not allocate.
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_QueryCachedDirect(benchmark::State& state) { Query(state, IID_VekIBenchDirect); }
void BM_QueryCachedLinked(benchmark::State& state) { Query(state, IID_VekIBenchLinked); }
void BM_QueryMiss(benchmark::State& state) { Query(state, IID_VekIBenchMissing); }

void BM_DictionaryCandidatesDeep(benchmark::State& state) {
    const VekMetaClass* type = DeepType();
    auto& dictionary = VekDictionary::Instance();
    // Asks the dictionary directly, without an object; passing the size on keeps the compiler from
    // dropping the call.
    for (auto _ : state) benchmark::DoNotOptimize(dictionary.Candidates(type, IID_VekIBenchDirect).size());
}

void BM_HandleCopy(benchmark::State& state) {
    VekBaseUnknown_var obj = NewObject();
    // The conversion to the interface is done once, outside the loop, which then times only making
    // and destroying a handle of the same type.
    VekIBenchDirect_var handle = obj;
    for (auto _ : state) {
        VekIBenchDirect_var copy = handle;
        benchmark::DoNotOptimize(copy.get());
    }
}

void BM_HashMapFind(benchmark::State& state) {
    std::unordered_map<VekIID, int, VekIIDHash> map;
    for (std::uint64_t i = 0; i < 64; ++i) map.emplace(VekIID{i * 0x9E37u, i}, static_cast<int>(i));
    // Built like the map's entry for i = 17, so the search is a hit among 64 entries.
    const VekIID key{17 * 0x9E37u, 17};
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(key));
        benchmark::ClobberMemory();
    }
}

// A call through the interface's table that really happens: the compiler may neither hoist the pointer nor guess
// the one implementation it sees and skip the call behind a comparison (GCC does both at -O2).
#if defined(__GNUC__) && !defined(__clang__)
#define VEK_NO_GUESSED_TARGET __attribute__((optimize("no-devirtualize-speculatively")))
#else
#define VEK_NO_GUESSED_TARGET
#endif
VEK_NO_GUESSED_TARGET void BM_VirtualCall(benchmark::State& state) {
    VekBaseUnknown_var obj = NewObject();
    VekIBenchDirect_var handle = obj;
    // A raw pointer keeps the handle's own work out of the loop; it stays valid because the handle
    // lives until the function ends.
    VekIBenchDirect* itf = handle.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(itf);
        int got = itf->Get();
        benchmark::DoNotOptimize(got);
    }
}

}  // namespace

// A pass is a single operation in all seven, so the reported times can be compared directly.
BENCHMARK(BM_QueryCachedDirect);
BENCHMARK(BM_QueryCachedLinked);
BENCHMARK(BM_QueryMiss);
BENCHMARK(BM_DictionaryCandidatesDeep);
BENCHMARK(BM_HandleCopy);
BENCHMARK(BM_HashMapFind);
BENCHMARK(BM_VirtualCall);
BENCHMARK_MAIN();
