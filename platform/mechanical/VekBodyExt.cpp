/*
 * Answers the faces of a body straight from its "Faces" attribute, passing on the status of that
 * read.
 */
#include "VekBodyExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekBodyExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Body", "VekMechanical")

HRESULT VekBodyExt::ListFaces(VekListValVekISpecObject_var& faces) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "Faces", faces);
}
