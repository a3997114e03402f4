#pragma once
#include <string_view>
#include <vector>

namespace brackwell::preview {

// The controller picture of the preview, drawn by every front from this one
// design: a body and the parts that answer the mouse, in design coordinates
// (x to the right, y down) on a picture of kDesignWidth x kDesignHeight.
inline constexpr double kDesignWidth = 420;
inline constexpr double kDesignHeight = 250;

struct Area {
    double x;
    double y;
    double width;
    double height;

    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
};

// The body's outline: the union of a rounded box and two grips.
struct BodyShape {
    enum Kind { RoundedBox, Ellipse } kind;
    Area area;
    double cornerRadius = 0;
};
const std::vector<BodyShape>& controllerBody();

// A button or trigger on a channel (a box or a round button), or a stick on
// two axes (a round area whose centre is the stick at rest).
struct ControllerPart {
    enum Shape { Box, Round, Stick } shape;
    Area area;
    std::string_view label;  // UTF-8
    int channel;             // the button, or the stick's X axis
    int yChannel = -1;       // a stick's Y axis
};
const std::vector<ControllerPart>& controllerParts();
const ControllerPart* partAt(double x, double y);

} // namespace brackwell::preview
