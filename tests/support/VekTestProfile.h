// The profile layer of the test layout: a view of type 1 placed on the first sheet, 2D lines and points in a view's
// sketch, subsets and a subset manager made as the view's profile factory will make them (subset and manager under
// the view, the manager as the sketch's output manager with the view's solve manager, subscribed to the sheet), and
// profiles made by the part's layout object factory. A new profile layer starts with an empty log and recorders.
#pragma once
#include <string>
#include <vector>

#include "VekList.h"
#include "VekTestLayout.h"

class VekTestProfile : public VekTestLayout {
public:
    VekTestProfile();
    ~VekTestProfile() override;

    // The view of type 1 at (120, 80) on the first sheet.
    const VekISpecObject_var& View() const { return view_; }

    // 2D elements in a view's sketch; null (and a failed test) when the sketch refuses.
    static VekISpecObject_var Line(const VekBaseUnknown_var& view, double x1, double y1, double x2, double y2);
    static VekISpecObject_var Point(const VekBaseUnknown_var& view, double x, double y);

    // A subset under the view with these inputs (set in mode 1), its seven check flags written false and its
    // evaluation mode set; not evaluated. Null (and a failed test) when a step fails.
    static VekISpecObject_var MakeSubset(const VekBaseUnknown_var& view, const std::vector<VekISpecObject_var>& inputs,
                                         int evaluationMode = 1);
    // A bare subset of the catalog under the view (or in the view's container without father when underView is
    // false): nothing written.
    static VekISpecObject_var MakeBareSubset(const VekBaseUnknown_var& view, bool underView = true);
    // The view's subset manager listing these subsets: under the view, its sketch's output manager, with the view's
    // solve manager, subscribed. Null (and a failed test) when a step fails.
    static VekISpecObject_var MakeManager(const VekBaseUnknown_var& view,
                                          const std::vector<VekISpecObject_var>& subsets);
    // A profile of the part's layout object factory on the subset, with the support when one is given.
    VekISpecObject_var MakeProfile(const VekBaseUnknown_var& subset, const VekBaseUnknown_var& support = nullptr) const;

    // A list of components from features, and the display names of a list's features ("?" for what is no feature):
    // "<LateType>.<n>" for the unnamed ones, unique in their document.
    static VekListValVekBaseUnknown_var List(const std::vector<VekISpecObject_var>& items);
    static std::vector<std::string> Names(const VekListValVekBaseUnknown_var& items);
    // A subset's inputs and outputs by name; empty when unreadable.
    static std::vector<std::string> Inputs(const VekBaseUnknown_var& subset);
    static std::vector<std::string> Outputs(const VekBaseUnknown_var& subset);

private:
    VekISpecObject_var view_;
};
