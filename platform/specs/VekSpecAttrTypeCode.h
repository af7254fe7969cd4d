// The host's type code of an attribute, as a caller who follows links reads it: 11 a B-rep link, 23 a feature
// (aggregated or referenced), 24 an external link, 25 a list, whose elements then have their own code. Integers,
// booleans, doubles and strings keep the modeler's codes (1 to 4).
//   Of(access, key, code, elementCode)   S_OK with both codes (elementCode 0 for a single attribute); the outputs
//                                        stay untouched on failure: E_INVALIDARG for a null access or key,
//                                        E_ACCESSDENIED for an attribute the feature's type does not declare
#pragma once
#include "VekISpecAttrAccess.h"
#include "VekStatus.h"

namespace VekSpecAttrTypeCode {
inline constexpr int BRepLink = 11;
inline constexpr int Feature = 23;
inline constexpr int ExternalLink = 24;
inline constexpr int List = 25;

// The code of a single value of that type.
int OfType(VekSpecAttrType type);
HRESULT Of(VekISpecAttrAccess* access, VekISpecAttrKey* key, int& code, int& elementCode);
}  // namespace VekSpecAttrTypeCode
