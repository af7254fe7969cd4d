// Synchronization of an import whose source lies in another document.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxExternImportSync;

class VEK_EXPORT VekIMoxExternImportSync : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxExternImportSync)
public:
    // 0 in sync, 1 out of sync, E_ACCESSDENIED when the source cannot be reached.
    virtual HRESULT CheckSync() = 0;
    virtual HRESULT Synchronize() = 0;
};

VEK_DECLARE_HANDLE(VekIMoxExternImportSync);
