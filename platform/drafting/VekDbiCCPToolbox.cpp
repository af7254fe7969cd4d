/*
 * Asks the container's clipboard adapter for its native format; an object without that adapter
 * gives null.
 */
#include "VekDbiCCPToolbox.h"

#include "ImplementationCCP_Adapter.h"
#include "VekAssert.h"

const VekFormat* VekDbiCCPToolbox::GetContainerNativeFormat(VekBaseUnknown* container) {
    ImplementationCCP_Adapter* ccp = ImplementationCCP_Adapter::FromUnknown(container);
    VEK_ENSURE_HANDLE(ccp, nullptr);
    return ccp->GetNativeFormat();
}
