// A persistent B-rep feature ("BRepFeature"): it links the face it stands for ("BRep", an input, so that it goes out
// of date with the face) and keeps how it was made ("BRepMode": 1 by contracts, 2 by flags; "BRepOptions": the
// contracts' values, or the flags). Faces make them (VekIMmiFeaturize, VekIFeaturize: VekFaceFeaturizeExt).
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIMfBRep.h"

class VekBRepFeatureExt : public VekImplements<VekExtension, VekIMfBRep> {
    VEK_DECLARE_CLASS(VekBRepFeatureExt)
public:
    HRESULT GetOriginFeature(VekISpecObject_var& feature) override;
    HRESULT ListGeometries(VekISpecObject* context, VekListValVekBaseUnknown_var& geometries) override;

    static constexpr const char* BRepAttr = "BRep";
    static constexpr const char* ModeAttr = "BRepMode";
    static constexpr const char* OptionsAttr = "BRepOptions";
    enum Mode : int { ByContracts = 1, ByFlags = 2 };

    // A new B-rep feature of the face in the face's container, without father; null on failure (nothing left).
    static VekISpecObject_var Make(VekBaseUnknown* face, int mode, const VekListOfInt& options);

protected:
    VekBRepFeatureExt() = default;
    ~VekBRepFeatureExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    VekBaseUnknown_var Face();
};
