/*
 * Links a persistent feature to the face it stands for, and answers questions about that face by
 * following the link. Make creates the feature and writes its link, mode and options; later calls
 * go through Face, which reads the link afresh from the owner, since the extension itself keeps
 * nothing. A link that yields no usable face makes the queries fail with E_FAIL.
 */
#include "VekBRepFeatureExt.h"

#include "VekISpecAttrAccess.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

VEK_DEFINE_CLASS(VekBRepFeatureExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "BRepFeature",
                 "VekMechanical")

VekBaseUnknown_var VekBRepFeatureExt::Face() {
    VekISpecAttrAccess_var access(GetOwner());
    if (!access) return nullptr;
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(BRepAttr));
    VekBaseUnknown_var face;
    // Compared with S_OK rather than tested with FAILED, so that any other success code also
    // counts as no face.
    if (!key || access->GetBRepLink(key.get(), VekOut<VekBaseUnknown>(face)) != S_OK) return nullptr;
    // The link can also give an object that reports itself null; callers then need only test the
    // handle.
    if (face && face->IsNull()) return nullptr;
    return face;
}

HRESULT VekBRepFeatureExt::GetOriginFeature(VekISpecObject_var& feature) {
    // Cleared first, so that a failure never leaves the caller with the feature of an earlier
    // call.
    feature = nullptr;
    VekBaseUnknown_var face = Face();
    if (!face) return E_FAIL;
    // A face made on a plane feature comes from it; the others from their body.
    VekISpecObject_var origin(VekSpecAttrByName::GetLink(face.get(), "FaceOrigin"));
    // The father is only the fallback: a face with a FaceOrigin link answers that feature even
    // when it has a father too.
    if (!origin) {
        VekISpecObject_var spec(face);
        origin = spec ? spec->GetFather() : nullptr;
    }
    feature = origin;
    return feature ? S_OK : E_FAIL;
}

HRESULT VekBRepFeatureExt::ListGeometries(VekISpecObject*, VekListValVekBaseUnknown_var& geometries) {
    VekBaseUnknown_var face = Face();
    if (!face) return E_FAIL;
    // The face is its own surface: a planar face answers VekPlane, a curved one does not.
    geometries.Append(face);
    return S_OK;
}

VekISpecObject_var VekBRepFeatureExt::Make(VekBaseUnknown* face, int mode, const VekListOfInt& options) {
    VekISpecObject_var faceSpec(face);
    // Checked before anything is created, so that a bad face leaves no feature to remove.
    if (!faceSpec || faceSpec->IsNull()) return nullptr;
    VekOsmSUHandler handler("BRepFeature", "", VekCatalogName::VekHost);
    VekISpecObject_var made;
    if (FAILED(handler.Instanciate(made, faceSpec->GetFeatContainer().get(), "")) || !made) return nullptr;
    VekISpecAttrAccess_var access(made);
    VekISpecAttrKey_var key = access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(BRepAttr)) : nullptr;
    VekISpecAttrKey_var optionsKey = access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(OptionsAttr)) : nullptr;
    // The tests run in order and stop at the first failure, possibly with the link or mode already
    // written. Each failure ends in the same Delete, so that no half-filled feature stays in the
    // container; its result is ignored because null already reports the failure.
    if (!key || !optionsKey || FAILED(access->SetBRepLink(key.get(), face)) ||
        FAILED(VekSpecAttrByName::SetInt(made.get(), ModeAttr, mode)) ||
        FAILED(access->SetListOfIntegers(optionsKey.get(), options))) {
        (void)VekSpecObjServices::Delete(made.get());
        return nullptr;
    }
    return made;
}
