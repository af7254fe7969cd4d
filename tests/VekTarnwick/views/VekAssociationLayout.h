// The layout of the association tests: a part with its layout and first sheet, a wireframe plane W through the
// origin (directions x and y), views made from a plane by the views creation toolbox, and readers of a view's
// axis manager, sketch axis and drawing-update statuses.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "VekIDrwUpdateObservable.h"
#include "VekIMoxView.h"
#include "VekMathPlane.h"
#include "VekTestProfile.h"

namespace association_test {

struct Axis {
    std::array<double, 3> origin{};
    std::array<double, 3> first{};
    std::array<double, 3> second{};
    bool operator==(const Axis&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Axis& axis);
Axis MakeAxis(std::array<double, 3> origin, std::array<double, 3> first, std::array<double, 3> second);

class AssociationLayout : public VekTestProfile {
public:
    AssociationLayout();

    const VekISpecObject_var& W() const { return w_; }
    // A view of the type made from the plane (origin and directions) at (x, y) on the first sheet, or on another.
    static VekIMoxView_var MakeView(const VekBaseUnknown_var& sheet, int type, const VekMathPlane& plane,
                                    double x = 0.0, double y = 0.0);
    VekIMoxView_var MakeView(int type = 9, double x = 50.0, double y = 50.0) const;

    static VekISpecObject_var AxisManagerOf(const VekBaseUnknown_var& view);
    static VekBaseUnknown_var EntityOf(const VekBaseUnknown_var& axisManager);
    static Axis AxisOf(const VekBaseUnknown_var& view);
    static int ReverseN(const VekBaseUnknown_var& axisManager);
    static HRESULT SetReverseN(const VekBaseUnknown_var& axisManager, int value);
    // The node's drawing-update answer, and whether its own cache is known and what it holds (-1 unknown).
    static bool NodeUpToDate(const VekBaseUnknown_var& object);
    // The B-rep features listed by the part's layout proxy; null proxy: empty.
    VekListValVekISpecObject_var FBRepList() const;
    VekISpecObject_var Proxy() const;
    // A face of the main body by position (1 z low, 2 z high, ... as the box stand-in makes them).
    VekISpecObject_var Face(int position) const;
    // Names of what the host was asked to redraw, in order.
    static std::vector<std::string> RedrawNames();
    // The failed checks logged, one line each, for a failure's message.
    static std::string DumpLog();
    std::vector<std::string> Chain(const VekBaseUnknown_var& view) const;

private:
    VekISpecObject_var w_;
};

}  // namespace association_test
