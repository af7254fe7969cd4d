// How the clip profile of a view is drawn: shown or not, its colour, line type and thickness.
#pragma once

struct VekMoxClipProfileVP {
    bool shown = false;
    int red = 0;
    int green = 0;
    int blue = 0;
    int lineType = 1;
    int thickness = 1;
    bool operator==(const VekMoxClipProfileVP&) const = default;
};
