// Stand-ins for what the section and view-set subsystems give a sheet, used while the library holds none of its
// own: sections ("TstSectionMox", listed in the sheet's "ViewSetsList") with their sub-views ("SubViews"), the
// sub-views' section and set answers, view sets ("ViewSetMox" with "ViewsInSet") and the sheet's view-set manager.
// Their entries carry a precondition, so that the library's own entries on these types come first once they exist.
// A section whose name starts with "Broken" cannot list its sub-views; a sub-view named so cannot tell its section.
#pragma once
#include <string>
#include <vector>

#include "VekISheet.h"
#include "VekISpecObject.h"

namespace section_test {

// Registers the stand-in types and entries, once per program.
void RegisterStandIns();

// Calls the stand-ins saw that a test watches ("RemoveSubViews <section>", "Deleted <feature>"), in order.
std::vector<std::string>& Journal();

// A section listed on the sheet, without sub-views.
VekISpecObject_var MakeSection(VekISheet* sheet, const char* name);
// A section sub-view of type 9 made by the basic view creation toolbox and listed by the section (none: a sub-view
// of no section), then placed on the sheet with its make-up; null when any step failed.
VekISpecObject_var AddSubView(VekISheet* sheet, const VekISpecObject_var& section, const char* name,
                              HRESULT* placed = nullptr);
// A view set listed on the sheet, holding the views given.
VekISpecObject_var MakeViewSet(VekISheet* sheet, const std::vector<VekISpecObject_var>& views);
// A plain view of the type placed on the sheet by the basic view creation toolbox.
VekISpecObject_var PlaceView(VekISheet* sheet, int viewType, const char* name);
// The make-up whose "ViewMakeUpView" names the view.
VekISpecObject_var MakeUpOf(VekBaseUnknown* view);

}  // namespace section_test
