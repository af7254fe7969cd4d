#include "VekELayoutMoxDrwFactory.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutMoxDrwFactory, VekMetaClass::KindDataExtension, VekIDrwFactory::MetaObject(),
                        VekTypeName::LayoutMox)

HRESULT VekELayoutMoxDrwFactory::CreateDrwDressUp(const VekIID&, void**) {
    return VekNotImplemented();
}

HRESULT VekELayoutMoxDrwFactory::CreateSheet(const VekIID&, void**) {
    VEK_ASSERT_MSG("VekIDrwFactory::CreateSheet on layoutmox Not Implemented");
    return E_NOTIMPL;
}

HRESULT VekELayoutMoxDrwFactory::CreateViewName(const VekIID&, void**) {
    return VekNotImplemented();
}
