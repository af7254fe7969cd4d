// The part stand-in's default implementations: the part container, the part feature, planes, bodies, faces and
// products of the host's own late types.
#include "VekBodyExt.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekMechanicalPartExt.h"
#include "VekPlanarFaceExt.h"
#include "VekPlaneFeatureExt.h"
#include "VekProductExt.h"
#include "VekPrtContainerExt.h"
#include "VekSpecCatalog.h"

namespace {

bool Register() {
    VekSpecCatalog::EnsureHostTypes();
    // The container type exists with its super type before a row names it.
    (void)VekDeclareLateType(VekDocument::PartContainerType, VekDeclareLateType("VekContainer"));
    VekDictionary::Instance().AddRows({
        {VekPrtContainerExt::MetaObject(), VekIPrtContainer::MetaObject(), &VekCreateExtension<VekPrtContainerExt>},
        {VekPrtContainerExt::MetaObject(), VekILiteralsRoot::MetaObject(), &VekCreateExtension<VekPrtContainerExt>},
        {VekPrtContainerExt::MetaObject(), VekIParmPublisher::MetaObject(), &VekCreateExtension<VekPrtContainerExt>},
        {VekMechanicalPartExt::MetaObject(), VekIPrtPart::MetaObject(), &VekCreateExtension<VekMechanicalPartExt>},
        {VekPlaneFeatureExt::MetaObject(), VekPlane::MetaObject(), &VekCreateExtension<VekPlaneFeatureExt>},
        {VekPlaneFeatureExt::MetaObject(), VekIMfPlane::MetaObject(), &VekCreateExtension<VekPlaneFeatureExt>},
        {VekPlaneFeatureExt::MetaObject(), VekIQuibPlane::MetaObject(), &VekCreateExtension<VekPlaneFeatureExt>},
        {VekBodyExt::MetaObject(), VekIBasicTool::MetaObject(), &VekCreateExtension<VekBodyExt>},
        {VekPlanarFaceExt::MetaObject(), VekIPlanarFace::MetaObject(), &VekCreateExtension<VekPlanarFaceExt>},
        {VekPlanarFaceExt::MetaObject(), VekIBRepAccess::MetaObject(), &VekCreateExtension<VekPlanarFaceExt>},
        {VekPlanarFaceExt::MetaObject(), VekPlane::MetaObject(), &VekCreateExtension<VekPlanarFaceExt>},
        {VekProductExt::MetaObject(), VekIProduct::MetaObject(), &VekCreateExtension<VekProductExt>},
    });
    return true;
}

const bool registered = Register();

}  // namespace

bool VekMechanicalRegistered() { return registered; }
