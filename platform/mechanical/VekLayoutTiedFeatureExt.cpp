/*
 * Keeps the tie of a plane or axis in two attributes of the feature, the subset link and a flag.
 * TieAttribute picks the link's name by type, and the tie test, the parent lookup and the
 * isolation all go through it. Only the refusal switch is held in the extension object itself.
 */
#include "VekLayoutTiedFeatureExt.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekSpecAttrByName.h"

// A data extension, because refusing_ has to keep its value for the object between calls.
VEK_DEFINE_CLASS(VekLayoutTiedFeatureExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "PlaneMox",
                 "VekMechanical")
VEK_DEFINE_FROM_UNKNOWN(VekLayoutTiedFeatureExt, VekImplements, VekIIsolate)

namespace {

constexpr const char* TiedAttribute = "LayoutTied";

// The attribute that links the feature to its subset; null for another type.
const char* TieAttribute(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    if (!spec || spec->IsNull()) return nullptr;
    if (spec->IsAKindOfType("PlaneMox")) return "PlaneSubset";
    if (spec->IsAKindOfType("AxisMox")) return "AxisSubset";
    return nullptr;
}

}  // namespace

bool VekLayoutTiedFeatureExt::IsTied(VekBaseUnknown* object) {
    bool tied = false;
    // Only an exact S_OK with a true value counts as tied; any other success code reads as untied.
    return TieAttribute(object) != nullptr && VekSpecAttrByName::GetBool(object, TiedAttribute, tied) == S_OK && tied;
}

HRESULT VekLayoutTiedFeatureExt::GetParent(VekBaseUnknown** parent) {
    VEK_ENSURE_POINTER(parent, E_INVALIDARG);
    *parent = nullptr;
    const char* attribute = TieAttribute(GetOwner());
    // An owner of another type has no attribute name and ends in E_FAIL, like a missing subset.
    VekBaseUnknown_var subset = attribute ? VekSpecAttrByName::GetFeature(GetOwner(), attribute) : nullptr;
    if (!subset) return E_FAIL;
    *parent = subset.Detach();
    return S_OK;
}

HRESULT VekLayoutTiedFeatureExt::Isolate(const VekListValVekBaseUnknown_var&) {
    VEK_ENSURE(!refusing_, "The feature refused to be isolated", E_FAIL);
    // Passing this test also guarantees that TieAttribute gives a non-null name for the key below.
    if (!IsTied(GetOwner())) return S_FALSE;
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey_var link = VekISpecAttrKey_var::Adopt(access->GetAttrKey(TieAttribute(GetOwner())));
    HRESULT rc = access->UnsetAttributeValue(link.get());
    // The flag is cleared only once the link is unset. If unsetting fails, the feature still
    // counts as tied and Isolate can be called again.
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetBool(GetOwner(), TiedAttribute, false);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekLayoutTiedFeatureExt::SetRefusing(VekBaseUnknown* object, bool refusing) {
    VekLayoutTiedFeatureExt* ext = FromUnknown(object);
    VEK_ENSURE(ext, "Not a layout-tied feature", E_INVALIDARG);
    ext->refusing_ = refusing;
    return S_OK;
}
