// The test part for the layout tests, with the layout's test types: a layout root whose update node records its
// dependencies, a sheet that is an update node, a sheet that is none; roots and sheets are made directly (no
// creation toolbox) in a layout container.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekTestPart.h"

namespace layout_test {

inline constexpr const char* RootType = "LayoutTstRoot";
inline constexpr const char* NodeSheetType = "LayoutTstSheet";
inline constexpr const char* PlainSheetType = "LayoutTstPlainSheet";

// Dependencies the test layouts were given, as "<layout> -> <sheet>" by feature name.
std::vector<std::string>& Dependencies();
// Updates of test sheets, by name, in order; a sheet named with "changed" answers 1 to its update, one named with
// "failed" E_FAIL and one named with "denied" E_ACCESSDENIED.
std::vector<std::string>& SheetUpdates();
// Run by each test sheet's update, after it is recorded, with the sheet's name; empty unless a test sets it.
std::function<void(const std::string&)>& SheetUpdateHook();

class Part : public VekTestPart {
public:
    Part();
    ~Part() override;

    // A root of the type in the layout container, finished as its drawing; a sheet of the type there.
    VekIDrawing_var MakeRoot(const char* type = RootType, const char* name = "Layout");
    VekISheet_var MakeSheet(const char* type = NodeSheetType, const char* name = "Sheet");
};

}  // namespace layout_test
