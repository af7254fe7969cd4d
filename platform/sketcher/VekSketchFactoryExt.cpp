/*
 * Turns a type code into a catalog and start-up pair and builds a sketch from it in the container
 * object that this extension belongs to. CreateSketch does only the lookup; MakeSketch validates
 * the container, the catalog and the type, then creates the features and links them step by step.
 * One HRESULT runs through the linking steps, so the first failure skips the rest and leads to a
 * single cleanup block. On success both out pointers carry a reference that belongs to the caller.
 */
#include "VekSketchFactoryExt.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekFeature.h"
#include "VekIDescendants.h"
#include "VekISketch.h"
#include "VekMathPlane.h"
#include "VekSharedNames.h"
#include "VekSketchExtISpecObject.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekSketchFactoryExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::VekMoxCont, "VekSketcher")

namespace {

struct SketchType {
    int code;
    const char* catalog;
    const char* startUp;
};
// The first row with a matching code wins, so codes must stay unique. A new kind of sketch needs
// only a row here.
constexpr SketchType SketchTypes[] = {
    {SketchTypeView, VekCatalogName::Pellwise, VekTypeName::ViewMox},
    {SketchTypeSectionSubView, VekCatalogName::Korrun, VekTypeName::SectionSubViewMox},
    {SketchTypeProfileView, VekCatalogName::Stavel, VekTypeName::ProfileView},
};

// Creates one feature of a late type in the container; null on failure.
VekBaseUnknown_var Create(const VekMetaClass* type, VekContainer* container) {
    // Declared or looked-up types are passed in directly, so a null type has to end here as a
    // failed creation.
    if (type == nullptr) return nullptr;
    VekBaseUnknown_var made;
    const HRESULT rc = VekSpecModeler::CreateFeature(type, container, {}, VekOut<VekFeature, VekBaseObject>(made));
    return SUCCEEDED(rc) ? made : nullptr;
}

}  // namespace

HRESULT VekSketchFactoryExt::CreateSketch(int typeCode, VekBaseUnknown* support, VekISpecObject** sketch,
                                          VekBaseUnknown** planarSupport) {
    for (const SketchType& t : SketchTypes)
        if (t.code == typeCode) return MakeSketch(GetOwner(), t.catalog, t.startUp, support, sketch, planarSupport);
    // This path never gets to MakeSketch, so it clears the out pointers itself, and only those
    // that were given.
    VEK_ASSERT_INT(typeCode, "Unknown sketch type code");
    if (sketch != nullptr) *sketch = nullptr;
    if (planarSupport != nullptr) *planarSupport = nullptr;
    return E_INVALIDARG;
}

