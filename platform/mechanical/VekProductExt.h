// An assembly product ("ASMPRODUCT"): VekIProduct. Child products are aggregated by the product's "VekChildren";
// a root product is one without father.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIProduct.h"

class VekProductExt : public VekImplements<VekExtension, VekIProduct> {
    VEK_DECLARE_CLASS(VekProductExt)
public:
    VekUnicodeString GetPartNumber() override;
    HRESULT GetFatherProduct(VekIProduct_var& father) override;
    HRESULT AddProduct(const VekUnicodeString& name, VekIProduct** child) override;
    HRESULT ListChildren(VekListValVekBaseUnknown_var& children) override;

protected:
    VekProductExt() = default;
    ~VekProductExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
