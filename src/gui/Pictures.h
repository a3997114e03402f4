#pragma once
#include <QPixmap>

namespace brackwell::gui {

// The window's image list, addressed by index.
inline constexpr int kPictureCount = 46;

namespace picture {
inline constexpr int kRotatingFirst = 0;  // 0..6 turn in the left panel
inline constexpr int kRotatingLast = 6;
inline constexpr int kConsoleFirst = 7;   // XB360, XB1, PS4, PS3, SWITCH
inline constexpr int kAdapter = 12;
inline constexpr int kSplash = 13;
inline constexpr int kCreditsA = 14;      // the credits pictures alternate
inline constexpr int kCreditsB = 15;
inline constexpr int kLogoFirst = 16;     // one per built-in title picture
inline constexpr int kSymbolFirst = 27;
} // namespace picture

// The picture at `index`, one pixmap shared by all who show it; a null
// pixmap outside the list.
QPixmap pictureAt(int index);

} // namespace brackwell::gui
