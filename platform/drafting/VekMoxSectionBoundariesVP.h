// How the boundaries of a section are drawn: colour, line type and thickness.
#pragma once

struct VekMoxSectionBoundariesVP {
    int red = 0;
    int green = 0;
    int blue = 0;
    int lineType = 1;
    int thickness = 1;
    bool operator==(const VekMoxSectionBoundariesVP&) const = default;
};
