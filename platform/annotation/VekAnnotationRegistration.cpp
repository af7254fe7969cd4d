// The 3D annotation stand-in: the capture's late type and the identities and entries of its interfaces.
#include "VekAnnCaptureExt.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekRegistrationRow.h"
#include "VekSpecCatalog.h"

VEK_DEFINE_INTERFACE(VekIBraskCapture, "VekAnnotation")
VEK_DEFINE_INTERFACE(VekIMoxCaptureObservable, "VekAnnotation")
VEK_DEFINE_INTERFACE(VekIMoxDeathObservable, "VekAnnotation")

namespace {

const char* const CaptureCatalogText = R"(# The 3D annotation capture of the stand-in.
type Ann3DCapture
  attr HiddenObjects list external
startup Ann3DCapture Ann3DCapture
)";

bool Register() {
    (void)VekSpecCatalog::LoadText("VekAnnotationCaptures.feat", CaptureCatalogText);
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekAnnCaptureExt, VekIBraskCapture),
        VEK_ROW_DIRECT(VekAnnCaptureExt, VekIMoxCaptureObservable),
        VEK_ROW_DIRECT(VekAnnCaptureExt, VekIMoxDeathObservable),
    });
    return true;
}

const bool registered = Register();

}  // namespace

bool VekAnnotationRegistered() { return registered; }
