#include "VekPartStandIn.h"

#include <cmath>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekIMfPlane.h"
#include "VekIPrtContainer.h"
#include "VekMathTolerances.h"
#include "VekOsmSUHandler.h"
#include "VekPlaneAttrToolbox.h"
#include "VekSharedNames.h"
#include "VekSketchFactoryExt.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace {

constexpr const char* HostCatalog = VekCatalogName::VekHost;

// A new feature of a host start-up in the container of where (a container or a feature); null on failure.
VekISpecObject_var Make(const char* startUp, VekBaseUnknown* where, const VekUnicodeString& name) {
    VekOsmSUHandler handler(startUp, "", HostCatalog);
    VekISpecObject_var made;
    if (FAILED(handler.Instanciate(made, where, name))) return nullptr;
    return made;
}

// Deletes what was made before a later step failed, so that a refusal leaves nothing behind.
void Discard(VekISpecObject_var& made) {
    if (made) (void)VekSpecObjServices::Delete(made.get());
    made = nullptr;
}

bool IsOfType(VekBaseUnknown* object, const char* lateType) {
    if (object == nullptr) return false;
    VekISpecObject_var spec(object);
    return spec && !spec->IsNull() && spec->IsAKindOfType(lateType);
}

bool IsValidPlane(const VekMathPlane& plane) {
    VekMathPlane checked;
    VekMathVector d1, d2;
    plane.GetDirections(d1, d2);
    return SUCCEEDED(checked.Set(plane.GetOrigin(), d1, d2));
}

VekMathPoint PointOf(const double* c) { return VekMathPoint(c[0], c[1], c[2]); }

}  // namespace

HRESULT VekPartStandIn::CreatePart(const VekUnicodeString& name, VekVar<VekDocument>& document,
                                   VekISpecObject_var& part) {
    document = nullptr;
    part = nullptr;
    VekVar<VekDocument> made = VekDocument::Create(PartDocumentKind);
    if (!made) return E_FAIL;
    const HRESULT rc = BuildPart(made.get(), name, part);
    if (FAILED(rc)) {
        made->Close();
        return rc;
    }
    document = made;
    return S_OK;
}

HRESULT VekPartStandIn::BuildPart(VekDocument* document, const VekUnicodeString& name, VekISpecObject_var& part) {
    part = nullptr;
    VEK_ENSURE_POINTER(document, E_INVALIDARG);
    VekContainer* container = document->FindContainer(VekDocument::PartContainerType);
    VEK_ENSURE(container != nullptr, "The document is not a part document", E_INVALIDARG);
    VekIPrtContainer_var prt(static_cast<VekIContainer*>(container));
    VekISpecObject_var existing;
    VEK_ENSURE(prt && FAILED(prt->GetPart(existing)), "The document has a part already", E_FAIL);
    VekISpecObject_var made = Make(VekTypeName::MechanicalPart, static_cast<VekIContainer*>(container), name);
    VEK_ENSURE(made, "Cannot make the part feature", E_FAIL);
    struct StandardPlane {
        const char* name;
        VekMathVector first;
        VekMathVector second;
    };
    const StandardPlane planes[] = {
        {PlaneXYName, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},
        {PlaneYZName, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
        {PlaneZXName, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}},
    };
    VekISpecObject_var xy;
    for (const StandardPlane& p : planes) {
        VekISpecObject_var plane;
        if (FAILED(AddPlane(made.get(), VekMathPlane(VekMathPoint(), p.first, p.second), p.name, plane))) {
            Discard(made);
            return E_FAIL;
        }
        if (!xy) xy = plane;
    }
    VekISpecObject_var body;
    if (FAILED(AddBox(made.get(), BodyName, PointOf(BoxLow), PointOf(BoxHigh), body))) {
        Discard(made);
        return E_FAIL;
    }
    VekISpecObject_var sketch;
    if (FAILED(AddSketch(made.get(), xy.get(), sketch))) {
        Discard(made);
        return E_FAIL;
    }
    part = made;
    return S_OK;
}

