// The host's redraw node of a drafting view (late type "View" and its derived types): the family owners attached to
// it, held weakly with their owner interface, and the elements they list.
#pragma once
#include <vector>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftVirtualNodeManager.h"
#include "VekWeakRef.h"

class VekDftVirtualNodeManagerExt : public VekImplements<VekExtension, VekIDftVirtualNodeManager> {
    VEK_DECLARE_CLASS(VekDftVirtualNodeManagerExt)
public:
    HRESULT AttachOwner(VekBaseUnknown* owner, const VekIID& iid) override;
    HRESULT DetachOwner(VekBaseUnknown* owner, const VekIID& iid) override;
    HRESULT ListOwners(VekListValVekBaseUnknown_var& owners) override;
    HRESULT ListVirtualChildren(VekListValVekBaseUnknown_var& children) override;

protected:
    VekDftVirtualNodeManagerExt() = default;
    ~VekDftVirtualNodeManagerExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    struct Attached {
        VekBaseUnknown_WR owner;
        VekIID iid;
    };
    int Find(VekBaseUnknown* owner, const VekIID& iid) const;
    std::vector<Attached> attached_;
};
