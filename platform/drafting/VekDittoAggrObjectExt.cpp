/*
 * A stateless specialization of the aggregated-object adapter that supplies only the owner
 * interface.
 */
#include "VekDittoAggrObjectExt.h"

#include "VekIDittoOwner.h"

VEK_DEFINE_CLASS(VekDittoAggrObjectExt, VekMetaClass::KindStatelessExtension, VekEDftAggrObjectAdapter::MetaObject(),
                 "Ditto2D", "VekDrafting")

const VekIID& VekDittoAggrObjectExt::GetOwnerIID() { return IID_VekIDittoOwner; }
