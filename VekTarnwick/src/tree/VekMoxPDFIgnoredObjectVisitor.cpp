/*
 * Called with one attribute value at a time, it resolves the value to an object and collects in
 * targets_ those that lie in another logical location than the feature.
 */
#include "VekMoxPDFIgnoredObjectVisitor.h"

#include "VekAssert.h"
#include "VekMoxPDFPrivateToolbox.h"
#include "VekSpecAttrTypeCode.h"

namespace {

// The object an attribute value points to, by type code; null when it holds none.
VekBaseUnknown_var Read(VekISpecAttrAccess* access, VekISpecAttrKey* key, int type, int position) {
    VekBaseUnknown_var object;
    if (type == VekSpecAttrTypeCode::Feature || type == VekSpecAttrTypeCode::BRepLink) {
        VekISpecObject_var feature;
        (void)access->GetSpecObject(key, VekOut<VekISpecObject>(feature), position);
        object = feature;
    }
    if (type == VekSpecAttrTypeCode::ExternalLink)
        (void)access->GetExternalObject(key, VekOut<VekBaseUnknown>(object), position);
    // A BRep link is first read as a feature; the link object itself is fetched only when that
    // gave nothing.
    if (type == VekSpecAttrTypeCode::BRepLink && !object)
        (void)access->GetBRepLink(key, VekOut<VekBaseUnknown>(object), position);
    return object;
}

}  // namespace

HRESULT VekMoxPDFIgnoredObjectVisitor::Visit(VekBaseUnknown* feature, VekISpecAttrAccess* access, VekISpecAttrKey* key,
                                             int type, int position) {
    // targets_ must be set before the first visit.
    VEK_ENSURE_POINTER(targets_ && feature && access && key, E_UNEXPECTED);
    if (type != VekSpecAttrTypeCode::BRepLink && type != VekSpecAttrTypeCode::Feature &&
        type != VekSpecAttrTypeCode::ExternalLink) {
        VEK_ASSERT_MSG("cas non traite");
        return S_OK;
    }
    VekBaseUnknown_var object = Read(access, key, type, position);
    VekISpecObject_var spec(object);
    // An empty value, or an object that is not a spec object, is passed over as a success.
    if (!spec) return S_OK;
    // Anything but S_OK, a failed comparison included, leaves an external object out.
    if (type == VekSpecAttrTypeCode::ExternalLink &&
        VekMoxPDFPrivateToolbox::IsSameDocument(feature, object.get()) != S_OK)
        return S_OK;
    const HRESULT location = VekMoxPDFPrivateToolbox::IsSameLogicalLocation(feature, object.get());
    // A location that cannot be told is no reason to leave the object out.
    if (FAILED(location)) return E_FAIL;
    // S_FALSE, for example, gets the object appended, while S_OK means the same location and adds
    // nothing. Earlier entries are not searched, so an object reached through two attributes is
    // appended twice.
    if (location != S_OK) targets_->Append(object);
    return S_OK;
}
