#include "VekSketchApplPlugAdapter.h"

#include "VekAssert.h"

VEK_DEFINE_CLASS(VekSketchApplPlugAdapter, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekNull",
                 "VekSketcher")

HRESULT VekSketchApplPlugAdapter::UsedCB(VekBaseUnknown*, int&) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterIsolation(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) { return S_OK; }
HRESULT VekSketchApplPlugAdapter::AfterCreation(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) { return S_OK; }
HRESULT VekSketchApplPlugAdapter::BeforeDeletion(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) {
    return VekNotImplemented();
}
HRESULT VekSketchApplPlugAdapter::AfterDeletion(VekBaseUnknown*, const VekListValVekBaseUnknown_var&) {
    return VekNotImplemented();
}
HRESULT VekSketchApplPlugAdapter::AfterExportData(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::BeforeUndoRedo(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterUndoRedo(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterEvaluation(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::AfterCloseEdition(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::BeforeGeomVisualization(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::GetDecorationRep(VekBaseUnknown*, VekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::Duplication(VekBaseUnknown*, VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::BeforeOpenEdition(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSketchApplPlugAdapter::InitializeOpenConfiguration(VekBaseUnknown*) { return VekNotImplemented(); }
