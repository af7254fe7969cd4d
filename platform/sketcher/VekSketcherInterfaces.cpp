// Identities of the sketcher's interfaces.
#include "VekClass.h"
#include "VekI2DArc.h"
#include "VekI2DElementFactory.h"
#include "VekI2DImportedGeometry.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekISketch.h"
#include "VekISketchApplPlug.h"
#include "VekISketchFactory.h"
#include "VekSketchApplPlugAdapter.h"
#include "VekSketchExtISpecObject.h"

VEK_DEFINE_INTERFACE(VekISketch, "VekSketcher")
VEK_DEFINE_INTERFACE(VekISketchFactory, "VekSketcher")
VEK_DEFINE_INTERFACE(VekISketchApplPlug, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DImportedGeometry, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DArc, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DImportedGeometrySet, "VekSketcher")
VEK_DEFINE_INTERFACE(VekI2DElementFactory, "VekSketcher")
