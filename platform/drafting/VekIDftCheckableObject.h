// Host interface through which drafting checks an element of the feature tree.
//   Check()       marks the element checked
//   Uncheck()     marks it unchecked
//   IsChecked()   whether it is checked
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftCheckableObject = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F5F}");

class VekIDftCheckableObject : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftCheckableObject)
public:
    virtual void Check() = 0;
    virtual void Uncheck() = 0;
    virtual bool IsChecked() = 0;
};
VEK_DECLARE_HANDLE(VekIDftCheckableObject);
