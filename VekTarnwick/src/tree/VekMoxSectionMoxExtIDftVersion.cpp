/*
 * Registers a stateless version extension for the section type and names the attribute in which
 * its version is kept.
 */
#include "VekMoxSectionMoxExtIDftVersion.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekMoxSectionMoxExtIDftVersion, VekMetaClass::KindStatelessExtension,
                        VekDbiVersionAdapter::MetaObject(), VekTypeName::SectionMox)

VekString VekMoxSectionMoxExtIDftVersion::GetVersionSpecAttr() { return VekString(VekAttrName::Version); }
