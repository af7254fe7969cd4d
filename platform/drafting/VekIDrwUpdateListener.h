// Interface of a node of the drawing-update graph seen from the nodes it depends on.
//   OnDrwUpdateEvent(source, status)   a dependency's known status changed
//   AddUpdateDependencies(list)        makes this node depend on each object of the list
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwUpdateListener = VekIID::Parse("{7E4D2A30-5B61-4C82-9F13-2A6B8C0D1E02}");

class VekIDrwUpdateListener : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwUpdateListener)
public:
    virtual void OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) = 0;
    virtual HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var& dependencies) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwUpdateListener);
