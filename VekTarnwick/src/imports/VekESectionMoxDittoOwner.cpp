/*
 * Registers the ditto owner of a section and supplies the interface ID that selects dittos in its
 * sub-views.
 */
#include "VekESectionMoxDittoOwner.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionMoxDittoOwner, VekMetaClass::KindTiedExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::SectionMox)

const VekIID& VekESectionMoxDittoOwner::GetOwnerIID() { return IID_VekIDittoOwner; }
