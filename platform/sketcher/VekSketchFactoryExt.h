// The sketch factory of the layout container ("VekMoxCont"): VekISketchFactory. A sketch is made in three
// features, all recorded in the current transaction: the sketch of the type code's start-up, its planar support
// ("SketchSupport", aggregated by "SketchPlanarSupport", following the 3D support given through "Support") and its
// solve manager ("SketchSolveManager", a child of the sketch, also written to "SolveManager" when the sketch's type
// has it). With a 3D support whose "PlaneData" holds a plane, the sketch's axis is that plane.
//   type codes: 2 "ViewMox" of "Pellwise.feat", 3 "SectionSubViewMox" of "Korrun.feat", 6 "ProfileView" of
//   "Stavel.feat"; a start-up the catalog lacks answers E_FAIL (logged) and makes nothing.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISketchFactory.h"

class VekSketchFactoryExt : public VekImplements<VekExtension, VekISketchFactory> {
    VEK_DECLARE_CLASS(VekSketchFactoryExt)
public:
    HRESULT CreateSketch(int typeCode, VekBaseUnknown* support, VekISpecObject** sketch,
                         VekBaseUnknown** planarSupport) override;

    // The same making, from a start-up of a catalog, in any container (tests, other factories).
    static HRESULT MakeSketch(VekBaseUnknown* container, const char* catalog, const char* startUp,
                              VekBaseUnknown* support, VekISpecObject** sketch, VekBaseUnknown** planarSupport);

protected:
    VekSketchFactoryExt() = default;
    ~VekSketchFactoryExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
