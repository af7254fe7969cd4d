// The part stand-in's default implementations: the part container (with the part's layout object factory), the part
// feature, planes, bodies, faces and products of the host's own late types, and the profiles, planes and axes the
// layout object factory makes, with the tie of its planes and axes to the layout.
#include "VekBRepFeatureExt.h"
#include "VekBodyExt.h"
#include "VekCurvedFaceExt.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekFaceFeaturizeExt.h"
#include "VekInversePlaneExt.h"
#include "VekLayoutObjectAccessExt.h"
#include "VekLayoutTiedFeatureExt.h"
#include "VekMechanicalPartExt.h"
#include "VekMf3DBehaviorExt.h"
#include "VekPlanarFaceExt.h"
#include "VekPlaneFeatureExt.h"
#include "VekProductExt.h"
#include "VekPrtContainerExt.h"
#include "VekRegistrationRow.h"
#include "VekSketchSupportExt.h"
#include "VekSpecCatalog.h"
#include "VekZandorObjectFactoryExt.h"

bool VekAnnotationRegistered();

namespace {

bool Register() {
    VekSpecCatalog::EnsureHostTypes();
    // The part's 3D annotation views are the annotation area's: its types exist wherever parts do.
    (void)VekAnnotationRegistered();
    // The container type exists with its super type before a row names it.
    (void)VekDeclareLateType(VekDocument::PartContainerType, VekDeclareLateType("VekContainer"));
    const_cast<VekMetaClass*>(VekFaceFeaturizeExt::MetaObject())->SetExtensionOf(VekDeclareLateType("CurvedFace"));
    for (const char* type : {"PlaneMox", "AxisMox"})
        const_cast<VekMetaClass*>(VekMf3DBehaviorExt::MetaObject())->SetExtensionOf(VekDeclareLateType(type));
    const_cast<VekMetaClass*>(VekLayoutTiedFeatureExt::MetaObject())->SetExtensionOf(VekDeclareLateType("AxisMox"));
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekPrtContainerExt, VekIPrtContainer),
        VEK_ROW_DIRECT(VekPrtContainerExt, VekILiteralsRoot),
        VEK_ROW_DIRECT(VekPrtContainerExt, VekIParmPublisher),
        VEK_ROW_DIRECT(VekMechanicalPartExt, VekIPrtPart),
        VEK_ROW_DIRECT(VekPlaneFeatureExt, VekPlane),
        VEK_ROW_DIRECT(VekPlaneFeatureExt, VekIMfPlane),
        VEK_ROW_DIRECT(VekPlaneFeatureExt, VekIQuibPlane),
        VEK_ROW_DIRECT(VekPlaneFeatureExt, VekIGeometricalElement),
        VEK_ROW_DIRECT(VekInversePlaneExt, VekIMfPlane),
        VEK_ROW_DIRECT(VekInversePlaneExt, VekPlane),
        VEK_ROW_DIRECT(VekInversePlaneExt, VekIQuibInverse),
        VEK_ROW_DIRECT(VekInversePlaneExt, VekIGeometricalElement),
        VEK_ROW_DIRECT(VekFaceFeaturizeExt, VekIMmiFeaturize),
        VEK_ROW_DIRECT(VekFaceFeaturizeExt, VekIFeaturize),
        VEK_ROW_DIRECT(VekCurvedFaceExt, VekIBRepAccess),
        VEK_ROW_DIRECT(VekBRepFeatureExt, VekIMfBRep),
        VEK_ROW_DIRECT(VekBodyExt, VekIBasicTool),
        VEK_ROW_DIRECT(VekPlanarFaceExt, VekIPlanarFace),
        VEK_ROW_DIRECT(VekPlanarFaceExt, VekIBRepAccess),
        VEK_ROW_DIRECT(VekPlanarFaceExt, VekPlane),
        VEK_ROW_DIRECT(VekSketchSupportExt, VekISketchElement),
        VEK_ROW_DIRECT(VekSketchSupportExt, VekPlane),
        VEK_ROW_DIRECT(VekProductExt, VekIProduct),
        VEK_ROW_DIRECT(VekZandorObjectFactoryExt, VekIZandorObjectFactory),
        VEK_ROW_DIRECT(VekMf3DBehaviorExt, VekIMf3DBehavior),
        VEK_ROW_DIRECT(VekMoxProfileAccessExt, VekIMoxProfileAccess),
        VEK_ROW_DIRECT(VekMoxPlaneAccessExt, VekIMoxPlaneAccess),
        VEK_ROW_DIRECT(VekMoxAxisAccessExt, VekIMoxAxisAccess),
        VEK_ROW_DIRECT(VekLayoutTiedFeatureExt, VekIIsolate),
        // Only while the tie holds: the layout's removal walks the 3D features that still follow it.
        VEK_ROW_IF(VekLayoutTiedFeatureExt, VekIMoxParentChildren, &VekCreateExtension<VekLayoutTiedFeatureExt>,
                   VekBinding::Direct, &VekLayoutTiedFeatureExt::IsTied),
    });
    return true;
}

const bool registered = Register();

}  // namespace

bool VekMechanicalRegistered() { return registered; }
