// Stand-ins for what the datum export subsystem gives the layout, used until that subsystem exists: the export
// mediator (the export add-in on late type "VekSarnPartMigr_Zandor"), which keeps an export status table as the
// add-in keeps it, and the export data of views, derived from the library's view export data adapter.
//   Mediator()                         a new mediator object, without a table
//   SetExportStatus(mediator, object, stored)   stores 1 (done), 2 (given up) or 3 (pending) for the object, or any
//                                      other number to test the mediator's refusal; makes the table when needed
//   DropExportTable(mediator)          the mediator has no table again: every query fails
// GetExportStatus(object, status) sets status 3 first, then stored 1, 2, 3 give 0, 1, 2 and no entry leaves 3,
// each with S_OK; a stored value outside 1 to 3 logs "impossible status" and leaves 3. Without a table or with a
// null object it logs "ON POINTER ", answers E_UNEXPECTED and leaves the status as the caller preset it. The link
// status query keeps no table here and answers the same failure.
// The view export data ("ViewMox", VekIMoxPDFExportData) runs the view step of its base and records, by view name,
// every view whose own step ran (ExportedViews).
#pragma once
#include <string>
#include <vector>

#include "VekIMoxPDFMediator.h"

namespace export_standin {

// Registers the stand-ins, once per process.
void Register();
VekIMoxPDFMediator_var Mediator();
HRESULT SetExportStatus(VekIMoxPDFMediator* mediator, VekBaseUnknown* object, int stored);
HRESULT DropExportTable(VekIMoxPDFMediator* mediator);
// Views whose own export step ran, in order; cleared by the caller.
std::vector<std::string>& ExportedViews();

}  // namespace export_standin
