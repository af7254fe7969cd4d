// The mode of a visualization filter, as VekIMoxVisuFilterAccess::GetFilterMode reports it (stored as 1 and 2).
#pragma once

enum VekMoxFilterMode : int {
    VekMoxFilterModeDefault = 0,
    // The mode that section sub-views accept.
    VekMoxFilterModeSubViews = 1,
};
