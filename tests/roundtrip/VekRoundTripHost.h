// The part and its layout a round trip plays on (the test layout: a part with its layout and first sheet made as the
// host makes them, and three planes of its own), and the host's own actions on them (planes, sketch supports,
// imported arcs, views placed by the creation toolbox), each answering the library's or the platform's status.
#pragma once
#include <string>
#include <vector>

#include "VekDocument.h"
#include "VekIDrawing.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekTestLayout.h"
#include "VekVar.h"

class VekSpecTransaction;

namespace roundtrip {

class Host {
public:
    // Views of these types do not follow their sketch's support: the two fixed views of a sheet, a view not typed
    // yet, and 14.
    static bool FollowsSketchSupport(int viewType);
    static constexpr int PlaneCount = 3;

    // A part with its planes and a layout with its first sheet, none of it undoable: the round trip starts here.
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    VekDocument* Doc() const { return part_.Doc(); }
    VekIDrawing* Layout() const { return part_.Layout().get(); }
    std::string Dump() const { return part_.Dump(); }
    // Late types of the layout container's features.
    std::vector<std::string> MemberTypes() const { return part_.MemberTypes(); }
    // Planes of the part the views and arcs may follow, 1-based; null out of range and once deleted.
    VekISpecObject* Plane(int position) const;
    std::string PlaneName(VekBaseUnknown* plane) const;

    // The tree, 1-based positions; empty handles out of range.
    VekListValVekBaseUnknown_var Sheets() const;
    VekISpecObject_var Sheet(int position) const;
    VekListValVekBaseUnknown_var Views(VekBaseUnknown* sheet) const;
    VekISpecObject_var View(int sheet, int view) const;
    // The imported arcs of a view's sketch, in creation order.
    VekListValVekISpecObject_var Arcs(VekBaseUnknown* view) const;
    VekISpecObject_var Arc(int sheet, int view, int arc) const;
    // The view sets of a sheet as its "ViewSetsList" holds them, and the views of a set as its "ViewsInSet" does.
    static VekListValVekBaseUnknown_var Sets(VekBaseUnknown* sheet);
    VekISpecObject_var Set(int sheet, int set) const;
    static VekListValVekBaseUnknown_var ViewsInSet(VekBaseUnknown* set);
    // The 2D lines and points drawn in a view's sketch, and its subsets, in the order of its children; the view's
    // subset manager (its sketch's output manager), or null.
    static VekListValVekISpecObject_var Elements(VekBaseUnknown* view);
    VekISpecObject_var Element(int sheet, int view, int element) const;
    static VekListValVekISpecObject_var Subsets(VekBaseUnknown* view);
    VekISpecObject_var Subset(int sheet, int view, int subset) const;
    static VekISpecObject_var SubsetManager(VekBaseUnknown* view);
    // The profiles made on the view's subsets (children of the view), in order.
    static VekListValVekISpecObject_var Profiles(VekBaseUnknown* view);
    VekISpecObject_var Profile(int sheet, int view, int profile) const;
    // The planar support of a view's sketch.
    VekISpecObject_var Support(VekBaseUnknown* view) const;
    static int ViewType(VekBaseUnknown* view);

    bool TransactionOpen() const;
    VekSpecTransaction* OpenTransaction() const;
    int OpenRecordCount() const;
    int UndoCount() const;
    int RedoCount() const;

    // The host's actions, each answering the library's or the platform's status.
    HRESULT PlaceView(VekISpecObject* sheet, int viewType, double x, double y, double scale);
    HRESULT AttachToPlane(VekBaseUnknown* view, VekBaseUnknown* plane);
    // The plane moves to the height z along its normal.
    HRESULT MovePlane(VekBaseUnknown* plane, double z);
    HRESULT ImportArc(VekBaseUnknown* view, VekBaseUnknown* plane, double cx, double cy, double radius);
    // A line, or a point when both ends are one, drawn in the view's sketch.
    HRESULT DrawElement(VekBaseUnknown* view, double x1, double y1, double x2, double y2, bool point);
    // A subset under the view on these inputs, made as the view's profile factory makes one: listed by the view's
    // subset manager (made with the first subset: under the view, its sketch's output manager, with the view's
    // solve manager, subscribed), inputs set, the seven check flags written false, the evaluation mode set.
    HRESULT MakeSubset(VekBaseUnknown* view, const VekListValVekBaseUnknown_var& inputs, int evaluationMode);
    // A profile on the subset, made by the part's layout object factory.
    HRESULT MakeProfile(VekBaseUnknown* subset);

private:
    VekTestLayout part_;
    std::vector<VekISpecObject_var> planes_;
};

}  // namespace roundtrip
