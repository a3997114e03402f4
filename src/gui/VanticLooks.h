#pragma once
#include "VanticTokens.h"

#include <QColor>
#include <QFont>

namespace brackwell::gui {

// How the script editors show each class of token.
struct TokenLook {
    const char* name;  // as the editor's style names it
    QColor colour;
    bool bold;
    bool italic;
};

const TokenLook& tokenLook(TokenClass cls);
// The editors' fixed-width font, bold or italic as the class is shown.
QFont tokenFont(TokenClass cls);

} // namespace brackwell::gui
