#include "VekSketchExtISpecObject.h"

#include <cmath>

#include "VekAssert.h"
#include "VekDrwTolerance.h"
#include "VekFeature.h"
#include "VekI2DImportedGeometry.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekIDescendants.h"
#include "VekISketchApplPlug.h"
#include "VekISketchObjectStartUps.h"
#include "VekIUpdateError.h"
#include "VekMathPlane.h"
#include "VekMfErrUpdate.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekSketchExtISpecObject, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(), "Sketch",
                 "VekSketcher")

namespace {

constexpr const char* Imported3DAttr = "Imported3DElem";
// Data attributes of the 2D element types, with their sizes.
struct ElementData {
    const char* attr;
    int size;
};
constexpr ElementData DataAttrs[] = {{"Point2DData", 2}, {"Line2DData", 4}, {"Circle2DData", 5}};
constexpr const char* SolveManagerType = "SketchSolveManager";

enum PlugPoint { AfterCreationPoint, AfterIsolationPoint };

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

double Tolerance(int index) {
    double t = 0.0;
    (void)GetDrwTolerance(index, t);
    return t;
}

// True when every data attribute the element holds has its size and finite values.
bool ElementIsValid(VekBaseUnknown* element) {
    for (const ElementData& d : DataAttrs) {
        if (!VekSpecAttrByName::IsValuated(element, d.attr)) continue;
        VekListOfDouble values;
        if (FAILED(VekSpecAttrByName::GetDoubles(element, d.attr, values)) || values.Size() != d.size) return false;
        for (int i = 1; i <= values.Size(); ++i)
            if (!std::isfinite(values[i])) return false;
    }
    return true;
}

bool IsSolveManager(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec && spec->IsAKindOfType(SolveManagerType);
}

}  // namespace

HRESULT VekSketchExtISpecObject::Build() {
    VekIDescendants_var children(GetOwner());
    VekListValVekISpecObject_var descendants;
    if (children) (void)children->GetAllChildren("", descendants);
    // Evaluating the sketch recomputes its elements first: imported geometry follows its 3D source.
    for (int i = 1; i <= descendants.Size(); ++i)
        if (descendants[i] && !descendants[i]->IsUpToDate()) (void)descendants[i]->Update();
    for (int i = 1; i <= descendants.Size(); ++i)
        if (!ElementIsValid(descendants[i].get())) return E_FAIL;
    return S_OK;
}

HRESULT VekSketchExtISpecObject::ManageErrors() {
    VekIUpdateError_var errors(GetOwner());
    VEK_ENSURE_HANDLE(errors, E_UNEXPECTED);
    if (SUCCEEDED(Build())) {
        errors->ResetUpdateError();
        return S_OK;
    }
    VekMfErrUpdate error("The sketch cannot be evaluated.");
    error.SetAssociatedFeature(GetOwner());
    errors->SetUpdateError(&error);
    return E_FAIL;
}

HRESULT VekSketchExtISpecObject::OpenEdition() { return VekNotImplemented(); }
HRESULT VekSketchExtISpecObject::SaveEdition() { return VekNotImplemented(); }
HRESULT VekSketchExtISpecObject::CloseEdition() { return VekNotImplemented(); }
HRESULT VekSketchExtISpecObject::GetEditionState(int&) { return VekNotImplemented(); }
HRESULT VekSketchExtISpecObject::ListGroups(VekListValVekBaseUnknown_var&) { return VekNotImplemented(); }

HRESULT VekSketchExtISpecObject::Evaluate() {
    const HRESULT built = Build();
    const HRESULT managed = ManageErrors();
    return FAILED(built) ? built : managed;
}

HRESULT VekSketchExtISpecObject::Transform(const double*) { return VekNotImplemented(); }

HRESULT VekSketchExtISpecObject::IsEmpty(bool& empty) {
    VekListValVekBaseUnknown_var components;
    const HRESULT rc = ListComponents(components);
    if (SUCCEEDED(rc)) empty = components.Size() == 0;
    return rc;
}

HRESULT VekSketchExtISpecObject::GetAxisData(double* origin, double* firstDirection, double* secondDirection) {
    VEK_ENSURE_POINTER(origin && firstDirection && secondDirection, E_INVALIDARG);
    VekListOfDouble axis;
    HRESULT rc = VekSpecAttrByName::GetDoubles(GetOwner(), AxisAttr, axis);
    if (FAILED(rc)) return rc;
    if (rc == S_OK && axis.Size() == 9) {
        for (int i = 0; i < 3; ++i) {
            origin[i] = axis[1 + i];
            firstDirection[i] = axis[4 + i];
            secondDirection[i] = axis[7 + i];
        }
        return S_OK;
    }
    // Never written: the plane z = 0 with the x and y axes.
    const double o[3] = {0, 0, 0}, d1[3] = {1, 0, 0}, d2[3] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) origin[i] = o[i], firstDirection[i] = d1[i], secondDirection[i] = d2[i];
    return S_FALSE;
}

