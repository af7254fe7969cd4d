// Prints a layout tree in a stable text form for tests and the demo: the root, its sheets in order with their
// format, their views with type and position, the make-ups, which sheet and view are current, and each sheet's
// view sets with their naming strategy, primary type and views.
#pragma once
#include <string>

#include "VekBaseUnknown.h"

// drawing: the layout root (any of its interfaces). A null or non-drawing object prints one line saying so.
std::string VekDumpLayoutTree(VekBaseUnknown* drawing);
