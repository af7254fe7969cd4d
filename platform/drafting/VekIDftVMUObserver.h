// Interface of an observer of a view make-up: told, with the make-up and what changed, after each change.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftVMUObserver = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C0A}");

// What changed in a make-up.
enum class VekVMUChange : int { Scale = 1, Angle = 2, Position = 3, Frame = 4, Link = 5, AxisData = 6, View = 7 };

class VekIDftVMUObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftVMUObserver)
public:
    virtual void OnMakeUpModified(VekBaseUnknown* makeUp, VekVMUChange change) = 0;
};
VEK_DECLARE_HANDLE(VekIDftVMUObserver);
