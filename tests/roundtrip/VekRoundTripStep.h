// One step of a round trip: an operation by name and its arguments. Positions are 1-based and read in the tree as
// it stands when the step runs (sheet in the layout, view in its sheet, arc among its view's imported arcs, set
// among its sheet's view sets, plane of the part, target view among its view's sheet's views, subset and 2D element
// among its view's). A step prints as the C++ that makes it, so that a sequence pastes into an ordinary test:
//   Step("PlaceView").Sheet(1).Type(2).X(120).Y(80).Scale(0.5),
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace roundtrip {

struct Args {
    int sheet = 0;
    int view = 0;
    int arc = 0;
    int set = 0;
    int plane = 0;
    int target = 0;      // a sheet a view is made on
    int targetView = 0;  // a second view of the view's sheet
    int subset = 0;      // a subset among its view's subsets
    int element = 0;     // a 2D element among its view's lines and points
    int type = -1;       // a view type; 0 is one
    int side = -1;       // a side of a view; 0 is one
    int mode = -1;       // an evaluation or list mode; 0 is one
    int iid = 0;         // the interface asked of a new view: 0 its own, 1 one views do not answer
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double scale = 0.0;
    double radius = 0.0;
    std::string format;
};

struct Step {
    Step() = default;
    explicit Step(std::string name) : op(std::move(name)) {}

    // Each answers a copy with one argument set.
    Step Sheet(int position) const { return With(&Args::sheet, position); }
    Step View(int position) const { return With(&Args::view, position); }
    Step Arc(int position) const { return With(&Args::arc, position); }
    Step Set(int position) const { return With(&Args::set, position); }
    Step Plane(int position) const { return With(&Args::plane, position); }
    Step Target(int position) const { return With(&Args::target, position); }
    Step TargetView(int position) const { return With(&Args::targetView, position); }
    Step Subset(int position) const { return With(&Args::subset, position); }
    Step Element(int position) const { return With(&Args::element, position); }
    Step Type(int viewType) const { return With(&Args::type, viewType); }
    Step Side(int value) const { return With(&Args::side, value); }
    Step Mode(int value) const { return With(&Args::mode, value); }
    Step Iid(int value) const { return With(&Args::iid, value); }
    Step X(double value) const { return With(&Args::x, value); }
    Step Y(double value) const { return With(&Args::y, value); }
    Step Z(double value) const { return With(&Args::z, value); }
    Step Scale(double value) const { return With(&Args::scale, value); }
    Step Radius(double value) const { return With(&Args::radius, value); }
    Step Format(std::string name) const { return With(&Args::format, std::move(name)); }

    // The step as C++ (without the trailing comma); the arguments left at their defaults are not written.
    std::string ToCode() const;

    std::string op;
    Args args;

private:
    template <class T, class V>
    Step With(T Args::*field, V value) const {
        Step copy = *this;
        copy.args.*field = std::move(value);
        return copy;
    }
};

using Sequence = std::vector<Step>;

// The sequence as C++, one step per line, ready to paste between the braces of a Sequence.
std::string ToCode(const Sequence& steps, const std::string& indent = "    ");

}  // namespace roundtrip
