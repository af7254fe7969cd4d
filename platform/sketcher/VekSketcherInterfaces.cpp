// Identities of the sketcher's interfaces.
#include "VekClass.h"
#include "VekI2DArc.h"
#include "VekI2DCurve.h"
#include "VekI2DDitto.h"
#include "VekI2DElementFactory.h"
#include "VekI2DExportedGeometrySet.h"
#include "VekI2DFixTogether.h"
#include "VekI2DImportedGeometry.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekI2DLine.h"
#include "VekI2DPoint.h"
#include "VekI2DProperties.h"
#include "VekI2DWFGeometry.h"
#include "VekISMSolveUnits.h"
#include "VekISketch.h"
#include "VekISketchApplPlug.h"
#include "VekISketchElement.h"
#include "VekISketchFactory.h"
#include "VekISketchObjectStartUps.h"
#include "VekSketchApplPlugAdapter.h"
#include "VekSketchExtISpecObject.h"

// Each interface is defined once here, under the module name "VekSketcher". An interface that
// children are filtered by needs a second entry, a MetaObject() call in the initialiser of known
// below: the comma operator runs those calls from left to right, drops their results and leaves
// true.
VEK_DEFINE_INTERFACE(VekISketch, "VekSketcher")
VEK_DEFINE_INTERFACE(VekISketchFactory, "VekSketcher")
VEK_DEFINE_INTERFACE(VekISketchApplPlug, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DImportedGeometry, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DArc, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DImportedGeometrySet, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DElementFactory, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DWFGeometry, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DProperties, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DCurve, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DLine, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DPoint, "VekSketcher")
VEK_DEFINE_INTERFACE(VekISketchElement, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DExportedGeometrySet, "VekSketcher")
VEK_DEFINE_INTERFACE(VekISMSolveUnits, "VekSketcher")
VEK_DEFINE_INTERFACE(VekISketchObjectStartUps, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DDitto, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DFixTogether, "VekSketcher")

namespace {
// Children are filtered by interface name, so these are known from load on.
const bool known = (VekI2DWFGeometry::MetaObject(), VekI2DProperties::MetaObject(), VekI2DCurve::MetaObject(),
                    VekI2DLine::MetaObject(), VekI2DPoint::MetaObject(), VekISketchElement::MetaObject(),
                    VekI2DExportedGeometrySet::MetaObject(), VekISMSolveUnits::MetaObject(), VekI2DDitto::MetaObject(),
                    VekI2DFixTogether::MetaObject(), VekI2DImportedGeometrySet::MetaObject(), true);
}  // namespace

// Calling this from another translation unit ties that unit to this one, so a linker taking
// objects from a static library keeps this file and its initialisers. During start-up it can still
// return false, because static storage is zero until the initialiser of known has run.
bool VekSketcherInterfacesKnown() { return known; }
