/*
 * Builds a class's meta-class once and attaches its late types to it.
 */
#include "VekLayoutClass.h"

const VekMetaClass* VekRetrieveLayoutClassMeta(const VekMetaClass*& cache, const char* className,
                                               VekMetaClass::ClassKind kind, const VekMetaClass* base,
                                               const char* fwName, std::size_t instanceSize,
                                               std::initializer_list<const char*> lateTypes) {
    // A filled cache ends the call here, so the further late types are not declared a second time.
    if (cache != nullptr) return cache;
    const char* first = lateTypes.size() > 0 ? *lateTypes.begin() : VekNullLateType;
    const VekMetaClass* meta = fct_RetrieveMetaObject(cache, className, kind, base, first, fwName, instanceSize);
    if (meta == nullptr || lateTypes.size() < 2) return meta;
    // The meta-class registry owns a mutable object; the further types are part of building it.
    auto* building = const_cast<VekMetaClass*>(meta);
    // With {A, B, C}, A was passed to the retrieval above and the loop adds B and C; null entries
    // are skipped.
    for (auto it = lateTypes.begin() + 1; it != lateTypes.end(); ++it)
        if (*it != nullptr) building->SetExtensionOf(VekDeclareLateType(*it));
    return meta;
}
