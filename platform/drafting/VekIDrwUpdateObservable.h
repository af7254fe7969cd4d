// Interface of a node of the drawing-update graph: its status, the nodes that depend on it (impacts) and the
// applicative listeners told of its status changes.
//   IsUpToDate()                          the node's status, from its cache or computed
//   AddUpdateImpact(listener)             a node that depends on this one
//   RemoveUpdateImpact(listener)
//   AddApplicativeUpdateListener(listener)    a listener told of status changes (asks for redraws)
//   RemoveApplicativeUpdateListener(listener)
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

class VekIDrwUpdateListener;
class VekIDrwAppUpdateListener;

inline constexpr VekIID IID_VekIDrwUpdateObservable = VekIID::Parse("{7E4D2A30-5B61-4C82-9F13-2A6B8C0D1E01}");

class VekIDrwUpdateObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwUpdateObservable)
public:
    virtual bool IsUpToDate() = 0;
    virtual HRESULT AddUpdateImpact(VekIDrwUpdateListener* listener) = 0;
    virtual HRESULT RemoveUpdateImpact(VekIDrwUpdateListener* listener) = 0;
    virtual HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) = 0;
    virtual HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwUpdateObservable);
