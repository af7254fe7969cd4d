// Stand-ins for the display properties that other subsystems give layout views until they exist: visualization
// filters (views, sections, sub-views), 3D visibility, background, rendering mode (own or inherited) and
// reference-line grids with their properties (views, sections), 2D clipping and clip depths (views, sections,
// sub-views). Each object's values are kept by its own extension (not undone). A filter must be a feature; a clip
// mode is refused while the shape it names is not defined. The product never registers them: a test calls
// Register().
#pragma once
#include "VekBaseUnknown.h"

namespace display_standin {

// Enters the rows, once per process.
void Register();
// While switched on, the named operation of the object's stand-in ("SetBckgndVisuMode", "GetFilter", ...) answers
// E_FAIL and changes nothing.
void FailOperation(VekBaseUnknown* object, const char* operation, bool fail = true);
// The mode an object without a mode of its own shows (its sheet's and layout's).
inline constexpr int InheritedRenderingMode = 0;

}  // namespace display_standin
