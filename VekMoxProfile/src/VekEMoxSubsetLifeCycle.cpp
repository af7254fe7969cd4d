#include "VekEMoxSubsetLifeCycle.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetLifeCycle, 4, VekSpecLifeCycleObjectExt::MetaObject(), "SubsetMox")
