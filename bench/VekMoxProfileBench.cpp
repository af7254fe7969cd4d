// Cost of evaluating every subset of a view's subset manager: N subsets of two lines each in one view of type 1,
// evaluated again with the results they already hold (the manager's build after an unrelated change). Each subset
// costs the same whatever N is: the counter is the time per subset, which should stay within a factor 2 between
// N = 100 and N = 1000.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "VekDocument.h"
#include "VekI2DElementFactory.h"
#include "VekIDescendants.h"
#include "VekIDrawing.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekISheet.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMoxSubsetManagerToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A part with its layout, one view of type 1 on the first sheet, and a manager of N subsets made as the view's
// profile factory makes them, each evaluated once.
struct Subsets {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekIMoxSubsetManagerAccess_var manager;

    explicit Subsets(int count) {
        Check(SUCCEEDED(VekPartStandIn::CreatePart("Bench", doc, part)));
        VekIDrawing_var drawing;
        Check(SUCCEEDED(VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing,
                                                             VekOut<VekBaseUnknown>(drawing))));
        VekISpecObject_var sheet(drawing->GetSheetList()[1]);
        VekISpecObject_var view;
        Check(SUCCEEDED(VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet.get(), 1, 0.0, 0.0, IID_VekISpecObject,
                                                                          VekOut(view))));
        VekI2DElementFactory_var elements(view);
        VekIDescendants_var children(view);
        VekListValVekBaseUnknown_var subsets;
        for (int i = 0; i < count; ++i) {
            VekISpecObject_var a, b, subset;
            Check(SUCCEEDED(elements->CreateLine(i, 0.0, i + 0.5, 0.0, VekOut<VekISpecObject>(a))));
            Check(SUCCEEDED(elements->CreateLine(i + 0.5, 0.0, i + 0.5, 1.0, VekOut<VekISpecObject>(b))));
            Check(SUCCEEDED(
                VekOsmSUHandler(DfSubsetMox, "", VekCatalogName::Pellwise).Instanciate(subset, view.get(), "")));
            Check(SUCCEEDED(children->Append(subset.get())));
            VekListValVekBaseUnknown_var inputs;
            inputs.Append(VekBaseUnknown_var(a.get()));
            inputs.Append(VekBaseUnknown_var(b.get()));
            VekIMoxProfileGeoms_var geoms(subset);
            Check(SUCCEEDED(geoms->SetInputGeoms(inputs, 1)));
            VekIMoxProfileSetProperties_var flags(subset);
            for (auto set : {&VekIMoxProfileSetProperties::SetCheckG2, &VekIMoxProfileSetProperties::SetCheckConnexity,
                             &VekIMoxProfileSetProperties::SetInverted, &VekIMoxProfileSetProperties::SetCheckManifold,
                             &VekIMoxProfileSetProperties::SetCheckNoIntersection,
                             &VekIMoxProfileSetProperties::SetCheckG0, &VekIMoxProfileSetProperties::SetCheckG1})
                Check(SUCCEEDED(((*flags).*set)(false)));
            Check(SUCCEEDED(geoms->SetEvaluationMode(1)));
            subsets.Append(VekBaseUnknown_var(subset.get()));
        }
        VekISpecObject_var made;
        Check(SUCCEEDED(
            VekOsmSUHandler(DfSubsetManagerMox, "", VekCatalogName::Pellwise).Instanciate(made, view.get(), "")));
        Check(SUCCEEDED(children->Append(made.get())));
        Check(SUCCEEDED(VekSpecAttrByName::SetLink(view.get(), "SketchOutputManager", made.get())));
        manager = made;
        Check(SUCCEEDED(manager->SetSubsetList(subsets, 1)));
        Check(VekMoxSubsetManagerToolbox::EvaluateAllSubsets(manager.get(), 0) == S_OK);
    }
    ~Subsets() {
        manager = nullptr;
        part = nullptr;
        doc->Close();
    }
};

void BM_EvaluateAllSubsets(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Subsets subsets(count);
    for (auto _ : state) {
        if (VekMoxSubsetManagerToolbox::EvaluateAllSubsets(subsets.manager.get(), 1) != S_OK) {
            state.SkipWithError("an evaluation failed");
            break;
        }
    }
    state.counters["per_subset"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_EvaluateAllSubsets)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
