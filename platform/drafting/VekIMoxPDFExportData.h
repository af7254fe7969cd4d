// Host interface of an object copied by a layout data export: ExportData(associations, mediator) lets the copy
// fix itself up once the export has copied it (associations: each source object with its copy).
#pragma once
#include "VekBaseUnknown.h"
#include "VekBaseUnknown_Associations.h"
#include "VekIMoxPDFMediator.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxPDFExportData = VekIID::Parse("{FEB543BA-1A1B-4290-97DC-EA1A26E91F43}");

class VekIMoxPDFExportData : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxPDFExportData)
public:
    virtual HRESULT ExportData(VekBaseUnknown_Associations& associations, const VekIMoxPDFMediator_var& mediator) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxPDFExportData);
