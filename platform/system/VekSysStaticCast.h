// The host's cast of a component to one of its classes by meta-class, without dynamic_cast: an extension class is
// found among the extensions bound to the component's implementation object (an interface of the extension, or any
// other interface of its object, leads to it); another class is the implementation object itself when its
// meta-class is a kind of the class's. Null when the component is no such thing.
#pragma once
#include <type_traits>

#include "VekBaseObject.h"
#include "VekExtension.h"

// The extension of classMeta (or of a class derived from it) bound to the object, without a reference.
VekExtension* VekSysStaticCastExtension(VekBaseUnknown* object, const VekMetaClass* classMeta);

template <class T>
T* VekSysStaticCast(VekBaseUnknown* object) {
    if constexpr (std::is_base_of_v<VekExtension, T>) {
        return static_cast<T*>(VekSysStaticCastExtension(object, T::MetaObject()));
    } else {
        static_assert(std::is_base_of_v<VekBaseObject, T>, "a class built on VekBaseObject or VekExtension");
        VekBaseObject* impl = VekBaseObject::FromUnknown(object);
        if (impl == nullptr || !impl->GetMetaObject()->IsAKindOf(T::MetaObject())) return nullptr;
        return static_cast<T*>(impl);
    }
}
