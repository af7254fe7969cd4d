#include "VekEAxisManagerMoxCCP.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekIMfBRep.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekMoxDataToolbox.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekSharedNames.h"
#include "VekSpecIsClipSource.h"

VEK_DEFINE_LAYOUT_CLASS(VekEAxisManagerMoxCCP, VekMetaClass::KindStatelessExtension, ObjectCCP_SPEC::MetaObject(),
                        VekTypeName::AxisManagerMox)

namespace {

constexpr const char* LayoutContainerFormat = "VekMoxCont";

VekBaseUnknown_var FeaturizedFace(VekBaseUnknown* axisManager) {
    VekBaseUnknown_var entity;
    (void)VekMoxViewPlanePrivateToolbox::GetAxisManagerAssocEntity(axisManager, VekOut<VekBaseUnknown>(entity));
    return VekIMfBRep_var(entity) ? entity : VekBaseUnknown_var();
}

}  // namespace

int VekEAxisManagerMoxCCP::BoundaryExtract(VekListValVekBaseUnknown_var& objects,
                                           const VekListValVekBaseUnknown_var* already, const VekFormat* format) {
    VEK_ENSURE_POINTER(format, 0);
    VekISpecObject_var self(GetOwner());
    VekIContainer_var container = self ? self->GetFeatContainer() : nullptr;
    VEK_ENSURE_HANDLE(container, 0);
    const bool fromClipboard = VekSpecIsClipSource(container.get());
    if (!format->IsEqual(LayoutContainerFormat)) return 1;
    (void)ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
    // The featurized face travels with its axis manager.
    if (!fromClipboard)
        if (VekBaseUnknown_var brep = FeaturizedFace(GetOwner()); brep)
            objects.Append(VekBaseUnknown_var(brep->GetImpl()));
    return 1;
}

int VekEAxisManagerMoxCCP::Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
                                  VekListValVekBaseUnknown_var* targets) {
    VEK_ENSURE_POINTER(format, 0);
    VekISpecObject_var pasted(GetOwner());
    VekIContainer_var container = pasted ? pasted->GetFeatContainer() : nullptr;
    VEK_ENSURE_HANDLE(container, 0);
    const int base = ObjectCCP_SPEC::Update(associations, format, targets);
    if (!format->IsEqual(LayoutContainerFormat)) return base;
    VEK_ENSURE_TRUE(base != 0, "", 0);
    if (VekSpecIsClipSource(container.get())) return 1;

    VekISpecObject_var source(associations.WasAssociatedTo(GetOwner()));
    VekIContainer_var sourceContainer = source ? source->GetFeatContainer() : nullptr;
    VEK_ENSURE_HANDLE(sourceContainer, 0);
    VekBaseUnknown_var sourceFace = FeaturizedFace(source.get());
    if (!sourceFace) return 1;
    VekBaseUnknown_var copiedFace = associations.IsAssociatedTo(sourceFace.get());
    if (!copiedFace) return 1;
    if (!VekIsEqual(container.get(), sourceContainer.get())) {
        // A face of another part: neither the copied face nor the association come along.
        (void)VekDftModelToolbox::DeleteSpec(copiedFace.get());
        (void)VekDftModelToolbox::DeleteSpec(GetOwner());
        return 1;
    }
    VekISpecObject_var copy(copiedFace);
    VEK_ENSURE_HANDLE(copy, 0);
    if (copy->GetFather()) return 1;
    VekISpecObject_var proxy;
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxDataToolbox::GetLayoutProxy(copy.get(), VekOut<VekISpecObject>(proxy))), "", 0);
    VekISpecAttrAccess_var access(proxy);
    VEK_ENSURE_HANDLE(access, 0);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey("FBRepList"));
    VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(access->SetSpecObject(key.get(), copy.get(), 0)), "", E_UNEXPECTED);
    return 1;
}
