// The application plug of a layout view's sketch: the drafting plug (observers of new 2D elements) plus an
// observable of element isolations, so that observers learn which elements of the view were isolated.
#pragma once
#include "VekClass.h"
#include "VekDbiObservable.h"
#include "VekEViewSketchAppPlugAdapter.h"
#include "VekExport.h"
#include "VekIViewElemIsolateObservable.h"

class VEK_TESTED_INTERNAL VekEMoxViewSketchAppPlug
    : public VekImplements<VekEViewSketchAppPlugAdapter, VekIViewElemIsolateObservable> {
    VEK_DECLARE_CLASS(VekEMoxViewSketchAppPlug)
public:
    VekEMoxViewSketchAppPlug() = default;

    // Tells every isolation observer: 0, or 0x8000FFFF (logged, nobody told) for a null context.
    HRESULT AfterIsolation(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) override;

    // VekIViewElemIsolateObservable: observers must answer VekIViewElemIsolateObserver, else 0x8000FFFF.
    HRESULT AddIsolateObserver(VekBaseUnknown* observer) override;
    HRESULT RemoveIsolateObserver(VekBaseUnknown* observer) override;

    int GetIsolateObserversCount() const { return isolateObservers_.GetListenersCount(); }

protected:
    ~VekEMoxViewSketchAppPlug() override = default;

private:
    VekDbiObservable isolateObservers_;
};
