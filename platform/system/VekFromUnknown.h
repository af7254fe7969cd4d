// Own-class type tests without dynamic_cast. A class answers its own class identifier CLSID_<Cls> in
// CastToInterface; FromUnknown finds it behind any interface of its object by asking the object for an interface
// the class answers, then that answer for the class identifier. The pointer is the object's extension: it lives as
// long as the object the caller holds.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

// In the class body; CLSID_<Cls> is declared before the class.
#define VEK_DECLARE_FROM_UNKNOWN(Cls)                  \
public:                                                \
    static Cls* FromUnknown(VekBaseUnknown* object);   \
    void* CastToInterface(const VekIID& iid) override; \
                                                       \
private:

// In the class's source: Base is the class Cls derives from (VekImplements for a class built on it), Itf an
// interface Cls answers on its object. FromUnknown is null when the object's answer for Itf is not a Cls.
#define VEK_DEFINE_FROM_UNKNOWN(Cls, Base, Itf)                                            \
    Cls* Cls::FromUnknown(VekBaseUnknown* object) {                                        \
        VekVar<Itf> answer(object);                                                        \
        return answer ? static_cast<Cls*>(answer->CastToInterface(CLSID_##Cls)) : nullptr; \
    }                                                                                      \
    void* Cls::CastToInterface(const VekIID& iid) {                                        \
        if (iid == CLSID_##Cls) return this;                                               \
        return Base::CastToInterface(iid);                                                 \
    }
