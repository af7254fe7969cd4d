// A part document for the layout tests (the platform's part stand-in): its part feature, the layout container and
// root, sheets, and the update nodes of test sheets and test layouts.
#pragma once
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekIDrawing.h"
#include "VekIParmPublisher.h"
#include "VekISheet.h"
#include "VekISpecObject.h"
#include "VekLayoutMoxExt.h"
#include "VekVar.h"

namespace layout_test {

// Test types: a layout root whose update node records its dependencies, a sheet that is an update node, a sheet
// that is none.
inline constexpr const char* RootType = "LayoutTstRoot";
inline constexpr const char* NodeSheetType = "LayoutTstSheet";
inline constexpr const char* PlainSheetType = "LayoutTstPlainSheet";

// Dependencies the test layouts were given, as "<layout> -> <sheet>" by feature name.
std::vector<std::string>& Dependencies();
// Updates of test sheets, by name, in order; a sheet named with "changed" answers 1 to its update.
std::vector<std::string>& SheetUpdates();

class Part {
public:
    Part();
    ~Part();
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    VekDocument* Doc() const { return doc_.get(); }
    VekISpecObject* PartFeature() const { return part_.get(); }
    VekContainer* PartContainer() const;
    // The layout container, null when the part has none.
    VekContainer* LayoutContainer() const;
    // A layout container made directly (no layout creation toolbox), then roots and sheets in it.
    VekIContainer_var MakeLayoutContainer();
    VekIDrawing_var MakeRoot(const char* type = RootType, const char* name = "Layout");
    VekISheet_var MakeSheet(const char* type = NodeSheetType, const char* name = "Sheet");
    // The publisher the part container's literals root answers.
    VekIParmPublisher* PartPublisher() const;

private:
    VekVar<VekDocument> doc_;
    VekISpecObject_var part_;
};

// The layout root extension behind a drawing.
VekLayoutMoxExt* Ext(VekIDrawing* drawing);
// Names of the drawing's sheets, in list order; the current sheet's name, "" when none.
std::vector<std::string> SheetNames(VekIDrawing* drawing);
std::string CurrentName(VekIDrawing* drawing);
std::string Name(VekBaseUnknown* object);
int LogCount(const std::string& check, const std::string& message);
// Page-manager records, "<event> <sheet>", in order.
std::vector<std::string> PageEvents();

}  // namespace layout_test
