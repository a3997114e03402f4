#pragma once

namespace brackwell::preview {

// The controller's channels by their PS4 names (PS4_R2 is 4, ...); the
// numbers are the device's own, the same on every console.
enum Channel {
    PS = 0, SHARE = 1, OPTIONS = 2, R1 = 3, R2 = 4, R3 = 5, L1 = 6, L2 = 7, L3 = 8, RX = 9, RY = 10, LX = 11, LY = 12,
    UP = 13, DOWN = 14, LEFT = 15, RIGHT = 16, TRIANGLE = 17, CIRCLE = 18, CROSS = 19, SQUARE = 20, TOUCH = 27,
};

} // namespace brackwell::preview
