/*
 * Registers the fix-together owner of a section and supplies the interface ID by which its
 * sub-views are asked.
 */
#include "VekESectionMoxFixTogetherOwner.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionMoxFixTogetherOwner, VekMetaClass::KindTiedExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::SectionMox)

const VekIID& VekESectionMoxFixTogetherOwner::GetOwnerIID() { return IID_VekIFixTogetherOwner; }
