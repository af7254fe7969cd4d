// Stand-in for what the section-definition subsystem gives auxiliary layout views until it exists: a view whose
// "AssocManager" holds a profile view answers VekI3DPlaneDefinition (that profile view) and
// VekIMoxAuxiliarySectionProfile (a copy of the profile a test gave it, or none); a view without a profile view
// answers neither. The product never registers it: a test calls Register().
#pragma once
#include <optional>

#include "VekISpecObject.h"
#include "VekMoxSectionProfile.h"

namespace aux_standin {

void Register();
// Gives the view a profile view (a new feature aggregated in its "AssocManager") and the profile it answers
// (none: the view answers the interface without a profile value); the profile view, null on failure.
VekISpecObject_var GiveProfileView(VekBaseUnknown* view, std::optional<VekMoxSectionProfile> profile);

}  // namespace aux_standin
