// Interface of a feature as the feature modeler sees it. The platform answers it on every feature with
// VekSpecObjectExt; library extensions on derived late types override it.
//   Update(context)        brings the feature up to date: its out-of-date inputs first, then Build, then the
//                          up-to-date flag and the update events; update errors are thrown (VekMfErrUpdate)
//   IsUpToDate(context)    the feature's own up-to-date flag
//   SetUpToDate(flag)      sets the flag (recorded in the current transaction); never propagates by itself
//   Build()                the feature's own computation, run by Update; the default does nothing
//   Remove(context)        deletes the feature (as LifeCycleObject::remove)
//   GetFather()            the feature that aggregates this one, null for a root
//   GetFeatContainer()     the container that holds the feature
//   GetType()              the late type name; IsAKindOfType(name) walks the super types
//   GetName()/SetName()    the instance name given at instantiation
//   GetDisplayName()       the name shown to the user: the alias when there is one, else the name or type
//   GetTimeStamp()         grows on every change of the feature
//   ListPointing(name, out) features whose attributes reference this one, filtered by interface name ("" = all)
#pragma once
#include <cstdint>

#include "VekBaseUnknown.h"
#include "VekIContainer.h"
#include "VekList.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISpecObject = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B01}");

class VekISpecObject;
VEK_DECLARE_HANDLE(VekISpecObject);
using VekListValVekISpecObject_var = VekListVal<VekISpecObject_var>;

class VekISpecObject : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISpecObject)
public:
    virtual HRESULT Update(VekISpecObject_var context = nullptr) = 0;
    virtual bool IsUpToDate(VekISpecObject_var context = nullptr) = 0;
    virtual void SetUpToDate(bool upToDate) = 0;
    virtual HRESULT Build() = 0;
    virtual void Remove(int context = 0) = 0;
    virtual VekISpecObject_var GetFather() = 0;
    virtual VekIContainer_var GetFeatContainer() = 0;
    virtual VekString GetType() = 0;
    virtual bool IsAKindOfType(const char* lateType) = 0;
    virtual VekUnicodeString GetName() = 0;
    virtual HRESULT SetName(const VekUnicodeString& name) = 0;
    virtual VekUnicodeString GetDisplayName() = 0;
    virtual int GetTimeStamp() = 0;
    virtual HRESULT ListPointing(const char* interfaceName, VekListValVekISpecObject_var& out) = 0;
};
