#include "VekELayoutMoxDrwFactory.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutMoxDrwFactory, 2, VekIDrwFactory::MetaObject(), "LayoutMox")

namespace {

HRESULT Refuse(const char* message) {
    VEK_ASSERT_MSG(message);
    return E_NOTIMPL;
}

}  // namespace

HRESULT VekELayoutMoxDrwFactory::CreateDrwDressUp(const VekIID&, void**) {
    return Refuse("Not Implemented");
}

HRESULT VekELayoutMoxDrwFactory::CreateSheet(const VekIID&, void**) {
    return Refuse("VekIDrwFactory::CreateSheet on layoutmox Not Implemented");
}

HRESULT VekELayoutMoxDrwFactory::CreateViewName(const VekIID&, void**) {
    return Refuse("Not Implemented");
}
