// Meta-class declaration of implementation classes: the meta-class is built on first use and cached.
#pragma once
#include "VekMetaClass.h"

#define VEK_DECLARE_CLASS(Cls)                                                       \
public:                                                                              \
    static const VekMetaClass* MetaObject();                                         \
    const VekMetaClass* GetMetaObject() const override { return Cls::MetaObject(); } \
                                                                                     \
private:

// kind: a VekMetaClass::ClassKind of a class (KindFreeStanding to KindStatelessExtension); base meta-class
// expression, late type ("VekNull" for a free-standing class), framework name.
#define VEK_DEFINE_CLASS(Cls, kind, baseMeta, lateType, fwName)                                            \
    const VekMetaClass* Cls::MetaObject() {                                                                \
        static const VekMetaClass* cache = nullptr;                                                        \
        return fct_RetrieveMetaObject(cache, #Cls, (kind), (baseMeta), (lateType), (fwName), sizeof(Cls)); \
    }

// Out-of-line identity of an interface declared with VEK_DECLARE_INTERFACE.
#define VEK_DEFINE_INTERFACE(Name, fwName)                                   \
    const VekIID& Name::ClassId() { return IID_##Name; }                     \
    const char* Name::ClassName() { return #Name; }                          \
    const VekMetaClass* Name::MetaObject() {                                 \
        static const VekMetaClass* cache = nullptr;                          \
        return VekRetrieveInterfaceMeta(cache, IID_##Name, #Name, (fwName)); \
    }
