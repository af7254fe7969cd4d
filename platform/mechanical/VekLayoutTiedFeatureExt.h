// The tie of a layout plane or axis ("PlaneMox", "AxisMox") to the layout ("LayoutTied", true from creation). While
// it holds, the feature answers VekIMoxParentChildren, whose parent is the subset it is made on ("PlaneSubset",
// "AxisSubset"; E_FAIL once the subset is gone: the tie outlives it, so that the layout's removal finds the
// features it must isolate). Isolating it (VekIIsolate, whatever the elements given) cuts the tie: the subset link
// is unset and the flag cleared, recorded like any write, and the feature stays in the part, under its father, as
// plain 3D geometry that follows nothing of the layout. Isolating an untied feature answers S_FALSE.
//   SetRefusing(object, refusing)   while set, Isolate changes nothing and answers E_FAIL (logged "The feature
//                                   refused to be isolated"): for tests of the callers; kept with the extension
//   IsTied(object)                  the precondition of VekIMoxParentChildren
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekIIsolate.h"
#include "VekIMoxParentChildren.h"

inline constexpr VekIID CLSID_VekLayoutTiedFeatureExt = VekIID::Parse("{627DF4E0-23BE-44BD-A31F-5ADC11AF7416}");

class VekLayoutTiedFeatureExt : public VekImplements<VekExtension, VekIIsolate, VekIMoxParentChildren> {
    VEK_DECLARE_CLASS(VekLayoutTiedFeatureExt)
    VEK_DECLARE_FROM_UNKNOWN(VekLayoutTiedFeatureExt)
public:
    HRESULT Isolate(const VekListValVekBaseUnknown_var& elements) override;
    HRESULT GetParent(VekBaseUnknown** parent) override;

    static HRESULT SetRefusing(VekBaseUnknown* object, bool refusing);
    static bool IsTied(VekBaseUnknown* object);

protected:
    VekLayoutTiedFeatureExt() = default;
    ~VekLayoutTiedFeatureExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    bool refusing_ = false;
};
