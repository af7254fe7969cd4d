// Isolation of a use-edge (an imported geometry set of a sketch) from the 3D geometry it follows: the set and its
// imported elements are isolated through the sketch that holds them (VekISketch::Isolate). The elements given are
// not looked at: a use-edge isolates itself.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIIsolate.h"

class VekUseEdgeIsolateExt : public VekImplements<VekExtension, VekIIsolate> {
    VEK_DECLARE_CLASS(VekUseEdgeIsolateExt)
public:
    // The sketch's answer; no sketch: "The use-edge is in no sketch", E_FAIL.
    HRESULT Isolate(const VekListValVekBaseUnknown_var& elements) override;

protected:
    VekUseEdgeIsolateExt() = default;
    ~VekUseEdgeIsolateExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
