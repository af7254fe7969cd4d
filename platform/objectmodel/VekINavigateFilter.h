// Host interface of a navigation filter of the feature tree: Evaluate(node) tells whether the tree shows the
// node.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekINavigateFilter = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C06}");

class VekINavigateFilter : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekINavigateFilter)
public:
    virtual bool Evaluate(VekBaseUnknown* node) = 0;
};
VEK_DECLARE_HANDLE(VekINavigateFilter);
