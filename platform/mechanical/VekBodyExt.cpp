#include "VekBodyExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekBodyExt, 4, VekExtension::MetaObject(), "Body", "VekMechanical")

HRESULT VekBodyExt::ListFaces(VekListValVekISpecObject_var& faces) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "Faces", faces);
}
