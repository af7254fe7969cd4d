// N views of one sheet associated with one wireframe plane: moving the plane and updating the layout rewrites every
// view's axis from the plane. Each iteration moves the plane (one transaction) and updates the layout (another);
// the cost is reported per view (us_per_view). Linear means: the cost per view at N = 1000 within 2x of N = 100.
#include <benchmark/benchmark.h>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekDraftingRecorder.h"
#include "VekIDrawing.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIMfPlane.h"
#include "VekIMoxView.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekPartStandIn.h"
#include "VekRedrawRecorder.h"
#include "VekSpecObjServices.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace {

// Measures how fast a layout follows a moved plane when many views depend on it. Scene owns the
// document and the handles into it. Build must succeed first, as it makes the plane, the layout
// and the associated views, and ends with one update. The timed loop then alternates Move and
// Update, which share the plane and the drawing. A failed step ends the run with an error instead
// of a figure.
struct Scene {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    VekISpecObject_var plane;
    VekIDrawing_var drawing;

    bool Build(int views) {
        if (FAILED(VekPartStandIn::CreatePart("Part1", doc, part)) || !doc) return false;
        if (FAILED(VekPartStandIn::AddPlane(part.get(), VekMathPlane(), "W", plane)) || !plane) return false;
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "Layout");
        (void)VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing,
                                                   VekOut<VekBaseUnknown>(drawing));
        if (!drawing || drawing->GetSheetList().Size() < 1) return false;
        // The list counts from 1, so the size test above has to pass before this first element is
        // read.
        VekISpecObject_var sheet(drawing->GetSheetList()[1]);
        // Views are laid out in rows of 100, 10 units apart. View 250 gets x = 10 * 50 = 500 and y
        // = 10 * 2 = 20, because i / 100 is an integer division.
        for (int i = 0; i < views; ++i) {
            VekIMoxView_var view;
            (void)VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet.get(), 9, 10.0 * (i % 100), 10.0 * (i / 100),
                                                                    IID_VekIMoxView, VekOut(view));
            if (!view || FAILED(VekMoxViewsAssociationToolbox::AddViewMoxAssociation(view.get(), plane.get())))
                return false;
        }
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        // The first update runs here, outside the timed loop, so the first iteration does not also
        // pay for bringing the new views up to date.
        return Update();
    }
    bool Update() {
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "Update");
        const HRESULT rc = VekISpecObject_var(drawing)->Update();
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        // A success code is not enough: the drawing must also report itself up to date, otherwise
        // the benchmark would time an update that left work behind.
        return SUCCEEDED(rc) && VekIDrwUpdateObservable_var(drawing)->IsUpToDate();
    }
    bool Move(double z) {
        VekMathPlane moved;
        const double origin[3] = {0.0, 0.0, z}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
        (void)moved.Set(origin, first, second);
        (void)VekSpecObjServices::OpenTransaction(doc.get(), "Move W");
        const HRESULT rc = VekIMfPlane_var(plane)->SetPlane(moved);
        (void)VekSpecObjServices::CommitTransaction(doc.get());
        return SUCCEEDED(rc);
    }
    ~Scene() {
        // The body of a destructor runs before the members are destroyed, so the handles are
        // emptied by hand here to let go of the document's objects before Close.
        drawing = nullptr;
        plane = nullptr;
        part = nullptr;
        if (doc) doc->Close();
    }
};

void ForgetOutside() {
    VekAssertionLog::Instance().Clear();
    VekRedrawRecorder::Instance().Clear();
    VekDraftingRecorder::Instance().Clear();
}

void BM_MoveAssociatedPlaneAndUpdate(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    Scene scene;
    if (!scene.Build(views)) {
        state.SkipWithError("no associated layout");
        return;
    }
    double z = 0.0;
    for (auto _ : state) {
        // The height grows by 1 per pass, so no iteration sets the same plane as the one before
        // it.
        z += 1.0;
        if (!scene.Move(z) || !scene.Update()) {
            state.SkipWithError("the layout did not follow the plane");
            break;
        }
        state.PauseTiming();
        ForgetOutside();
        state.ResumeTiming();
    }
    // Seconds per view, as a rate inverted; shown in microseconds by the scale below.
    state.counters["us_per_view"] =
        benchmark::Counter(1e-6 * static_cast<double>(views) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveAssociatedPlaneAndUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