HRESULT VekSketchFactoryExt::MakeSketch(VekBaseUnknown* containerObject, const char* catalogName, const char* startUp,
                                        VekBaseUnknown* support, VekISpecObject** sketch,
                                        VekBaseUnknown** planarSupport) {
    VEK_ENSURE_POINTER(sketch && planarSupport && catalogName && startUp, E_INVALIDARG);
    *sketch = nullptr;
    *planarSupport = nullptr;
    VekContainer* container = VekContainer::FromUnknown(containerObject);
    VEK_ENSURE_POINTER(container, E_INVALIDARG);
    // Everything is checked before the first feature is made, so that a refusal makes nothing.
    const VekSpecCatalog* catalog = VekSpecCatalog::Load(catalogName);
    const VekMetaClass* type = catalog ? catalog->FindStartUp(startUp) : nullptr;
    VEK_ENSURE(type != nullptr, "No sketch start-up in the catalog", E_FAIL);
    bool isSketch = false;
    // A type qualifies when it or a type above it is named "Sketch"; the start-up's own name plays
    // no part.
    for (const VekMetaClass* t = type; t != nullptr; t = t->SuperType()) isSketch = isSketch || t->Name() == "Sketch";
    VekMathPlane plane;
    bool hasPlane = false;
    if (support != nullptr) {
        VekListOfDouble data;
        // Only a list of exactly nine numbers is used, as three triples starting at 0, 3 and 6.
        // The list counts from 1, so values[0] is data[1] and values[8] is data[9]. Anything else
        // is no error: hasPlane stays false and the axis step is skipped.
        if (VekSpecAttrByName::GetDoubles(support, "PlaneData", data) == S_OK && data.Size() == 9) {
            double values[9];
            for (int i = 0; i < 9; ++i) values[i] = data[i + 1];
            hasPlane = SUCCEEDED(plane.Set(values, values + 3, values + 6));
        }
    }
    VEK_ENSURE(isSketch, "The start-up is not a sketch", E_FAIL);

    // Each creation needs the one before it, so a failure leaves the later handles null and solver
    // alone tells whether all three exist.
    VekBaseUnknown_var made = Create(type, container);
    VekBaseUnknown_var planar = made ? Create(VekDeclareLateType(VekTypeName::SketchSupport), container) : nullptr;
    VekBaseUnknown_var solver = planar ? Create(VekDeclareLateType("SketchSolveManager"), container) : nullptr;
    HRESULT rc = solver ? S_OK : E_FAIL;
    if (SUCCEEDED(rc))
        rc = VekSpecAttrByName::SetLink(made.get(), VekSketchExtISpecObject::PlanarSupportAttr, planar.get());
    if (SUCCEEDED(rc) && support != nullptr) rc = VekSpecAttrByName::SetLink(planar.get(), "Support", support);
    VekIDescendants_var children(made);
    VekISpecObject_var solverSpec(solver);
    // A sketch without descendants or a solver without VekISpecObject ends as E_UNEXPECTED instead
    // of a call through a null handle.
    if (SUCCEEDED(rc)) rc = children && solverSpec ? children->Append(solverSpec.get()) : E_UNEXPECTED;
    if (SUCCEEDED(rc))
        rc = VekSpecAttrByName::SetLink(made.get(), VekSketchExtISpecObject::SolveManagerAttr, solver.get());
    if (SUCCEEDED(rc) && VekSpecAttrByName::Has(made.get(), "SolveManager"))
        rc = VekSpecAttrByName::SetLink(made.get(), "SolveManager", solver.get());
    // The axis is read back from the plane object rather than taken from the nine raw numbers, so
    // the sketch gets the directions as VekMathPlane holds them.
    if (SUCCEEDED(rc) && hasPlane) {
        VekISketch_var axis(made);
        VekMathVector d1, d2;
        plane.GetDirections(d1, d2);
        double o[3], a[3], b[3];
        plane.GetOrigin().GetCoord(o[0], o[1], o[2]);
        d1.GetCoord(a[0], a[1], a[2]);
        d2.GetCoord(b[0], b[1], b[2]);
        rc = axis ? axis->SetAxisData(o, a, b) : E_UNEXPECTED;
    }
    // Failed creations arrive here too. The sketch is deleted first, which may already take the
    // other two, so IsDeleted is tested before each deletion.
    if (FAILED(rc)) {
        // Nothing half-made stays behind: the sketch takes its support and solve manager with it.
        for (VekBaseUnknown* f : {made.get(), planar.get(), solver.get()})
            if (VekFeature* feature = VekFeature::FromUnknown(f); feature != nullptr && !feature->IsDeleted())
                (void)VekSpecModeler::Delete(feature, 0);
        VEK_ASSERT_MSG("Cannot make the sketch");
        return FAILED(rc) ? rc : E_FAIL;
    }
    // The local handles drop their references on return, which is why both results get an AddRef
    // first.
    VekISpecObject_var result(made);
    *sketch = result.get();
    (*sketch)->AddRef();
    *planarSupport = planar->GetImpl();
    (*planarSupport)->AddRef();
    return S_OK;
}
