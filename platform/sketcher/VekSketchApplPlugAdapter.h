// The sketcher's application plug adapter (VekISketchApplPlug): the base of plugs. Its operations are hooks in the
// interface's order. The sketcher stand-in reaches AfterCreation and AfterIsolation, which answer S_OK and do
// nothing here; the other points are never reached on this platform and
// answer E_NOTIMPL with "Not Implemented" logged, so that an unexpected call shows.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISketchApplPlug.h"

class VekSketchApplPlugAdapter : public VekImplements<VekExtension, VekISketchApplPlug> {
    VEK_DECLARE_CLASS(VekSketchApplPlugAdapter)
public:
    HRESULT UsedCB(VekBaseUnknown* context, int& used) override;
    HRESULT AfterIsolation(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) override;
    HRESULT AfterCreation(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) override;
    HRESULT BeforeDeletion(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) override;
    HRESULT AfterDeletion(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) override;
    HRESULT AfterExportData(VekBaseUnknown* context) override;
    HRESULT BeforeUndoRedo(VekBaseUnknown* context) override;
    HRESULT AfterUndoRedo(VekBaseUnknown* context) override;
    HRESULT AfterEvaluation(VekBaseUnknown* context) override;
    HRESULT AfterCloseEdition(VekBaseUnknown* context) override;
    HRESULT BeforeGeomVisualization(VekBaseUnknown* context) override;
    HRESULT GetDecorationRep(VekBaseUnknown* context, VekBaseUnknown_var& rep) override;
    HRESULT Duplication(VekBaseUnknown* context, VekBaseUnknown* copy) override;
    HRESULT BeforeOpenEdition(VekBaseUnknown* context) override;
    HRESULT InitializeOpenConfiguration(VekBaseUnknown* context) override;

protected:
    VekSketchApplPlugAdapter() = default;
    ~VekSketchApplPlugAdapter() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
