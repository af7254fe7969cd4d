// The layout layer of the test part: a part whose layout is made the way the host makes it (the layout creation
// toolbox gives the part its layout container, its root and its first sheet, current, with its two fixed views),
// views placed on a sheet by the view creation toolbox, planes of the part moved, arcs of a plane imported into a
// view's sketch, and the tree dump. A new layout starts with an empty log and empty recorders.
#pragma once
#include <string>
#include <vector>

#include "VekIDftViewMakeUp.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekTestPart.h"

class VekTestLayout : public VekTestPart {
public:
    // A test fails when the layout or its first sheet cannot be made.
    explicit VekTestLayout(const VekUnicodeString& layoutName = "Layout", const VekUnicodeString& partName = "Part1");
    ~VekTestLayout() override;

    const VekIDrawing_var& Layout() const { return layout_; }
    const VekISheet_var& FirstSheet() const { return firstSheet_; }

    // A view of the type whose make-up is at (x, y) on the first sheet, or on the sheet given; null (and a failed
    // test) when the creation toolbox refuses.
    VekISpecObject_var PlaceView(int viewType, double x = 0.0, double y = 0.0) const;
    static VekISpecObject_var PlaceViewOn(const VekBaseUnknown_var& sheet, int viewType, double x = 0.0,
                                          double y = 0.0);
    // Moves a plane to the height z, parallel to xy: what follows it goes out of date.
    static HRESULT MovePlane(const VekBaseUnknown_var& plane, double z);
    // An imported arc of the plane in the view's sketch (in the import set when one is given): centre (0, 0),
    // radius 10, from 0 to 1 radian.
    static VekISpecObject_var ImportArc(const VekBaseUnknown_var& view, const VekBaseUnknown_var& plane,
                                        const VekBaseUnknown_var& set = nullptr);

    // The make-up in the view's container whose "ViewMakeUpView" names the view; null when none.
    static VekIDftViewMakeUp_var MakeUpOf(const VekBaseUnknown_var& view);
    // Names of a drawing's sheets in list order; the current sheet's name ("" when none).
    static std::vector<std::string> SheetNames(VekIDrawing* drawing);
    static std::string CurrentSheetName(VekIDrawing* drawing);

    // The stable text form of the layout tree (VekDumpLayoutTree), of this layout or of another drawing.
    std::string Dump() const;
    static std::string Dump(VekBaseUnknown* drawing);

private:
    VekIDrawing_var layout_;
    VekISheet_var firstSheet_;
};
