#pragma once
#include "description/TitleLength.h"

#include <filesystem>
#include <string>

namespace brackwell {

class Store;

// What the title change tells the user: the new window caption, and a
// warning to show (empty when there is none).
struct TitleNotice {
    std::string caption;
    std::string message;
};

// The title was edited: count its characters, copy it into the preview and
// cut it to the limit with a warning. The caption shows the title as it ends up.
TitleNotice applyTitleChange(Store& store);
// The title as read at start-up: within the limit it switches the title
// display on, otherwise it is cut with an error. Then the recorded choice
// (`RGroupTitle`) switches the title or the picture display on. Returns the
// error to show, or an empty text.
std::string applyTitleAtStartUp(Store& store);
// `RGroupTitle` 0 switches the title on, 1 the picture.
void applyTitleChoice(Store& store);
// Click behaviours of the two display switches: record the choice.
void titleSwitchClicked(Store& store);
void pictureSwitchClicked(Store& store);

// The chosen built-in picture (`ComboBox1`) becomes the picture data and name.
// It does not switch the picture display on.
void applyLogoChoice(Store& store);
// A picture file exported by the device maker's message tool becomes the
// picture data; its file name becomes the picture's name. Throws UserError
// "Error : can not load the file !" when the file cannot be read, names the
// size of a file too large to be a picture, and refuses a file that is not
// picture data (a script, say), leaving the picture as it was.
void loadLogoFile(Store& store, const std::filesystem::path& file);

// The menu font choice (`ComboBox2`) sets the font, width, name length and line.
void applyMenuFont(Store& store);

} // namespace brackwell
