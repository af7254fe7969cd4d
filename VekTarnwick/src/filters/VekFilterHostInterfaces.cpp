// Identity of the filter interface of views until the filter subsystem brings its own.
#include "VekClass.h"
#include "VekIMoxViewVisuFilter.h"

VEK_DEFINE_INTERFACE(VekIMoxViewVisuFilter, "VekMoxInterfaces")
