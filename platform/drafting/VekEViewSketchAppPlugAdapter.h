// The drafting plug of a view's sketch (registered on "View" for VekISketchApplPlug and VekIDftSktEltsObservable):
// keeps the sketch-elements observers, with a reference each, in the order added, and tells them from the
// sketcher's notices: AfterCreation tells OnElementsAdded (an empty list tells nobody), over a snapshot of the
// observers, going on after a failing one (the first failure is answered). An observer that no
// longer answers VekIDftSktEltsObserver is logged and skipped. Library plugs derive from it.
#pragma once
#include <vector>

#include "VekClass.h"
#include "VekIDftSktEltsObservable.h"
#include "VekSketchApplPlugAdapter.h"

class VekEViewSketchAppPlugAdapter : public VekImplements<VekSketchApplPlugAdapter, VekIDftSktEltsObservable> {
    VEK_DECLARE_CLASS(VekEViewSketchAppPlugAdapter)
public:
    HRESULT AfterCreation(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) override;

    // VekIDftSktEltsObservable
    HRESULT AddSktEltsObserver(VekBaseUnknown* observer) override;
    HRESULT RemoveSktEltsObserver(VekBaseUnknown* observer) override;

    int GetSktEltsObserversCount() const { return static_cast<int>(observers_.size()); }

protected:
    VekEViewSketchAppPlugAdapter() = default;
    ~VekEViewSketchAppPlugAdapter() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    std::vector<VekBaseUnknown_var> observers_;
};
