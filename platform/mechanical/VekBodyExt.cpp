#include "VekBodyExt.h"

#include "VekMechanicalAttr.h"

VEK_DEFINE_CLASS(VekBodyExt, 4, VekExtension::MetaObject(), "Body", "VekMechanical")

HRESULT VekBodyExt::ListFaces(VekListValVekISpecObject_var& faces) {
    return VekMechanicalAttr::GetFeatures(GetOwner(), "Faces", faces);
}
