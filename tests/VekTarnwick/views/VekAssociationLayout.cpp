#include "VekAssociationLayout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "VekIBasicTool.h"
#include "VekISketch.h"
#include "VekISpecAttrAccess.h"
#include "VekMoxDataToolbox.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekMoxViewsCreationToolbox.h"
#include "VekSpecAttrByName.h"
#include "VekViewStandIns.h"

namespace association_test {

// An axis with its origin at zero along X and Y prints as "(0, 0, 0) (1, 0, 0) (0, 1, 0)", the
// origin first and then the two directions.
std::ostream& operator<<(std::ostream& out, const Axis& axis) {
    auto put = [&](const std::array<double, 3>& v) { out << "(" << v[0] << ", " << v[1] << ", " << v[2] << ")"; };
    put(axis.origin);
    out << " ";
    put(axis.first);
    out << " ";
    put(axis.second);
    return out;
}

Axis MakeAxis(std::array<double, 3> origin, std::array<double, 3> first, std::array<double, 3> second) {
    return Axis{origin, first, second};
}

AssociationLayout::AssociationLayout() {
    // Views made from a plane are subscribed to the drawing by a subsystem that stands in here.
    view_standin::Register();
    view_standin::FailSubscriptions(false);
    w_ = AddPlane("W", VekMathPlane(VekMathPoint(0, 0, 0), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0)));
    // Keeps the making of plane W out of the records a test looks at.
    ClearRecords();
}

// Unpacks the plane into the plain arrays the toolbox takes. A failed creation fails the test, and
// the records are left in place so that a test can examine them.
VekIMoxView_var AssociationLayout::MakeView(const VekBaseUnknown_var& sheet, int type, const VekMathPlane& plane,
                                            double x, double y) {
    double o[3], d1[3], d2[3];
    VekMathVector first, second;
    plane.GetDirections(first, second);
    plane.GetOrigin().GetCoord(o[0], o[1], o[2]);
    first.GetCoord(d1[0], d1[1], d1[2]);
    second.GetCoord(d2[0], d2[1], d2[2]);
    const double position[2] = {x, y};
    VekIMoxSheet_var moxSheet(sheet);
    VekIMoxView_var view;
    EXPECT_EQ(VekMoxViewsCreationToolbox::CreateViewFrom3DPlane(moxSheet.get(), o, d1, d2, type, position,
                                                                IID_VekIMoxView, VekOut<VekBaseUnknown>(view)),
              S_OK)
        << "a view of type " << type << " from a plane";
    return view;
}

VekIMoxView_var AssociationLayout::MakeView(int type, double x, double y) const {
    VekIMoxView_var view =
        MakeView(FirstSheet().get(), type,
                 VekMathPlane(VekMathPoint(0, 0, 0), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0)), x, y);
    // Unlike the overload that takes a sheet, this one drops the creation's records, so a test
    // sees only what happens afterwards.
    ClearRecords();
    return view;
}

VekISpecObject_var AssociationLayout::AxisManagerOf(const VekBaseUnknown_var& view) {
    return VekISpecObject_var(VekSpecAttrByName::GetFeature(view.get(), "AxisManager"));
}

VekBaseUnknown_var AssociationLayout::EntityOf(const VekBaseUnknown_var& axisManager) {
    return VekSpecAttrByName::GetLink(axisManager.get(), "AssocEntity");
}

Axis AssociationLayout::AxisOf(const VekBaseUnknown_var& view) {
    Axis axis;
    VekISketch_var sketch(view);
    EXPECT_TRUE(sketch);
    // Without a sketch the test fails and the axis is returned as it was constructed.
    if (sketch) {
        EXPECT_EQ(sketch->GetAxisData(axis.origin.data(), axis.first.data(), axis.second.data()), S_OK);
    }
    return axis;
}

int AssociationLayout::ReverseN(const VekBaseUnknown_var& axisManager) {
    return IntAttr(axisManager.get(), "ReverseN", -100);
}

HRESULT AssociationLayout::SetReverseN(const VekBaseUnknown_var& axisManager, int value) {
    return VekSpecAttrByName::SetInt(axisManager.get(), "ReverseN", value);
}

bool AssociationLayout::NodeUpToDate(const VekBaseUnknown_var& object) {
    VekIDrwUpdateObservable_var node(object);
    EXPECT_TRUE(node);
    // A missing node also answers false, but the check above has already failed the test, so a
    // test expecting false cannot pass by accident.
    return node ? node->IsUpToDate() : false;
}

VekISpecObject_var AssociationLayout::Proxy() const {
    // The result code is ignored, so raw starts as null and a part without a proxy gives a null
    // handle and no test failure.
    VekISpecObject* raw = nullptr;
    (void)VekMoxDataToolbox::GetLayoutProxy(PartFeature(), &raw);
    return VekISpecObject_var::Adopt(raw);
}

VekListValVekISpecObject_var AssociationLayout::FBRepList() const {
    VekListValVekISpecObject_var listed;
    // No proxy means an empty list, not an error; with a proxy, the list must be readable.
    if (VekISpecObject_var proxy = Proxy(); proxy) {
        EXPECT_EQ(VekSpecAttrByName::GetFeatures(proxy.get(), "FBRepList", listed), S_OK);
    }
    return listed;
}

VekISpecObject_var AssociationLayout::Face(int position) const {
    VekListValVekISpecObject_var faces;
    EXPECT_EQ(VekIBasicTool_var(Body())->ListFaces(faces), S_OK);
    // Positions count from 1 and must not be lower. With 6 faces, position 6 is the last one and 7
    // gives null.
    return position <= faces.Size() ? faces[position] : nullptr;
}

std::vector<std::string> AssociationLayout::RedrawNames() { return Redraws(); }

std::string AssociationLayout::DumpLog() {
    std::string text;
    for (const VekLogRecord& r : VekAssertionLog::Instance().Records()) text += r.line;
    return text;
}

std::vector<std::string> AssociationLayout::Chain(const VekBaseUnknown_var& view) const {
    // Names run from the layout down to the view. The sheet is the first one whatever the view, so
    // the chain fits only views placed on that sheet.
    return {Name(Layout().get()), Name(FirstSheet().get()), Name(view.get())};
}

}  // namespace association_test
