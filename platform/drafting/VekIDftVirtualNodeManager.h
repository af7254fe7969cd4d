// Host interface of a node of the feature tree's redraw graph: the node under which the elements of family
// owners are shown. An owner is attached with the identifier of its owner interface.
//   AttachOwner(owner, iid)   S_OK when attached, S_FALSE when it already was
//   DetachOwner(owner, iid)   S_OK when detached, S_FALSE when it was not attached
//   ListOwners(out)           the attached owners that still exist, in the order attached
//   ListVirtualChildren(out)  the elements the attached owners list, owner by owner
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftVirtualNodeManager = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F5D}");

class VekIDftVirtualNodeManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftVirtualNodeManager)
public:
    virtual HRESULT AttachOwner(VekBaseUnknown* owner, const VekIID& iid) = 0;
    virtual HRESULT DetachOwner(VekBaseUnknown* owner, const VekIID& iid) = 0;
    virtual HRESULT ListOwners(VekListValVekBaseUnknown_var& owners) = 0;
    virtual HRESULT ListVirtualChildren(VekListValVekBaseUnknown_var& children) = 0;
};
VEK_DECLARE_HANDLE(VekIDftVirtualNodeManager);
