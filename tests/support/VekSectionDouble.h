// The section and sub-view double that tests put on a sheet until the section subsystems exist: "SectionMox"
// answers VekIMoxSection (unless a test switches it off), VekIMoxSectionSubViewManager and VekIViewSet from its own
// "ViewsInSet" and "DisplaySubViews" (shown only with other than exactly one sub-view), VekIViewNameOwner from its
// "ViewName" and "Name", VekIDibViewMakeUp (angle, scale, frame) and VekIMoxSectionBoundaries (graphic properties,
// boundary sets) from values its extension keeps (not undone), is a node of the redraw graph (VekIDftVirtualNodeManager, as the
// host's views), and answers VekI3DPlaneDefinition when a test switches it on; as a set it makes callout views (a
// view of the callout's type on the section's sheet, "AddCalloutView <section> from <reference>") and nothing else;
// "SectionSubViewMox" answers VekIMoxViewInSection (the section that lists it) and the layout view marker
// VekIMoxView, and refuses VekIMoxViewInSet ("Illegal call"). Its entries carry a precondition, so that the
// library's own entries on these types come first once they exist. The product never registers it: a test program
// calls Register().
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "VekISheet.h"
#include "VekISpecObject.h"

namespace section_double {

// Enters the double's rows, once per process; loads the catalogs it needs.
void Register();

// Calls the double saw that a test watches ("RemoveSubViews <section>", "AddCalloutView ..."), in order; cleared by
// the caller.
std::vector<std::string>& Journal();

// A section listed in the sheet's "ViewSetsList", without sub-views.
VekISpecObject_var MakeSection(VekISheet* sheet, const char* name);
// A sub-view of type 9 and its make-up, made by the basic view creation toolbox and listed by the section (none: a
// sub-view of no section), not yet on the sheet; null when a step failed.
VekISpecObject_var MakeSubView(VekISheet* sheet, const VekISpecObject_var& section, const char* name);
// Places the sub-view on the sheet through its make-up: the sheet's answer.
HRESULT PlaceSubView(VekISheet* sheet, VekBaseUnknown* subView);
// MakeSubView, then PlaceSubView (*placed: the sheet's answer).
VekISpecObject_var AddSubView(VekISheet* sheet, const VekISpecObject_var& section, const char* name,
                              HRESULT* placed = nullptr);

struct SectionWithSubViews {
    VekISpecObject_var section;
    std::vector<VekISpecObject_var> subViews;
};
// A section with n sub-views named "<name>.1" to "<name>.n", each placed on the sheet.
SectionWithSubViews MakeSectionWithSubViews(VekISheet* sheet, const char* name, int n);

// Per-object switches, held by the object's own extension: a new section or sub-view has none on.
// The section answers VekI3DPlaneDefinition (a standalone section), its GetAssocManager giving profileView.
void AnswerPlaneDefinition(VekBaseUnknown* section, bool answer, VekISpecObject* profileView = nullptr);
// The section's GetSubViews answers E_FAIL.
void FailSubViews(VekBaseUnknown* section, bool fail);
// The sub-view's GetSection answers E_FAIL.
void FailSection(VekBaseUnknown* subView, bool fail);
// The section does not answer VekIMoxSection (a feature of the section type that is no section).
void RefuseSection(VekBaseUnknown* section, bool refuse);

// The section's stand-in operations of its make-up (GetAngle, SetAngle, GetScale, SetScale, GetFrameVisibility,
// SetFrameVisibility) and boundaries (GetBoundariesVP, SetBoundariesVP) answer E_FAIL by name while switched on.
void FailOperation(VekBaseUnknown* section, const char* operation, bool fail = true);

// Boundary sets, kept by the section's double (VekIMoxSectionBoundaries) in order: a new set with these boundaries
// (first, second ordinate), its position; the ordinates of a set's boundaries, in order.
int AddBoundarySet(VekBaseUnknown* section, const std::vector<std::pair<double, double>>& boundaries);
std::vector<std::pair<double, double>> Boundaries(VekBaseUnknown* section, int set);
// The boundary's GetOrdinates answers E_FAIL; the set's CreateBoundary answers E_FAIL.
void FailBoundaryRead(VekBaseUnknown* section, int set, int boundary, bool fail = true);
void FailBoundaryCreation(VekBaseUnknown* section, int set, bool fail = true);

// Names made of knowledge parts: the section's "Name" parameter (value name) and its view name, and each sub-view's
// view name given the parts ("Section ", name, its suffix) with their formula "a1+a2+a3", active.
void GiveNames(const SectionWithSubViews& made, const char* name, const std::vector<std::string>& suffixes);

// The make-up whose "ViewMakeUpView" names the view.
VekISpecObject_var MakeUpOf(VekBaseUnknown* view);

}  // namespace section_double
