// Meta-classes of the library's classes: kind, base meta-class, late types (the first, then further ones).
#pragma once
#include <cstddef>
#include <initializer_list>

#include "VekClass.h"
#include "VekExport.h"
#include "VekLayoutInterface.h"

// Builds the meta-class on the first call only: the first late type (none: "VekNull") names the class's own type,
// each further one declares the class an extension of that type as well.
VEK_EXPORT const VekMetaClass* VekRetrieveLayoutClassMeta(const VekMetaClass*& cache, const char* className,
                                                          VekMetaClass::ClassKind kind, const VekMetaClass* base,
                                                          const char* fwName, std::size_t instanceSize,
                                                          std::initializer_list<const char*> lateTypes);

// In the class's source, for a class that carries VEK_DECLARE_CLASS: its VekMetaClass::ClassKind, base meta-class
// expression, late types as strings ("VekNull" or none for a free-standing class).
#define VEK_DEFINE_CLASS_ON(Cls, kind, baseMeta, fwName, ...)                                                     \
    const VekMetaClass* Cls::MetaObject() {                                                                       \
        static const VekMetaClass* cache = nullptr;                                                               \
        return VekRetrieveLayoutClassMeta(cache, #Cls, (kind), (baseMeta), (fwName), sizeof(Cls), {__VA_ARGS__}); \
    }
#define VEK_DEFINE_LAYOUT_CLASS(Cls, kind, baseMeta, ...) \
    VEK_DEFINE_CLASS_ON(Cls, kind, baseMeta, VekTarnwickFramework, __VA_ARGS__)
