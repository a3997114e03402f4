#pragma once
#include <string_view>

namespace brackwell {

enum class Kind {
    Switch,       // on/off LED switch, optionally in an exclusive group
    TextField,    // one line of text (saved with the settings file)
    PlainField,   // one line of text; a few are converted to numbers
    NameField,    // one line of text: a button-role symbol
    ChoiceList,   // item texts and a selected index; value is the item
    ColourChoice, // index into the colour table
    PlainChoice,  // item texts, a selected index and a text
    OptionGroup,  // captions and a selected index
    CodeText,     // lines of script code
    PlainText,    // lines of text
    ItemList,     // item texts and a current index
    PlainList,    // item texts (hidden tables)
    Caption,      // a label's text
};

std::string_view kindName(Kind kind);

} // namespace brackwell
