// The sketcher stand-in's late types and default implementations: sketches, their 2D elements (wireframe geometry
// with an element type; lines, arcs and points), imported geometry and its sets, the solve manager, and the layout
// container's sketch factory.
#include <initializer_list>

#include "LifeCycleObject.h"
#include "VekBaseSketchObjectStartUps.h"
#include "VekDictionary.h"
#include "VekI2DArcExt.h"
#include "VekI2DGeometryExt.h"
#include "VekI2DGroupExt.h"
#include "VekI2DImportedGeometryExt.h"
#include "VekI2DImportedGeometrySetExt.h"
#include "VekI2DLineExt.h"
#include "VekI2DPointExt.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSketchElementExt.h"
#include "VekSketchExtISpecObject.h"
#include "VekSketchFactoryExt.h"
#include "VekSolveManagerExt.h"
#include "VekSpecCatalog.h"

namespace {

// Attribute lines belong to the type line above them, and a name after a colon is the super type;
// Imported3DArc is not declared in this text. Type names are plain strings that must match those
// in Register and in the code that declares late types by name, such as "SketchSolveManager" in
// the sketch factory. A spelling difference is not caught when compiling. Each type here also has
// a start-up line of the same name.
const char* const SketcherCatalogText = R"(# Types of the sketcher stand-in.
type SketchSolveManager
type Point2D
  attr Point2DData list double
  attr EltType integer = 0
type Line2D
  attr Line2DData list double
  attr EltType integer = 0
type Circle2D
  attr Circle2DData list double
  attr EltType integer = 0
type Imported2DArc : Imported3DArc
  attr Circle2DData list double
  attr EltType integer = 0
type Imported2DLine
  attr Imported3DElem external input
  attr Line2DData list double
  attr EltType integer = 0
type Ditto2D
  attr DittoDetail feature reference
type FixTogether2D
  attr FixTogetherElements list feature reference
# The sketcher's own imported geometry sets, one per use-edge kind, for sketches that name no types of their own.
type ProjectedGeometry
  attr Imported3DElem external input
type IntersectedGeometry
  attr Imported3DElem external input
type SilhouetteGeometry
  attr Imported3DElem external input
type OffsetGeometry
  attr Imported3DElem external input
type R21ProjectedGeometry
  attr Imported3DElem external input
type R21IntersectedGeometry
  attr Imported3DElem external input
type R21SilhouetteGeometry
  attr Imported3DElem external input
startup SketchSolveManager SketchSolveManager
startup Point2D Point2D
startup Line2D Line2D
startup Circle2D Circle2D
startup Imported2DArc Imported2DArc
startup Imported2DLine Imported2DLine
startup Ditto2D Ditto2D
startup FixTogether2D FixTogether2D
startup ProjectedGeometry ProjectedGeometry
startup IntersectedGeometry IntersectedGeometry
startup SilhouetteGeometry SilhouetteGeometry
startup OffsetGeometry OffsetGeometry
startup R21ProjectedGeometry R21ProjectedGeometry
startup R21IntersectedGeometry R21IntersectedGeometry
startup R21SilhouetteGeometry R21SilhouetteGeometry
)";

// The imported geometry sets: the sketcher's own, and the use-edge types of applications, which the sketcher
// knows by name (an application's catalog gives their attributes).
#define VEK_SKETCHER_SETS                                                                                        \
    "ProjectedGeometry", "IntersectedGeometry", "SilhouetteGeometry", "OffsetGeometry", "R21ProjectedGeometry",  \
        "R21IntersectedGeometry", "R21SilhouetteGeometry", VekTypeName::ProjectedGeometryMox,                    \
        VekTypeName::IntersectedGeometryMox, VekTypeName::OffsetGeometryMox, VekTypeName::SilhouetteGeometryMox, \
        VekTypeName::R21ProjectedGeometryMox, VekTypeName::R21IntersectedGeometryMox,                            \
        VekTypeName::R21SilhouetteGeometryMox

// Adds types to those an extension class applies to. MetaObject() is received as a pointer to
// const while SetExtensionOf changes the object, hence the cast. Types are looked up by name, so
// an application's set type can be listed here without its catalog being at hand.
void Extend(const VekMetaClass* cls, std::initializer_list<const char*> types) {
    for (const char* t : types) const_cast<VekMetaClass*>(cls)->SetExtensionOf(VekDeclareLateType(t));
}

