// The process-wide manager that draws reference-line grids; implemented outside the library and set from outside.
#pragma once
#include "VekIDibBansenOwnerPriv.h"
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIDibGridManager;

class VEK_EXPORT VekIDibGridManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibGridManager)
public:
    // The library never looks at what these answer.
    virtual HRESULT OwnerSupportSet(const VekIDibBansenOwnerPriv_var& owner) = 0;
    // The library never calls this one; it is the grid manager's own.
    virtual HRESULT OwnerRemoved(const VekIDibBansenOwnerPriv_var& owner) = 0;
    virtual HRESULT UpdateBansen(const VekIDibBansenOwnerPriv_var& owner) = 0;
    // kind: the host's position modification kind (0, 1 or 2 in use).
    virtual HRESULT MoveBansen(const VekIDibBansenOwnerPriv_var& owner, int kind) = 0;
    virtual HRESULT Refresh() = 0;
};

VEK_DECLARE_HANDLE(VekIDibGridManager);
