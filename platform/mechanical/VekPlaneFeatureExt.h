// A plane feature of the part ("Plane"): a wireframe plane (VekIQuibPlane) whose geometry (VekPlane) and stored
// plane (VekIMfPlane) are the nine values of "PlaneData", read back exactly as written; its result geometry
// (VekIGeometricalElement) is itself.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIGeometricalElement.h"
#include "VekIMfPlane.h"
#include "VekIQuibPlane.h"
#include "VekPlane.h"

class VekPlaneFeatureExt
    : public VekImplements<VekExtension, VekPlane, VekIMfPlane, VekIQuibPlane, VekIGeometricalElement> {
    VEK_DECLARE_CLASS(VekPlaneFeatureExt)
public:
    // VekPlane
    HRESULT GetMathPlane(VekMathPlane& plane) override { return GetPlane(plane); }
    // VekIMfPlane
    HRESULT GetPlane(VekMathPlane& plane) override;
    HRESULT SetPlane(const VekMathPlane& plane) override;
    // VekIGeometricalElement
    HRESULT GetBodyResult(VekBaseUnknown_var& body) override {
        body = GetOwner();
        return S_OK;
    }

    static constexpr const char* PlaneAttr = "PlaneData";

protected:
    VekPlaneFeatureExt() = default;
    ~VekPlaneFeatureExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
