// The layout object factory of a part (VekIZandorObjectFactory on its part container "VekPrtCont"). It makes the
// layout's profiles, planes and axes from catalog "Pellwise.feat", each pointing at the subset it is made on:
//   CreateProfile   a "ProfileMox" in the subset's container, a child of the subset's view (its father), with the
//                   support, when given, as its profile plane
//   CreatePlane / CreateAxis   a "PlaneMox" / "AxisMox" in the part container, a child of the part's 3D reference
//                   feature
// The subset must be a live "SubsetMox" of the part's document (else E_INVALIDARG, logged). A step that fails
// deletes what the call made and answers its failure (logged); the out pointer stays null.
//   SetRefusing(partContainer, refusing)   while set, the factory makes nothing and answers E_FAIL (logged
//                                          "The layout object factory refused"): for tests of the callers' failures
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekISpecObject.h"
#include "VekIZandorObjectFactory.h"

inline constexpr VekIID CLSID_VekZandorObjectFactoryExt = VekIID::Parse("{30226C8C-B59B-4A9E-941F-D8B5B1A06E2C}");

class VekZandorObjectFactoryExt : public VekImplements<VekExtension, VekIZandorObjectFactory> {
    VEK_DECLARE_CLASS(VekZandorObjectFactoryExt)
    VEK_DECLARE_FROM_UNKNOWN(VekZandorObjectFactoryExt)
public:
    HRESULT CreateProfile(VekBaseUnknown* subset, VekBaseUnknown* support, VekBaseUnknown** profile) override;
    HRESULT CreatePlane(VekBaseUnknown* subset, VekBaseUnknown** plane) override;
    HRESULT CreateAxis(VekBaseUnknown* subset, VekBaseUnknown** axis) override;

    static HRESULT SetRefusing(VekBaseUnknown* partContainer, bool refusing);

protected:
    VekZandorObjectFactoryExt() = default;
    ~VekZandorObjectFactoryExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    // The checks every creation starts with; the subset as a feature on success.
    HRESULT CheckSubset(VekBaseUnknown* subset, VekBaseUnknown** out, VekISpecObject_var& subsetFeature);
    // A plane or an axis under the part's 3D reference feature.
    HRESULT CreateReferenceObject(const char* startUp, const char* subsetAttribute, VekBaseUnknown* subset,
                                  VekBaseUnknown** out);

    bool refusing_ = false;
};
