/*
 * Holds the fixed table of names, colours and font styles for the token classes, and makes a font
 * from it on request. The table is indexed by the class's number, so a new class needs its row at
 * the same place as in the enum.
 */
#include "VanticLooks.h"

#include <QFontDatabase>

namespace brackwell::gui {

namespace {

// One entry per TokenClass, in its order.
const TokenLook kLooks[kTokenClassCount] = {
    {"Default", QColor(0x20, 0x20, 0x20), false, false},
    {"String", QColor(0xa3, 0x15, 0x15), false, false},
    {"Identifier", QColor(0x00, 0x00, 0x00), false, false},
    {"Reserved word", QColor(0x00, 0x00, 0xc0), true, false},
    {"Hexadecimal number", QColor(0x80, 0x00, 0x80), false, false},
    {"Number with fraction", QColor(0x80, 0x00, 0x80), false, false},
    {"Whole number", QColor(0x80, 0x00, 0x80), false, false},
    {"Define", QColor(0x00, 0x70, 0x70), true, false},
    {"Line beginning with #", QColor(0x80, 0x50, 0x00), false, false},
    {"Comment", QColor(0x00, 0x80, 0x00), false, true},
    {"Operator", QColor(0x60, 0x60, 0x60), false, false},
    {"Bracket or separator", QColor(0x40, 0x40, 0x40), true, false},
    {"Character", QColor(0xa3, 0x15, 0x15), false, false},
    {"Device name", QColor(0xc0, 0x40, 0x00), true, false},
};

} // namespace

// The index is not checked, so a caller that starts from a plain style number must test its range
// first, as VanticLexer does.
const TokenLook& tokenLook(TokenClass cls) { return kLooks[static_cast<int>(cls)]; }

QFont tokenFont(TokenClass cls)
{
    // Starts from the system's fixed-width font, so only weight and slant differ between classes.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(tokenLook(cls).bold);
    font.setItalic(tokenLook(cls).italic);
    return font;
}

} // namespace brackwell::gui
