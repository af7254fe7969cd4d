/*
 * Defines VekZandorExt as a stateless extension of the LayoutMox type.
 */
#include "VekZandorExt.h"

#include "VekSharedNames.h"

VEK_DEFINE_CLASS(VekZandorExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), VekTypeName::LayoutMox,
                 "VekDrafting")
