// Host interface of the relation that positions a view's make-up relative to another view.
//   GetViews(out positioned, out reference)   the two views the relation ties (null when not bound)
//   Detach()                                  unties the relation: its make-up loses its view link, alignment and
//                                             link modes; the relation stays until its owner deletes it
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwRelation = VekIID::Parse("{3D9B6E02-7C41-4A85-B1F3-5E2A8D0C4B61}");

class VekIDrwRelation : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwRelation)
public:
    virtual HRESULT GetViews(VekBaseUnknown_var& positioned, VekBaseUnknown_var& reference) = 0;
    virtual HRESULT Detach() = 0;
};
VEK_DECLARE_HANDLE(VekIDrwRelation);
