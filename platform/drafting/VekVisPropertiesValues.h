// Visualization property values of a feature. Each property type reads and writes its own fields:
//   7  show state (shown or hidden) and pick mode
//   8  colour (red, green, blue, 0..255) and opacity (0..255)
//   9  line type and thickness
#pragma once

struct VekVisPropertiesValues {
    static constexpr int TypeShow = 7;
    static constexpr int TypeColor = 8;
    static constexpr int TypeLine = 9;

    bool shown = true;
    bool pickable = true;
    int red = 255;
    int green = 255;
    int blue = 255;
    int opacity = 255;
    int lineType = 1;
    int thickness = 1;
    bool operator==(const VekVisPropertiesValues&) const = default;
};
