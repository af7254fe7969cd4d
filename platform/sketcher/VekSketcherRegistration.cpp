// The sketcher stand-in's late types and default implementations: sketches, their 2D elements, imported geometry
// and its sets, the solve manager, and the layout container's sketch factory.
#include <initializer_list>

#include "LifeCycleObject.h"
#include "VekDictionary.h"
#include "VekI2DArcExt.h"
#include "VekI2DImportedGeometryExt.h"
#include "VekI2DImportedGeometrySetExt.h"
#include "VekSharedNames.h"
#include "VekSketchExtISpecObject.h"
#include "VekSketchFactoryExt.h"
#include "VekSpecCatalog.h"

namespace {

const char* const SketcherCatalogText = R"(# Types of the sketcher stand-in.
type SketchSolveManager
type Point2D
  attr Point2DData list double
type Line2D
  attr Line2DData list double
type Circle2D
  attr Circle2DData list double
type Imported2DArc : Imported3DArc
  attr Circle2DData list double
type Imported2DLine
  attr Imported3DElem external input
  attr Line2DData list double
startup SketchSolveManager SketchSolveManager
startup Point2D Point2D
startup Line2D Line2D
startup Circle2D Circle2D
startup Imported2DArc Imported2DArc
startup Imported2DLine Imported2DLine
)";

const VekMetaClass* Extend(const VekMetaClass* cls, std::initializer_list<const char*> types) {
    for (const char* t : types) const_cast<VekMetaClass*>(cls)->SetExtensionOf(VekDeclareLateType(t));
    return cls;
}

bool Register() {
    VekSpecCatalog::EnsureHostTypes();
    (void)VekSpecCatalog::LoadText("VekSketcher.feat", SketcherCatalogText);
    // The container type exists with its super type before a row names it.
    (void)VekDeclareLateType(VekTypeName::VekMoxCont, VekDeclareLateType("VekContainer"));
    const VekMetaClass* sketch = VekSketchExtISpecObject::MetaObject();
    const VekMetaClass* arc = Extend(VekI2DArcExt::MetaObject(), {"Imported2DArc"});
    const VekMetaClass* imported =
        Extend(VekI2DImportedGeometryExt::MetaObject(),
               {"Imported2DLine", VekTypeName::ProjectedGeometryMox, VekTypeName::IntersectedGeometryMox,
                VekTypeName::OffsetGeometryMox, VekTypeName::SilhouetteGeometryMox});
    const VekMetaClass* sets = Extend(
        VekI2DImportedGeometrySetExt::MetaObject(),
        {VekTypeName::IntersectedGeometryMox, VekTypeName::OffsetGeometryMox, VekTypeName::SilhouetteGeometryMox});
    VekDictionary::Instance().AddRows({
        {sketch, VekISpecObject::MetaObject(), &VekCreateExtension<VekSketchExtISpecObject>},
        {sketch, VekISketch::MetaObject(), &VekCreateExtension<VekSketchExtISpecObject>},
        {sketch, VekI2DElementFactory::MetaObject(), &VekCreateExtension<VekSketchExtISpecObject>},
        {sketch, LifeCycleObject::MetaObject(), &VekCreateExtension<VekSketchExtISpecObject>},
        {arc, VekI2DArc::MetaObject(), &VekCreateExtension<VekI2DArcExt>},
        {imported, VekI2DImportedGeometry::MetaObject(), &VekCreateExtension<VekI2DImportedGeometryExt>},
        {sets, VekI2DImportedGeometrySet::MetaObject(), &VekCreateExtension<VekI2DImportedGeometrySetExt>},
        {VekSketchFactoryExt::MetaObject(), VekISketchFactory::MetaObject(), &VekCreateExtension<VekSketchFactoryExt>},
    });
    return true;
}

const bool registered = Register();

}  // namespace

// Makes sure the rows are in whatever order translation units start.
bool VekSketcherRegistered() { return registered; }
