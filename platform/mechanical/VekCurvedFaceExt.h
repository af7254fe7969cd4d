// A curved face of a body ("CurvedFace", a cylinder patch: "CurvedAxis" origin and direction, "CurvedRadius"): an
// element of the body's boundary (VekIBRepAccess) whose surface is no plane, so it answers no VekPlane.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIBRepAccess.h"

class VekCurvedFaceExt : public VekImplements<VekExtension, VekIBRepAccess> {
    VEK_DECLARE_CLASS(VekCurvedFaceExt)
public:
    HRESULT GetFeature(VekISpecObject_var& feature) override;
    bool IsSameElement(VekIBRepAccess* other) override;

protected:
    VekCurvedFaceExt() = default;
    ~VekCurvedFaceExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
