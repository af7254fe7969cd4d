// The planar support of a sketch ("SketchSupport", aggregated by its sketch): an element of its sketch
// (VekISketchElement) whose plane (VekPlane) is the plane of the feature it stands on ("Support").
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISketchElement.h"
#include "VekPlane.h"

class VekSketchSupportExt : public VekImplements<VekExtension, VekISketchElement, VekPlane> {
    VEK_DECLARE_CLASS(VekSketchSupportExt)
public:
    // VekISketchElement: the sketch is the support's father.
    HRESULT GetSketch(const VekIID& iid, void** sketch) override;
    // VekPlane: E_FAIL when the support stands on nothing that gives a plane.
    HRESULT GetMathPlane(VekMathPlane& plane) override;

protected:
    VekSketchSupportExt() = default;
    ~VekSketchSupportExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
