// Makes a face of a body ("Face", "CurvedFace") a persistent B-rep feature (VekBRepFeatureExt), under two contracts
// (VekIMmiFeaturize) or by flags (VekIFeaturize).
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIFeaturize.h"
#include "VekIMmiFeaturize.h"

class VekFaceFeaturizeExt : public VekImplements<VekExtension, VekIMmiFeaturize, VekIFeaturize> {
    VEK_DECLARE_CLASS(VekFaceFeaturizeExt)
public:
    HRESULT Featurize(VekIMmiBRepFtrContract* classic, VekIMmiContractDynamic* dynamic, VekIMfBRep_var& brep) override;
    HRESULT Featurize(int flags, VekIMfBRep_var& brep) override;

    static constexpr int DynamicOptionCount = 11;
    static constexpr int ClassicOptionCount = 2;

protected:
    VekFaceFeaturizeExt() = default;
    ~VekFaceFeaturizeExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
