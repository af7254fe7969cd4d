// The host's detail objects as nodes of the drawing-update graph: always up to date, so nothing that depends on
// one is ever made out of date by it.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDrwUpdateObservable.h"

class VEK_TESTED_INTERNAL VekEDrwDetailDrwUpdateObservable
    : public VekImplements<VekExtension, VekIDrwUpdateObservable> {
    VEK_DECLARE_CLASS(VekEDrwDetailDrwUpdateObservable)
public:
    VekEDrwDetailDrwUpdateObservable() = default;

    bool IsUpToDate() override { return true; }
    // A node whose status never changes has nobody to tell: listeners are not kept.
    HRESULT AddUpdateImpact(VekIDrwUpdateListener*) override { return S_OK; }
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener*) override { return S_OK; }
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener*) override { return S_OK; }
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener*) override { return S_OK; }

protected:
    ~VekEDrwDetailDrwUpdateObservable() override = default;
};
