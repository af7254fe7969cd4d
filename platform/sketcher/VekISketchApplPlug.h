// Interface of the application plug of a sketch: the sketcher calls it at fixed points of the sketch's life.
// The context is the sketch the notice is about; the lists hold the 2D elements concerned.
// The stand-in's sketcher calls AfterCreation (elements created) and AfterIsolation (elements isolated); the other
// points are not reached on this platform.
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISketchApplPlug = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B03}");

class VekISketchApplPlug : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISketchApplPlug)
public:
    virtual HRESULT UsedCB(VekBaseUnknown* context, int& used) = 0;
    virtual HRESULT AfterIsolation(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) = 0;
    virtual HRESULT AfterCreation(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) = 0;
    virtual HRESULT BeforeDeletion(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) = 0;
    virtual HRESULT AfterDeletion(VekBaseUnknown* context, const VekListValVekBaseUnknown_var& elements) = 0;
    virtual HRESULT AfterExportData(VekBaseUnknown* context) = 0;
    virtual HRESULT BeforeUndoRedo(VekBaseUnknown* context) = 0;
    virtual HRESULT AfterUndoRedo(VekBaseUnknown* context) = 0;
    virtual HRESULT AfterEvaluation(VekBaseUnknown* context) = 0;
    virtual HRESULT AfterCloseEdition(VekBaseUnknown* context) = 0;
    virtual HRESULT BeforeGeomVisualization(VekBaseUnknown* context) = 0;
    virtual HRESULT GetDecorationRep(VekBaseUnknown* context, VekBaseUnknown_var& rep) = 0;
    virtual HRESULT Duplication(VekBaseUnknown* context, VekBaseUnknown* copy) = 0;
    virtual HRESULT BeforeOpenEdition(VekBaseUnknown* context) = 0;
    virtual HRESULT InitializeOpenConfiguration(VekBaseUnknown* context) = 0;
};
VEK_DECLARE_HANDLE(VekISketchApplPlug);
