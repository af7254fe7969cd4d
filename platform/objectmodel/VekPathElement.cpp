/*
 * Holds an ordered list of object references and recognises itself behind another interface
 * through a class id visible only here.
 */
#include "VekPathElement.h"

namespace {
inline constexpr VekIID CLSID_VekPathElement = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8AF3}");
}

VekVar<VekPathElement> VekPathElement::Create(const VekListValVekBaseUnknown_var& elements) {
    return VekVar<VekPathElement>::Adopt(new VekPathElement(elements));
}

const VekMetaClass* VekPathElement::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekPathElement", VekMetaClass::KindFreeStanding, VekBaseObject::MetaObject(),
                                  VekNullLateType, "VekObjectModel", sizeof(VekPathElement));
}

VekPathElement* VekPathElement::FromUnknown(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    VekBaseUnknown* impl = object->GetImpl();
    // The void* can be cast straight back because CastToInterface hands out this as a
    // VekPathElement* for that id.
    return impl ? static_cast<VekPathElement*>(impl->CastToInterface(CLSID_VekPathElement)) : nullptr;
}

void* VekPathElement::CastToInterface(const VekIID& iid) {
    if (iid == CLSID_VekPathElement) return this;
    return VekBaseObject::CastToInterface(iid);
}

VekBaseUnknown_var VekPathElement::GetItem(int pos) const {
    // Positions start at 1, so GetLast on an empty path asks for 0 and gets null.
    if (pos < 1 || pos > elements_.Size()) return nullptr;
    return elements_[pos];
}
