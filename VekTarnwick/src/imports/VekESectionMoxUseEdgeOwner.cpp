/*
 * Registers the use-edge owner of a section and supplies the interface ID that its listing works
 * with.
 */
#include "VekESectionMoxUseEdgeOwner.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionMoxUseEdgeOwner, VekMetaClass::KindTiedExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::SectionMox)

const VekIID& VekESectionMoxUseEdgeOwner::GetOwnerIID() { return IID_VekIUseEdgeOwner; }
