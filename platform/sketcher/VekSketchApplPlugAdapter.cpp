#include "VekSketchApplPlugAdapter.h"

#include "VekAssert.h"

VEK_DEFINE_CLASS(VekSketchApplPlugAdapter, 2, VekExtension::MetaObject(), "VekNull", "VekSketcher")

HRESULT VekSketchApplPlugAdapter::NotImplemented() {
    VEK_ASSERT_MSG("Not Implemented");
    return E_NOTIMPL;
}

HRESULT VekSketchApplPlugAdapter::UsedCB(VekBaseUnknown*, int&) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterIsolation(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) { return S_OK; }
HRESULT VekSketchApplPlugAdapter::AfterCreation(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) { return S_OK; }
HRESULT VekSketchApplPlugAdapter::BeforeDeletion(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) {
    return NotImplemented();
}
HRESULT VekSketchApplPlugAdapter::AfterDeletion(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) {
    return NotImplemented();
}
HRESULT VekSketchApplPlugAdapter::AfterExportData(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::BeforeUndoRedo(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterUndoRedo(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterEvaluation(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterCloseEdition(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::BeforeGeomVisualization(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::GetDecorationRep(VekBaseUnknown*, VekBaseUnknown_var&) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::Duplication(VekBaseUnknown*, VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::BeforeOpenEdition(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekSketchApplPlugAdapter::InitializeOpenConfiguration(VekBaseUnknown*) { return NotImplemented(); }
