// A body of the part ("Body"): VekIBasicTool over its planar faces.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIBasicTool.h"

class VekBodyExt : public VekImplements<VekExtension, VekIBasicTool> {
    VEK_DECLARE_CLASS(VekBodyExt)
public:
    HRESULT ListFaces(VekListValVekISpecObject_var& faces) override;

protected:
    VekBodyExt() = default;
    ~VekBodyExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
