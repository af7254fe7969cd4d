// The 3D annotation stand-in: the capture's late type, the annotation views of a part, and the identities and
// entries of their interfaces.
#include "VekAnnCaptureExt.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekNuxViewExt.h"
#include "VekNuxViewStandIn.h"
#include "VekRegistrationRow.h"
#include "VekSpecCatalog.h"

// These interfaces have their identifiers in their headers; here each gets its meta-class.
VEK_DEFINE_INTERFACE(VekIBraskCapture, "VekAnnotation")
VEK_DEFINE_INTERFACE(VekIMoxCaptureObservable, "VekAnnotation")
VEK_DEFINE_INTERFACE(VekIMoxDeathObservable, "VekAnnotation")
VEK_DEFINE_INTERFACE(VekINuxView, VekNuxInterfacesFramework)

namespace {

// The attribute name must match the one the capture extension looks up, and the type name its late
// type.
const char* const CaptureCatalogText = R"(# The 3D annotation capture of the stand-in.
type Ann3DCapture
  attr HiddenObjects list external
startup Ann3DCapture Ann3DCapture
)";

// The plane is a plain list of doubles; its reader accepts exactly nine of them.
const char* const AnnotationCatalogText = R"(# The 3D annotation views of the stand-in.
type VekNuxView
  attr NuxPlane list double
startup VekNuxView VekNuxView
)";

bool Register() {
    VekSpecCatalog::EnsureHostTypes();
    (void)VekSpecCatalog::LoadText("VekAnnotationCaptures.feat", CaptureCatalogText);
    (void)VekSpecCatalog::LoadText(VekNuxViewStandIn::CatalogName, AnnotationCatalogText);
    // Each row names an extension and one interface it answers, so an extension with three
    // interfaces needs three rows.
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekAnnCaptureExt, VekIBraskCapture),
        VEK_ROW_DIRECT(VekAnnCaptureExt, VekIMoxCaptureObservable),
        VEK_ROW_DIRECT(VekAnnCaptureExt, VekIMoxDeathObservable),
        VEK_ROW_DIRECT(VekNuxViewExt, VekINuxView),
    });
    return true;
}

// Initialising this constant runs the registration once, when the module's static objects are set
// up.
const bool registered = Register();

}  // namespace

// Calling this also makes a linker take this object from a static library, and the initialiser
// with it.
bool VekAnnotationRegistered() { return registered; }
