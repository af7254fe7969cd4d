// The export step of a use-edge (the seven use-edge types), once the datum export has copied it: a use-edge whose
// sketch the export has not exported yet waits (S_FALSE, asked again in the next pass); one whose sketch is done, or
// is not carried by the export (a sub-view's), no longer follows its 3D geometry: it isolates itself and is done
// (S_OK). A sketch the export gave up, a use-edge without sketch or that cannot isolate itself answers E_FAIL.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekMoxPDFExportDataAdapter.h"

class VEK_TESTED_INTERNAL VekEUseEdgesMoxPDFExportData : public VekMoxPDFExportDataAdapter {
    VEK_DECLARE_CLASS(VekEUseEdgesMoxPDFExportData)
public:
    HRESULT ExportObjectData(VekBaseUnknown_Associations& associations,
                             const VekIMoxPDFMediator_var& mediator) override;

protected:
    VekEUseEdgesMoxPDFExportData() = default;
    ~VekEUseEdgesMoxPDFExportData() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
