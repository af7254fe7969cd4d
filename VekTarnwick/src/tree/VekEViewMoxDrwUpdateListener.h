// The sketch-element listener of a view's drawing-update node: when imported arcs or imported geometry sets are
// created in the view's sketch, the view comes to depend on them at once. It is made and attached by the view node
// and detached when that node goes; a detached listener ignores what it is told.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekIDftSktEltsObserver.h"
#include "VekWeakRef.h"

class VekEViewMoxDrwUpdate;

class VEK_TESTED_INTERNAL VekEViewMoxDrwUpdateListener : public VekImplements<VekBaseObject, VekIDftSktEltsObserver> {
    VEK_DECLARE_CLASS(VekEViewMoxDrwUpdateListener)
public:
    VekEViewMoxDrwUpdateListener() = default;

    // VekIDftSktEltsObserver
    HRESULT OnElementsAdded(const VekListValVekBaseUnknown_var& elements) override;
    HRESULT OnElementsRemoved(const VekListValVekBaseUnknown_var&) override { return S_OK; }

    // Once: takes parent as the node to tell and registers with the view's sketch-element observable.
    HRESULT Attach(VekEViewMoxDrwUpdate* parent);
    // Forgets the parent and leaves the observable it registered with, so nothing tells it any more.
    void Detach();

    VekEViewMoxDrwUpdate* GetParent() const { return parent_; }

protected:
    ~VekEViewMoxDrwUpdateListener() override;

private:
    VekEViewMoxDrwUpdate* parent_ = nullptr;
    VekBaseUnknown_WR observable_;
};