HRESULT VekPartStandIn::AddPlane(VekBaseUnknown* part, const VekMathPlane& plane, const VekUnicodeString& name,
                                 VekISpecObject_var& out) {
    out = nullptr;
    VEK_ENSURE(IsOfType(part, VekTypeName::MechanicalPart), "Not a part feature", E_INVALIDARG);
    VEK_ENSURE(IsValidPlane(plane), "Degenerate plane", E_INVALIDARG);
    VekISpecObject_var made = Make("Plane", part, name);
    if (!made ||
        FAILED(VekSpecAttrByName::SetDoubles(made.get(), "PlaneData", VekPlaneAttrToolbox::PlaneValues(plane))) ||
        FAILED(VekSpecAttrByName::Append(part, "PlaneList", made.get()))) {
        Discard(made);
        VEK_ASSERT_MSG("Cannot make the plane");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}

HRESULT VekPartStandIn::AddBody(VekBaseUnknown* part, const VekUnicodeString& name, VekISpecObject_var& out) {
    out = nullptr;
    VEK_ENSURE(IsOfType(part, VekTypeName::MechanicalPart), "Not a part feature", E_INVALIDARG);
    VekISpecObject_var made = Make("Body", part, name);
    if (!made || FAILED(VekSpecAttrByName::Append(part, "Bodies", made.get()))) {
        Discard(made);
        VEK_ASSERT_MSG("Cannot make the body");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}

HRESULT VekPartStandIn::AddFace(VekBaseUnknown* body, const VekMathPlane& plane, const VekListOfMathPoint& points,
                                VekISpecObject_var& out) {
    out = nullptr;
    VEK_ENSURE(IsOfType(body, "Body"), "Not a body", E_INVALIDARG);
    VEK_ENSURE(IsValidPlane(plane), "Degenerate plane", E_INVALIDARG);
    VEK_ENSURE_INT(points.Size() >= 3, points.Size(), "A face needs three points", E_INVALIDARG);
    VekListOfDouble coordinates;
    for (const VekMathPoint& p : points) {
        double distance = 0.0;
        VEK_ENSURE(SUCCEEDED(plane.DistanceTo(p, distance)) && std::isfinite(distance) &&
                       distance <= VekMathDistanceTolerance(),
                   "A point of the face is off its plane", E_INVALIDARG);
        coordinates.Append(p.GetX());
        coordinates.Append(p.GetY());
        coordinates.Append(p.GetZ());
    }
    VekISpecObject_var made = Make("Face", body, "");
    if (!made ||
        FAILED(VekSpecAttrByName::SetDoubles(made.get(), "FacePlane", VekPlaneAttrToolbox::PlaneValues(plane))) ||
        FAILED(VekSpecAttrByName::SetDoubles(made.get(), "FacePoints", coordinates)) ||
        FAILED(VekSpecAttrByName::Append(body, "Faces", made.get()))) {
        Discard(made);
        VEK_ASSERT_MSG("Cannot make the face");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}

HRESULT VekPartStandIn::AddFaceOn(VekBaseUnknown* body, VekBaseUnknown* plane, const VekListOfMathPoint& points,
                                  VekISpecObject_var& out) {
    out = nullptr;
    VekIMfPlane_var source(plane);
    VekMathPlane onPlane;
    VEK_ENSURE(source && SUCCEEDED(source->GetPlane(onPlane)), "Not a plane feature", E_INVALIDARG);
    VekISpecObject_var made;
    const HRESULT rc = AddFace(body, onPlane, points, made);
    if (FAILED(rc)) return rc;
    if (FAILED(VekSpecAttrByName::SetLink(made.get(), "FaceOrigin", plane))) {
        (void)VekSpecAttrByName::Remove(body, "Faces", made.get());
        Discard(made);
        VEK_ASSERT_MSG("Cannot make the face");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}

HRESULT VekPartStandIn::AddCurvedFace(VekBaseUnknown* body, const VekMathPoint& origin, const VekMathVector& axis,
                                      double radius, VekISpecObject_var& out) {
    out = nullptr;
    VEK_ENSURE(IsOfType(body, "Body"), "Not a body", E_INVALIDARG);
    double ax = 0.0, ay = 0.0, az = 0.0;
    axis.GetCoord(ax, ay, az);
    VEK_ENSURE(std::isfinite(radius) && radius > VekMathDistanceTolerance() && std::isfinite(ax + ay + az) &&
                   ax * ax + ay * ay + az * az > 0.0,
               "Degenerate cylinder", E_INVALIDARG);
    VekListOfDouble data;
    for (double v : {origin.GetX(), origin.GetY(), origin.GetZ(), ax, ay, az}) data.Append(v);
    VekISpecObject_var made = Make("CurvedFace", body, "");
    if (!made || FAILED(VekSpecAttrByName::SetDoubles(made.get(), "CurvedAxis", data)) ||
        FAILED(VekSpecAttrByName::SetDouble(made.get(), "CurvedRadius", radius)) ||
        FAILED(VekSpecAttrByName::Append(body, "Faces", made.get()))) {
        Discard(made);
        VEK_ASSERT_MSG("Cannot make the face");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}

HRESULT VekPartStandIn::AddInversePlane(VekBaseUnknown* part, VekBaseUnknown* plane, const VekUnicodeString& name,
                                        VekISpecObject_var& out) {
    out = nullptr;
    VEK_ENSURE(IsOfType(part, VekTypeName::MechanicalPart) && IsOfType(plane, "Plane"),
               "Not a part and one of its planes", E_INVALIDARG);
    VekISpecObject_var made = Make("InversePlane", part, name);
    if (!made || FAILED(VekSpecAttrByName::SetLink(made.get(), "InversedPlane", plane)) ||
        FAILED(VekSpecAttrByName::Append(part, "PlaneList", made.get()))) {
        Discard(made);
        VEK_ASSERT_MSG("Cannot make the plane");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}

HRESULT VekPartStandIn::AddBox(VekBaseUnknown* part, const VekUnicodeString& name, const VekMathPoint& low,
                               const VekMathPoint& high, VekISpecObject_var& out) {
    out = nullptr;
    const VekMathVector size = high - low;
    double sx = 0.0, sy = 0.0, sz = 0.0;
    size.GetCoord(sx, sy, sz);
    const double tolerance = VekMathDistanceTolerance();
    VEK_ENSURE(sx > tolerance && sy > tolerance && sz > tolerance && std::isfinite(sx + sy + sz),
               "The box has no volume", E_INVALIDARG);
    VekISpecObject_var body;
    HRESULT rc = AddBody(part, name, body);
    if (FAILED(rc)) return rc;
    const VekMathVector x(1.0, 0.0, 0.0), y(0.0, 1.0, 0.0), z(0.0, 0.0, 1.0);
    // Each face: a corner and its two edges, first x second pointing out of the box.
    struct Side {
        VekMathPoint corner;
        VekMathVector first;
        double firstLength;
        VekMathVector second;
        double secondLength;
    };
    const Side sides[] = {
        {low, y, sy, x, sx},           // z low, normal -z
        {low + z * sz, x, sx, y, sy},  // z high, normal +z
        {low, x, sx, z, sz},           // y low, normal -y
        {low + y * sy, z, sz, x, sx},  // y high, normal +y
        {low, z, sz, y, sy},           // x low, normal -x
        {low + x * sx, y, sy, z, sz},  // x high, normal +x
    };
    for (const Side& s : sides) {
        VekListOfMathPoint corners;
        corners.Append(s.corner);
        corners.Append(s.corner + s.first * s.firstLength);
        corners.Append(s.corner + s.first * s.firstLength + s.second * s.secondLength);
        corners.Append(s.corner + s.second * s.secondLength);
        VekISpecObject_var face;
        rc = AddFace(body.get(), VekMathPlane(s.corner, s.first, s.second), corners, face);
        if (FAILED(rc)) {
            Discard(body);
            return rc;
        }
    }
    out = body;
    return S_OK;
}

HRESULT VekPartStandIn::AddSketch(VekBaseUnknown* part, VekBaseUnknown* plane, VekISpecObject_var& out) {
    out = nullptr;
    VEK_ENSURE(IsOfType(part, VekTypeName::MechanicalPart) && IsOfType(plane, "Plane"),
               "Not a part and one of its planes", E_INVALIDARG);
    VekISpecObject_var partSpec(part);
    VekIContainer_var container = partSpec->GetFeatContainer();
    VekISpecObject_var planeSpec(plane);
    VEK_ENSURE(container && planeSpec->GetFeatContainer().get() == container.get(), "The plane is not of the part",
               E_INVALIDARG);
    VekISpecObject* sketch = nullptr;
    VekBaseUnknown* support = nullptr;
    HRESULT rc = VekSketchFactoryExt::MakeSketch(container.get(), HostCatalog, "PRTSketch", plane, &sketch, &support);
    if (support != nullptr) support->Release();
    VEK_ENSURE(SUCCEEDED(rc) && sketch != nullptr, "Cannot make the sketch", FAILED(rc) ? rc : E_FAIL);
    VekISpecObject_var made = VekISpecObject_var::Adopt(sketch);
    if (FAILED(VekSpecAttrByName::Append(part, "SketchList", made.get()))) {
        Discard(made);
        VEK_ASSERT_MSG("Cannot list the sketch");
        return E_FAIL;
    }
    out = made;
    return S_OK;
}

HRESULT VekPartStandIn::CreateProduct(const VekUnicodeString& name, VekVar<VekDocument>& document,
                                      VekISpecObject_var& product) {
    document = nullptr;
    product = nullptr;
    VekVar<VekDocument> made = VekDocument::Create(ProductDocumentKind);
    VekContainer* container = nullptr;
    // The root product lives where the layout looks for its 3D reference: the container "VekPrtCont".
    if (!made ||
        FAILED(made->CreateContainer(VekDocument::PartContainerType, VekDocument::PartContainerType, &container)) ||
        container == nullptr) {
        if (made) made->Close();
        VEK_ASSERT_MSG("Cannot make the product document");
        return E_FAIL;
    }
    VekVar<VekContainer> held = VekVar<VekContainer>::Adopt(container);
    VekISpecObject_var root = Make(VekTypeName::ASMPRODUCT, static_cast<VekIContainer*>(container), name);
    if (!root) {
        made->Close();
        VEK_ASSERT_MSG("Cannot make the root product");
        return E_FAIL;
    }
    document = made;
    product = root;
    return S_OK;
}
