/*
 * Defines the IID of the interface that classifies objects for import.
 */
#include "VekIMoxImportInput.h"

const VekIID IID_VekIMoxImportInput = VekIID::Parse("{8D90E5A8-4671-4661-B819-09C1C7B1C1CA}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxImportInput, VekTarnwickFramework)
