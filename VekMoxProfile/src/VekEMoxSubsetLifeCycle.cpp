#include "VekEMoxSubsetLifeCycle.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetLifeCycle, VekMetaClass::KindStatelessExtension,
                        VekSpecLifeCycleObjectExt::MetaObject(), VekTypeName::SubsetMox)
