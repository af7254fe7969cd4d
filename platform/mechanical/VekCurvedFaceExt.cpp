/*
 * Ties a curved face to its body: the feature it belongs to is its father in the specification
 * tree.
 */
#include "VekCurvedFaceExt.h"

VEK_DEFINE_CLASS(VekCurvedFaceExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "CurvedFace",
                 "VekMechanical")

HRESULT VekCurvedFaceExt::GetFeature(VekISpecObject_var& feature) {
    VekISpecObject_var self(GetOwner());
    feature = self ? self->GetFather() : nullptr;
    return feature ? S_OK : E_FAIL;
}

bool VekCurvedFaceExt::IsSameElement(VekIBRepAccess* other) {
    // Compares the implementations, since different interface pointers may lead to one object.
    return other != nullptr && other->GetImpl() == GetImpl();
}
