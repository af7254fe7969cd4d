// What the view-set tests share: a layout with one sheet and its view-set manager, sets and views made through the
// library's interfaces, the observable state a failed creation must leave as it was, and stand-ins that make one
// step of a creation fail for real: a sheet that refuses every view, a set whose container cannot instantiate
// make-ups, a container whose new views already stand on another sheet.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "VekDbiViewBox.h"
#include "VekISheet.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekTestLayout.h"

namespace viewset_test {

// Test types: a "ViewSetMox" whose container is a stand-in, a "SheetMox" that refuses every view, one that refuses it
// only after listing it, a drafting sheet to hold views.
inline constexpr const char* ForwardedSetType = "VsTstForwardedSet";
inline constexpr const char* RefusingSheetType = "VsTstRefusingSheet";
inline constexpr const char* LateRefusingSheetType = "VsTstLateRefusingSheet";
inline constexpr const char* HoldingSheetType = "VsTstHoldingSheet";

// Everything a creation may change: the sheet's views and sets, each set's views, the container's members (as a
// set: an undo may give them back in another order).
struct Snapshot {
    std::vector<VekBaseUnknown*> viewList;
    std::vector<VekBaseUnknown*> viewSetsList;
    std::vector<std::vector<VekBaseUnknown*>> viewsInSets;
    std::vector<VekBaseUnknown*> members;
    bool operator==(const Snapshot&) const = default;
};
void PrintTo(const Snapshot& s, std::ostream* out);

// Before each test: a part, its layout, the layout's first sheet and that sheet's view-set manager.
class ViewSetFixture : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override;
    void TearDown() override;

    // A further sheet of the layout, made by the sheet creation toolbox; null (and a failed test) on failure.
    VekISheet_var MakeSheet();
    // The standard's "ViewsSet.NamingStrategy" of the layout container.
    void SetStandardNaming(int value);
    // A set made by the sheet's manager, as VekIViewSet; null on failure.
    VekIViewSet_var NewSet(VekISheet* sheet = nullptr);
    VekIView_var Primary(VekIViewSet* set);
    VekIView_var Related(VekIViewSet* set, VekIView* reference, int side);
    // A feature of a test type (or a bare "ViewSetMox"), in the layout container.
    VekISpecObject_var MakeTestFeature(const char* type);
    // A set of a test type on the sheet: listed in its "ViewSetsList", given the box.
    VekIViewSet_var ListTestSet(const char* type, const VekDbiViewBox& box = VekDbiViewBox());

    // Failed checks that making and placing n views logs by itself (the view's first update, the sheet's update
    // dependency on it), so that a test sees the view set's own checks on top of them.
    std::size_t ViewChecks(int n = 1);

    Snapshot Take(VekISheet* sheet = nullptr);
    static std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list);
    static std::vector<VekBaseUnknown*> Impls(const VekListValVekISpecObject_var& list);
    static VekMathPlane PlaneOf(VekBaseUnknown* view);
    static std::string PlaneText(const VekMathPlane& plane);
    // The integer attribute, or "unset" when it holds no value.
    static std::string IntText(VekBaseUnknown* feature, const char* name);

    VekISheet_var sheet_;
    VekIViewSetManager_var manager_;

private:
    std::size_t viewChecks_ = 0;
};

// The container that ForwardedSetType answers: makes views through the layout container but is no container of the
// modeler, so that start-ups (the make-up's) refuse it. With a holding sheet, each new view is put on that sheet at
// once, so that the view can no longer be typed.
void SetForwardingContainer(VekIContainer* real, VekISpecObject* holdingSheet);

}  // namespace viewset_test
