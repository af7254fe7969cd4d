// Interface of an observer of a view's plane: told, with the view, after the view's sketch axis changed.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIViewPlaneObserver = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C05}");

class VekIViewPlaneObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewPlaneObserver)
public:
    virtual void OnViewPlaneChanged(VekBaseUnknown* view) = 0;
};
VEK_DECLARE_HANDLE(VekIViewPlaneObserver);
