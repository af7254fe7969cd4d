// Access to what the objects of the layout object factory are made on. A profile ("ProfileMox") keeps its subset in
// "ProfileSubset" and its profile plane in "ProfilePlane" (VekIMoxProfileAccess); a plane ("PlaneMox") and an axis
// ("AxisMox") keep their subset in "PlaneSubset" / "AxisSubset" and answer the subset's first input as their 2D
// element (VekIMoxPlaneAccess, VekIMoxAxisAccess).
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIMoxAxisAccess.h"
#include "VekIMoxPlaneAccess.h"
#include "VekIMoxProfileAccess.h"

class VekMoxProfileAccessExt : public VekImplements<VekExtension, VekIMoxProfileAccess> {
    VEK_DECLARE_CLASS(VekMoxProfileAccessExt)
public:
    HRESULT GetSubset(VekBaseUnknown** subset) override;
    HRESULT GetProfilePlane(VekBaseUnknown** plane) override;
    HRESULT SetProfilePlane(VekBaseUnknown* plane) override;

protected:
    VekMoxProfileAccessExt() = default;
    ~VekMoxProfileAccessExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};

class VekMoxPlaneAccessExt : public VekImplements<VekExtension, VekIMoxPlaneAccess> {
    VEK_DECLARE_CLASS(VekMoxPlaneAccessExt)
public:
    HRESULT Get2DElement(VekBaseUnknown** element) override;

protected:
    VekMoxPlaneAccessExt() = default;
    ~VekMoxPlaneAccessExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};

class VekMoxAxisAccessExt : public VekImplements<VekExtension, VekIMoxAxisAccess> {
    VEK_DECLARE_CLASS(VekMoxAxisAccessExt)
public:
    HRESULT Get2DElement(VekBaseUnknown** element) override;

protected:
    VekMoxAxisAccessExt() = default;
    ~VekMoxAxisAccessExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
