// Interface of an assembly product ("ASMPRODUCT" feature), and the host's root-product test.
//   GetPartNumber()             the product's name
//   GetFatherProduct(out)       S_OK with the product that holds this one; S_FALSE and null for a root
//   AddProduct(name, out)       a new child product aggregated under this one (recorded); E_INVALIDARG (logged) for
//                               a null out pointer; E_FAIL when the child cannot be made
//   ListChildren(out)           appends the direct child products, in the order they were added
//   VekPrdIsItARootProduct(p)   true for a live product that no other product holds; false for null
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIProduct = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C07}");

class VekIProduct;
VEK_DECLARE_HANDLE(VekIProduct);

class VekIProduct : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIProduct)
public:
    virtual VekUnicodeString GetPartNumber() = 0;
    virtual HRESULT GetFatherProduct(VekIProduct_var& father) = 0;
    virtual HRESULT AddProduct(const VekUnicodeString& name, VekIProduct** child) = 0;
    virtual HRESULT ListChildren(VekListValVekBaseUnknown_var& children) = 0;
};

bool VekPrdIsItARootProduct(VekIProduct* product);
