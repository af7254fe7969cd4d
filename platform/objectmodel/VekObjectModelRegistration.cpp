// The object model's default implementations, one dictionary row per (class, interface): the clipboard protocol of
// every container, on the root container type; container extensions on derived types come first in a query.
#include "ImplementationCCP_Adapter.h"
#include "VekDictionary.h"
#include "VekRegistrationRow.h"

namespace {

bool Register() {
    (void)VekDeclareLateType("VekContainer");
    VekDictionary::Instance().AddRows({VEK_ROW_DIRECT(ImplementationCCP_Adapter, VekICutAndPastable)});
    return true;
}

const bool registered = Register();

}  // namespace

bool VekObjectModelRegistered() { return registered; }
