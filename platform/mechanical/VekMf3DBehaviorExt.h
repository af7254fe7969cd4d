// The 3D behaviour (VekIMf3DBehavior) of the objects the layout object factory makes ("ProfileMox", "PlaneMox",
// "AxisMox"): active from their creation; the flag lives in the extension, not in the document.
//   SetActive(object, active)   what IsActive answers from then on; E_INVALIDARG for an object without this behaviour
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekIMf3DBehavior.h"

inline constexpr VekIID CLSID_VekMf3DBehaviorExt = VekIID::Parse("{FE261D18-89B0-4C89-AD86-B97C1A3FAA00}");

class VekMf3DBehaviorExt : public VekImplements<VekExtension, VekIMf3DBehavior> {
    VEK_DECLARE_CLASS(VekMf3DBehaviorExt)
    VEK_DECLARE_FROM_UNKNOWN(VekMf3DBehaviorExt)
public:
    int IsASolid() override;
    int IsADatum() override;
    int IsActive() override { return active_ ? 1 : 0; }

    static HRESULT SetActive(VekBaseUnknown* object, bool active);

protected:
    VekMf3DBehaviorExt() = default;
    ~VekMf3DBehaviorExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    bool active_ = true;
};
