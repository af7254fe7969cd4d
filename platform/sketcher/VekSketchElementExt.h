// The sketch element side of the sketcher's 2D elements, imported geometry sets, dittos and fix-togethers: the
// sketch that holds one is the nearest father that is a sketch.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISketchElement.h"

class VekSketchElementExt : public VekImplements<VekExtension, VekISketchElement> {
    VEK_DECLARE_CLASS(VekSketchElementExt)
public:
    // E_FAIL and null when no father is a sketch; E_NOINTERFACE and null when the sketch does not answer iid.
    HRESULT GetSketch(const VekIID& iid, void** sketch) override;

protected:
    VekSketchElementExt() = default;
    ~VekSketchElementExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
