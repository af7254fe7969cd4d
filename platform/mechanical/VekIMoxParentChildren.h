// Host interface of a 3D feature tied to the layout: the planes and axes the layout object factory makes on a
// subset of a view. A feature answers it only while the tie holds.
//   GetParent(out)   the layout object the feature is made on (its subset), with a reference
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxParentChildren = VekIID::Parse("{ADA788A4-DE43-4E89-B49A-BE3FB8B87F17}");

class VekIMoxParentChildren : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxParentChildren)
public:
    virtual HRESULT GetParent(VekBaseUnknown** parent) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxParentChildren);
