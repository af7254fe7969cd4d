// Interface of objects that can be removed from their document: remove(context) deletes the object.
// On a feature the removal is undoable and runs the removal hooks of its father first; on a container it
// removes every member, then the container itself.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_LifeCycleObject = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A03}");

class LifeCycleObject : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(LifeCycleObject)
public:
    virtual void remove(int context) = 0;
};
VEK_DECLARE_HANDLE(LifeCycleObject);
