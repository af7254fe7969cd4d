// Interface of the dress-up of a drafting view: the feature that keeps the view's dressing (its lock and its
// comment). Answering it is what makes a feature a dress-up; it has no operation of its own.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwDressUp = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C01}");

class VekIDrwDressUp : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwDressUp)
};
VEK_DECLARE_HANDLE(VekIDrwDressUp);
