#include "VekPlaneAttrToolbox.h"

#include "VekSpecAttrByName.h"

VekListOfDouble VekPlaneAttrToolbox::PlaneValues(const VekMathPlane& plane) {
    VekMathVector d1, d2;
    plane.GetDirections(d1, d2);
    double v[9];
    plane.GetOrigin().GetCoord(v[0], v[1], v[2]);
    d1.GetCoord(v[3], v[4], v[5]);
    d2.GetCoord(v[6], v[7], v[8]);
    VekListOfDouble values;
    for (double x : v) values.Append(x);
    return values;
}

HRESULT VekPlaneAttrToolbox::ReadPlane(VekBaseUnknown* feature, const char* name, VekMathPlane& plane) {
    VekListOfDouble data;
    if (VekSpecAttrByName::GetDoubles(feature, name, data) != S_OK || data.Size() != 9) return E_FAIL;
    double v[9];
    for (int i = 0; i < 9; ++i) v[i] = data[i + 1];
    VekMathPlane read;
    if (FAILED(read.Set(v, v + 3, v + 6))) return E_FAIL;
    plane = read;
    return S_OK;
}