HRESULT VekSketchExtISpecObject::SetAxisData(const double* origin, const double* firstDirection,
                                             const double* secondDirection) {
    VekMathPlane check;
    VEK_ENSURE_SUCCESS(check.Set(origin, firstDirection, secondDirection), "Invalid sketch axis data", E_INVALIDARG);
    double o[3], d1[3], d2[3];
    if (FAILED(GetAxisData(o, d1, d2))) return E_FAIL;
    VekListOfDouble axis;
    bool same = VekSpecAttrByName::IsValuated(GetOwner(), AxisAttr);
    for (int i = 0; i < 3; ++i) same = same && o[i] == origin[i];
    for (int i = 0; i < 3; ++i) same = same && d1[i] == firstDirection[i];
    for (int i = 0; i < 3; ++i) same = same && d2[i] == secondDirection[i];
    if (same) return S_FALSE;
    for (int i = 0; i < 3; ++i) axis.Append(origin[i]);
    for (int i = 0; i < 3; ++i) axis.Append(firstDirection[i]);
    for (int i = 0; i < 3; ++i) axis.Append(secondDirection[i]);
    const HRESULT rc = VekSpecAttrByName::SetDoubles(GetOwner(), AxisAttr, axis);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekSketchExtISpecObject::GetPlanarSupport(VekISpecObject_var& support) {
    support = nullptr;
    VekBaseUnknown_var found = VekSpecAttrByName::GetLink(GetOwner(), PlanarSupportAttr);
    if (!found) return S_FALSE;
    support = found;
    return support ? S_OK : E_FAIL;
}

HRESULT VekSketchExtISpecObject::AttachToPlane(VekBaseUnknown* plane) {
    VEK_ENSURE_POINTER(plane, E_INVALIDARG);
    VekISpecObject_var support;
    VEK_ENSURE(GetPlanarSupport(support) == S_OK, "The sketch has no planar support", E_FAIL);
    return VekSpecAttrByName::SetLink(support.get(), "Support", plane);
}

HRESULT VekSketchExtISpecObject::GetCenterLine(VekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekSketchExtISpecObject::GetAbsolute2DAxis(VekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekSketchExtISpecObject::GetCurrentAxis(VekBaseUnknown_var&) { return VekNotImplemented(); }

HRESULT VekSketchExtISpecObject::Isolate(const VekListValVekBaseUnknown_var& elements) {
    VekFeature* self = Feature();
    VekListValVekBaseUnknown_var isolated;
    for (int i = 1; i <= elements.Size(); ++i) {
        VekBaseUnknown* e = elements[i].get();
        VekFeature* f = VekFeature::FromUnknown(e);
        bool inSketch = false;
        for (VekFeature* up = f ? f->GetFather() : nullptr; up != nullptr && !inSketch; up = up->GetFather())
            inSketch = up == self;
        VEK_ENSURE(inSketch && VekSpecAttrByName::Has(e, Imported3DAttr), "Not an imported element of the sketch",
                   E_INVALIDARG);
    }
    for (int i = 1; i <= elements.Size(); ++i) {
        VekBaseUnknown* e = elements[i].get();
        const HRESULT rc = VekSpecAttrByName::SetLink(e, Imported3DAttr, nullptr);
        if (FAILED(rc)) return rc;
        isolated.Append(VekBaseUnknown_var(e->GetImpl()));
    }
    return TellPlug(AfterIsolationPoint, isolated);
}

HRESULT VekSketchExtISpecObject::GetSupport(VekBaseUnknown_var& support) {
    support = nullptr;
    VekISpecObject_var planar;
    if (GetPlanarSupport(planar) != S_OK) return S_FALSE;
    support = VekSpecAttrByName::GetLink(planar.get(), "Support");
    return support ? S_OK : S_FALSE;
}

HRESULT VekSketchExtISpecObject::ListComponents(VekListValVekBaseUnknown_var& components) {
    VekIDescendants_var children(GetOwner());
    if (!children) return E_UNEXPECTED;
    VekListValVekISpecObject_var direct;
    const HRESULT rc = children->GetDirectChildren("", direct);
    if (FAILED(rc)) return rc;
    for (int i = 1; i <= direct.Size(); ++i)
        if (!IsSolveManager(direct[i].get())) components.Append(VekBaseUnknown_var(direct[i]->GetImpl()));
    return S_OK;
}

HRESULT VekSketchExtISpecObject::GetProfile(VekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekSketchExtISpecObject::ResetOrientation() { return VekNotImplemented(); }

HRESULT VekSketchExtISpecObject::GetSolvingStatus(int& status) {
    status = SUCCEEDED(Build()) ? 0 : 1;
    return S_OK;
}

HRESULT VekSketchExtISpecObject::CreatePoint(double x, double y, VekISpecObject** out) {
    if (!Finite({x, y})) return CreateElement(nullptr, nullptr, nullptr, {}, nullptr, out);
    VekListOfDouble d;
    d.Append(x), d.Append(y);
    return CreateElement("Point2D", nullptr, "Point2DData", d, nullptr, out);
}

HRESULT VekSketchExtISpecObject::CreateLine(double x1, double y1, double x2, double y2, VekISpecObject** out) {
    if (!Finite({x1, y1, x2, y2}) || std::hypot(x2 - x1, y2 - y1) <= Tolerance(1))
        return CreateElement(nullptr, nullptr, nullptr, {}, nullptr, out);
    VekListOfDouble d;
    d.Append(x1), d.Append(y1), d.Append(x2), d.Append(y2);
    return CreateElement("Line2D", nullptr, "Line2DData", d, nullptr, out);
}

HRESULT VekSketchExtISpecObject::CreateArc(double cx, double cy, double radius, double start, double end,
                                           VekISpecObject** out) {
    if (!Finite({cx, cy, radius, start, end}) || radius <= Tolerance(1))
        return CreateElement(nullptr, nullptr, nullptr, {}, nullptr, out);
    VekListOfDouble d;
    d.Append(cx), d.Append(cy), d.Append(radius), d.Append(start), d.Append(end);
    return CreateElement("Circle2D", nullptr, "Circle2DData", d, nullptr, out);
}

HRESULT VekSketchExtISpecObject::CreateImportSet(VekUseEdgeKind kind, VekBaseUnknown* element3D, VekISpecObject** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    using Method = HRESULT (VekISketchObjectStartUps::*)(VekUnicodeString&, VekUnicodeString&);
    Method method = nullptr;
    switch (kind) {
        case VekUseEdgeKind::Projected: method = &VekISketchObjectStartUps::GetProjectedGeometryStartUpInfo; break;
        case VekUseEdgeKind::Intersected: method = &VekISketchObjectStartUps::GetIntersectedGeometryStartUpInfo; break;
        case VekUseEdgeKind::Silhouette: method = &VekISketchObjectStartUps::GetSilhouetteGeometryStartUpInfo; break;
        case VekUseEdgeKind::Offset: method = &VekISketchObjectStartUps::GetOffsetGeometryStartUpInfo; break;
        case VekUseEdgeKind::R21Projected:
            method = &VekISketchObjectStartUps::GetR21ProjectedGeometryStartUpInfo;
            break;
        case VekUseEdgeKind::R21Intersected:
            method = &VekISketchObjectStartUps::GetR21IntersectedGeometryStartUpInfo;
            break;
        case VekUseEdgeKind::R21Silhouette:
            method = &VekISketchObjectStartUps::GetR21SilhouetteGeometryStartUpInfo;
            break;
    }
    VEK_ENSURE(method != nullptr, "Unknown use-edge kind", E_INVALIDARG);
    VekFeature* self = Feature();
    VEK_ENSURE(self != nullptr && !self->IsDeleted(), "Invalid 2D element data", E_INVALIDARG);
    VekISketchObjectStartUps_var startUps(GetOwner());
    VEK_ENSURE_HANDLE(startUps, E_UNEXPECTED);
    VekUnicodeString startUp, catalog;
    VEK_ENSURE_SUCCESS((startUps.get()->*method)(startUp, catalog), "No start-up for this use-edge kind", E_FAIL);
    VekISpecObject_var made;
    VEK_ENSURE(SUCCEEDED(VekOsmSUHandler(startUp, "", catalog).Instanciate(made, GetOwner(), "")) && made,
               "Cannot create the 2D element", E_FAIL);
    if (!VekI2DImportedGeometrySet_var(made)) {
        (void)VekSpecModeler::Delete(VekFeature::FromUnknown(made.get()), 0);
        VEK_ASSERT_MSG("The start-up makes no import set");
        return E_FAIL;
    }
    return FinishElement(VekBaseUnknown_var(made.get()), nullptr, nullptr, {}, element3D, out);
}

HRESULT VekSketchExtISpecObject::CreateImportedArc(VekISpecObject* set, VekBaseUnknown* element3D, double cx, double cy,
                                                   double radius, double start, double end, VekISpecObject** out) {
    if (!Finite({cx, cy, radius, start, end}) || radius <= Tolerance(1))
        return CreateElement(nullptr, nullptr, nullptr, {}, nullptr, out);
    VekListOfDouble d;
    d.Append(cx), d.Append(cy), d.Append(radius), d.Append(start), d.Append(end);
    return CreateElement("Imported2DArc", set, "Circle2DData", d, element3D, out);
}

HRESULT VekSketchExtISpecObject::CreateImportedLine(VekISpecObject* set, VekBaseUnknown* element3D, double x1,
                                                    double y1, double x2, double y2, VekISpecObject** out) {
    if (!Finite({x1, y1, x2, y2}) || std::hypot(x2 - x1, y2 - y1) <= Tolerance(1))
        return CreateElement(nullptr, nullptr, nullptr, {}, nullptr, out);
    VekListOfDouble d;
    d.Append(x1), d.Append(y1), d.Append(x2), d.Append(y2);
    return CreateElement("Imported2DLine", set, "Line2DData", d, element3D, out);
}

HRESULT VekSketchExtISpecObject::CreateElement(const char* lateType, VekBaseUnknown* father, const char* dataAttr,
                                               const VekListOfDouble& data, VekBaseUnknown* element3D,
                                               VekISpecObject** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VekFeature* self = Feature();
    VEK_ENSURE(lateType != nullptr && self != nullptr && !self->IsDeleted(), "Invalid 2D element data", E_INVALIDARG);
    // An import set given must be a set of this sketch.
    if (father != nullptr) {
        VekI2DImportedGeometrySet_var set(father);
        VekFeature* f = VekFeature::FromUnknown(father);
        VEK_ENSURE(set && f != nullptr && f->GetFather() == self, "Not an import set of the sketch", E_INVALIDARG);
    }
    const VekMetaClass* type = fct_FindMetaObject(lateType);
    VekBaseUnknown_var element;
    VEK_ENSURE(type != nullptr && SUCCEEDED(VekSpecModeler::CreateFeature(type, self->GetContainer(), {},
                                                                          VekOut<VekFeature, VekBaseObject>(element))),
               "Cannot create the 2D element", E_FAIL);
    return FinishElement(element, father, dataAttr, data, element3D, out);
}

HRESULT VekSketchExtISpecObject::FinishElement(VekBaseUnknown_var element, VekBaseUnknown* father, const char* dataAttr,
                                               const VekListOfDouble& data, VekBaseUnknown* element3D,
                                               VekISpecObject** out) {
    VekBaseUnknown* parent = father != nullptr ? father->GetImpl() : GetOwner();
    HRESULT rc = dataAttr ? VekSpecAttrByName::SetDoubles(element.get(), dataAttr, data) : S_OK;
    if (SUCCEEDED(rc) && element3D != nullptr)
        rc = VekSpecAttrByName::SetLink(element.get(), Imported3DAttr, element3D);
    VekIDescendants_var children(parent);
    VekISpecObject_var spec(element);
    if (SUCCEEDED(rc)) rc = children && spec ? children->Append(spec.get()) : E_UNEXPECTED;
    if (FAILED(rc)) {
        // Nothing half-made stays behind.
        (void)VekSpecModeler::Delete(VekFeature::FromUnknown(element.get()), 0);
        VEK_ASSERT_MSG("Cannot create the 2D element");
        return rc;
    }
    VekListValVekBaseUnknown_var news;
    news.Append(element);
    (void)TellPlug(AfterCreationPoint, news);
    *out = spec.get();
    (*out)->AddRef();
    return S_OK;
}

HRESULT VekSketchExtISpecObject::TellPlug(int point, const VekListValVekBaseUnknown_var& elements) {
    VekISketchApplPlug_var plug(GetOwner());
    if (!plug) return S_OK;  // a sketch without application has nobody to tell
    VekISketch_var self(GetOwner());
    return point == AfterCreationPoint ? plug->AfterCreation(self.get(), elements)
                                       : plug->AfterIsolation(self.get(), elements);
}