// Runs once, as the initialiser of registered. The order matters: types are declared first, then
// the extension classes are attached to them, and the dictionary rows come last. The result tells
// that the steps have run; the outcome of loading the catalog text is not part of it.
bool Register() {
    VekSpecCatalog::EnsureHostTypes();
    (void)VekSpecCatalog::LoadText("VekSketcher.feat", SketcherCatalogText);
    // The container type exists with its super type before a row names it.
    (void)VekDeclareLateType(VekTypeName::VekMoxCont, VekDeclareLateType("VekContainer"));
    // These calls are for types beyond the one a class names in its own definition.
    // VekSketchFactoryExt, for example, names VekTypeName::VekMoxCont in VEK_DEFINE_CLASS and
    // needs no call here.
    Extend(VekI2DArcExt::MetaObject(), {"Imported2DArc"});
    // The set types appear in this call and the next two, so "ProjectedGeometry" is served as
    // imported geometry, as an imported geometry set and as a sketch element.
    Extend(VekI2DImportedGeometryExt::MetaObject(), {"Imported2DLine", VEK_SKETCHER_SETS});
    Extend(VekI2DImportedGeometrySetExt::MetaObject(), {VEK_SKETCHER_SETS});
    Extend(VekSketchElementExt::MetaObject(),
           {"Line2D", "Circle2D", "Imported2DArc", "Imported2DLine", "Ditto2D", "FixTogether2D", VEK_SKETCHER_SETS});
    // Only types with a curve of their own are listed; dittos, fix-together groups and the sets
    // get no wireframe geometry from this call.
    Extend(VekI2DGeometryExt::MetaObject(), {"Line2D", "Circle2D", "Imported2DArc", "Imported2DLine"});
    Extend(VekI2DLineExt::MetaObject(), {"Imported2DLine"});
    // A row joins one implementation class to one interface, so a class serving two interfaces
    // needs two rows. Together with the lists above this settles what a type answers:
    // "Imported2DLine" gets VekI2DImportedGeometry, VekISketchElement, VekI2DWFGeometry,
    // VekI2DProperties, VekI2DLine and VekI2DCurve. VekI2DCurve has two implementations, and the
    // type decides between them: "Imported2DArc" takes the one of VekI2DArcExt, "Imported2DLine"
    // the one of VekI2DLineExt.
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekSketchExtISpecObject, VekISpecObject),
        VEK_ROW_DIRECT(VekSketchExtISpecObject, VekISketch),
        VEK_ROW_DIRECT(VekSketchExtISpecObject, VekI2DElementFactory),
        VEK_ROW_DIRECT(VekSketchExtISpecObject, LifeCycleObject),
        VEK_ROW_DIRECT(VekI2DArcExt, VekI2DArc),
        VEK_ROW_DIRECT(VekI2DArcExt, VekI2DCurve),
        VEK_ROW_DIRECT(VekI2DGeometryExt, VekI2DWFGeometry),
        VEK_ROW_DIRECT(VekI2DGeometryExt, VekI2DProperties),
        VEK_ROW_DIRECT(VekI2DLineExt, VekI2DLine),
        VEK_ROW_DIRECT(VekI2DLineExt, VekI2DCurve),
        VEK_ROW_DIRECT(VekI2DPointExt, VekI2DPoint),
        VEK_ROW_DIRECT(VekSolveManagerExt, VekISMSolveUnits),
        VEK_ROW_DIRECT(VekI2DImportedGeometryExt, VekI2DImportedGeometry),
        VEK_ROW_DIRECT(VekI2DImportedGeometrySetExt, VekI2DImportedGeometrySet),
        VEK_ROW_DIRECT(VekSketchFactoryExt, VekISketchFactory),
        VEK_ROW_DIRECT(VekBaseSketchObjectStartUps, VekISketchObjectStartUps),
        VEK_ROW_DIRECT(VekSketchElementExt, VekISketchElement),
        VEK_ROW_DIRECT(VekI2DDittoExt, VekI2DDitto),
        VEK_ROW_DIRECT(VekI2DFixTogetherExt, VekI2DFixTogether),
    });
    return true;
}

// Initialising this constant is what triggers the registration at load; no other call to Register
// exists here.
const bool registered = Register();

}  // namespace

// Makes sure the rows are in whatever order translation units start.
bool VekSketcherRegistered() { return registered; }
