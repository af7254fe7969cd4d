// Identity of the library's own interfaces: identifier, meta-class built on first use, handle.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekHostTypes.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr const char* VekTarnwickFramework = "Tarnwick";

// ClassId and ClassName read the meta-class, so that whichever is asked first builds it and enters it in the
// dictionary under the identifier; this holds before any load-time registration has run.
#define VEK_DEFINE_LAYOUT_INTERFACE(Itf, fwName)                           \
    const VekMetaClass* Itf::MetaObject() {                                \
        static const VekMetaClass* cache = nullptr;                        \
        return VekRetrieveInterfaceMeta(cache, IID_##Itf, #Itf, (fwName)); \
    }                                                                      \
    const VekIID& Itf::ClassId() { return MetaObject()->Iid(); }           \
    const char* Itf::ClassName() { return MetaObject()->Name().c_str(); }
