#include "preview/ControllerPicture.h"

#include "preview/Channels.h"

namespace brackwell::preview {

namespace {

constexpr Area round(double cx, double cy, double r) { return {cx - r, cy - r, 2 * r, 2 * r}; }

} // namespace

const std::vector<BodyShape>& controllerBody()
{
    static const std::vector<BodyShape> body = {
        {BodyShape::RoundedBox, {20, 40, 380, 130}, 50},
        {BodyShape::Ellipse,    {40, 110, 140, 130}},
        {BodyShape::Ellipse,    {240, 110, 140, 130}},
    };
    return body;
}

const std::vector<ControllerPart>& controllerParts()
{
    using P = ControllerPart;
    static const std::vector<P> parts = {
        {P::Box,   {40, 0, 70, 22},    "L2",             L2},
        {P::Box,   {310, 0, 70, 22},   "R2",             R2},
        {P::Box,   {40, 26, 70, 12},   "L1",             L1},
        {P::Box,   {310, 26, 70, 12},  "R1",             R1},
        {P::Box,   {70, 66, 22, 22},   "\u25B2",         UP},
        {P::Box,   {70, 110, 22, 22},  "\u25BC",         DOWN},
        {P::Box,   {48, 88, 22, 22},   "\u25C0",         LEFT},
        {P::Box,   {92, 88, 22, 22},   "\u25B6",         RIGHT},
        {P::Round, round(340, 72, 12), "\u25B3",         TRIANGLE},
        {P::Round, round(364, 98, 12), "\u25CB",         CIRCLE},
        {P::Round, round(340, 124, 12), "\u2715",        CROSS},
        {P::Round, round(316, 98, 12), "\u25A1",         SQUARE},
        {P::Box,   {114, 56, 40, 14},  "SHARE",          SHARE},
        {P::Box,   {266, 56, 40, 14},  "OPTIONS",        OPTIONS},
        {P::Box,   {160, 46, 100, 50}, "TOUCH",          TOUCH},
        {P::Round, round(210, 128, 10), "PS",            PS},
        {P::Stick, round(140, 170, 30), "left stick",    LX, LY},
        {P::Stick, round(280, 170, 30), "right stick",   RX, RY},
    };
    return parts;
}

const ControllerPart* partAt(double x, double y)
{
    for (const ControllerPart& part : controllerParts())
        if (part.area.contains(x, y))
            return &part;
    return nullptr;
}

} // namespace brackwell::preview
