// The host's view-name owner of a view ("View"): the view-name feature the view aggregates.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIViewNameOwner.h"

class VekViewNameOwnerExt : public VekImplements<VekExtension, VekIViewNameOwner> {
    VEK_DECLARE_CLASS(VekViewNameOwnerExt)
public:
    VekBaseUnknown_var GetViewName() override;
    VekBaseUnknown_var GetNameParm() override;

protected:
    VekViewNameOwnerExt() = default;
    ~VekViewNameOwnerExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
