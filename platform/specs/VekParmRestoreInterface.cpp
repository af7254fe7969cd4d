// Identity of the restore interface of pasted relations and parameters.
#include "VekClass.h"
#include "VekIParmRestore.h"

VEK_DEFINE_INTERFACE(VekIParmRestore, "VekSpecs")
