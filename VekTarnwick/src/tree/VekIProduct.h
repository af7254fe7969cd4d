// Host interface of an assembly product, and the host's root-product test. Declared here until the platform
// offers its product area.
//   VekPrdIsItARootProduct(product)   true for a product that no other product holds (its feature has no father)
#pragma once
#include "VekExport.h"
#include "VekLayoutInterface.h"

inline constexpr VekIID IID_VekIProduct = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C07}");

class VEK_EXPORT VekIProduct : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIProduct)
};
VEK_DECLARE_HANDLE(VekIProduct);

VEK_EXPORT bool VekPrdIsItARootProduct(VekIProduct* product);
