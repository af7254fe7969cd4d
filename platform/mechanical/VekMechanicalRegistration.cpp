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
#include "VekRegistrationRow.h"
#include "VekSpecCatalog.h"

namespace {

bool Register() {
    VekSpecCatalog::EnsureHostTypes();
    // The container type exists with its super type before a row names it.
    (void)VekDeclareLateType(VekDocument::PartContainerType, VekDeclareLateType("VekContainer"));
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekPrtContainerExt, VekIPrtContainer),
        VEK_ROW_DIRECT(VekPrtContainerExt, VekILiteralsRoot),
        VEK_ROW_DIRECT(VekPrtContainerExt, VekIParmPublisher),
        VEK_ROW_DIRECT(VekMechanicalPartExt, VekIPrtPart),
        VEK_ROW_DIRECT(VekPlaneFeatureExt, VekPlane),
        VEK_ROW_DIRECT(VekPlaneFeatureExt, VekIMfPlane),
        VEK_ROW_DIRECT(VekPlaneFeatureExt, VekIQuibPlane),
        VEK_ROW_DIRECT(VekBodyExt, VekIBasicTool),
        VEK_ROW_DIRECT(VekPlanarFaceExt, VekIPlanarFace),
        VEK_ROW_DIRECT(VekPlanarFaceExt, VekIBRepAccess),
        VEK_ROW_DIRECT(VekPlanarFaceExt, VekPlane),
        VEK_ROW_DIRECT(VekProductExt, VekIProduct),
    });
    return true;
}

const bool registered = Register();

}  // namespace

bool VekMechanicalRegistered() { return registered; }
