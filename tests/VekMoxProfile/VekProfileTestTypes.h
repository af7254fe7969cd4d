// Test types derived from the layout's subset, manager and profile types, whose one interface the tests replace:
//   SpySubsetMox        a subset whose attribute access records quality and boolean writes, can hide every
//                       attribute and can fail quality or value writes (the rest goes to the platform's access)
//   NoAccessSubsetMox   a subset without attribute access
//   ProbeSubsetMox      a subset whose geometry only records the evaluation modes it is evaluated with
//   NoAccessManagerMox  a subset manager that answers no manager access
//   SpyManagerMox       a subset manager with the spy attribute access of SpySubsetMox
//   NoAttrManagerMox    a subset manager without attribute access
//   BareProfileMox      a profile without profile access
#pragma once
#include <string>
#include <vector>

#include "VekISpecObject.h"

namespace profile_test {

// Loads the test catalog and enters the test rows, once per process; a test fails when that fails.
void RegisterTestTypes();
// A feature of a test start-up in where's container (a feature, or a container).
VekISpecObject_var MakeTestFeature(const char* startUp, VekBaseUnknown* where);

// What the spy access of a SpySubsetMox records and how it behaves.
struct SpyAccessState {
    bool hideAttributes = false;      // GetAttrKey null, HasAttribute false
    bool failQuality = false;         // SetQuality answers E_FAIL, writing nothing
    bool failValue = false;           // SetBoolean answers E_FAIL, writing nothing
    std::vector<std::string> writes;  // "quality <name> <n>", "boolean <name> <0|1>"
};
// The spy state of a SpySubsetMox or SpyManagerMox; null for any other feature.
SpyAccessState* SpyOf(VekBaseUnknown* subset);

// The evaluation modes a ProbeSubsetMox was evaluated with; null for any other feature.
std::vector<int>* ProbeOf(VekBaseUnknown* subset);

}  // namespace profile_test
