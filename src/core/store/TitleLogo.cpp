/*
 * Keeps the title, its preview and the picture data in the store in step with what the user types,
 * clicks or loads. Title text flows from its field through the character count and the length
 * limit into the preview, and both title entry points hand text that is too long to cutTitle.
 * `RGroupTitle` carries the choice between title and picture: the click functions write it, and
 * applyTitleChoice turns it back into switch settings. The picture functions write `SyntaxMemo2`
 * and `lblPicture` together, so data and name stay a pair.
 */
#include "store/TitleLogo.h"

#include "base/Errors.h"
#include "description/Logos.h"
#include "files/TextFile.h"
#include "store/ModNames.h"
#include "store/Store.h"

namespace brackwell {

namespace {

const char* const kTitle = "LMDEdtTitle";

void showLength(Store& store, size_t length) { store.setText("LMDLblCharacterCount", std::to_string(length)); }

// Cuts the title to the limit; the change behaviour of the field runs again
// with the shorter text.
void cutTitle(Store& store)
{
    store.setText(kTitle, firstChars(store.text(kTitle), kTitleMaxChars));
    // Callers come here only with a title over the limit, so the shortened text has exactly
    // kTitleMaxChars characters and needs no recount.
    showLength(store, kTitleMaxChars);
}

} // namespace

TitleNotice applyTitleChange(Store& store)
{
    const std::string title = store.text(kTitle);
    showLength(store, charCount(title));
    store.setText("edtOLEDTitle", title);
    TitleNotice notice;
    if (charCount(title) > kTitleMaxChars) {
        cutTitle(store);
        notice.message = "The text have more than " + std::to_string(kTitleMaxChars) + " characters !";
    }
    // Read from the store again, because `title` still holds the uncut text.
    notice.caption = ModNames::editCaption(store.text(kTitle));
    return notice;
}

std::string applyTitleAtStartUp(Store& store)
{
    const std::string title = store.text(kTitle);
    std::string error;
    showLength(store, charCount(title));
    if (charCount(title) <= kTitleMaxChars) {
        store.setText("edtOLEDTitle", title);
        store.setOn("led_UseTitle", true);  // the group switches the picture off
    } else {
        cutTitle(store);
        error = "Maximum " + std::to_string(kTitleMaxChars) + " characters in the Title !";
    }
    // Runs last so that the recorded choice wins: with index 1 the picture is switched on even
    // after the title was switched on above.
    applyTitleChoice(store);
    return error;
}

void applyTitleChoice(Store& store)
{
    switch (store.index("RGroupTitle")) {
    case 0: store.setOn("led_UseTitle", true); break;
    case 1: store.setOn("led_UsePicTitle", true); break;
    default: break;
    }
}

void titleSwitchClicked(Store& store)
{
    // Only switching on records a choice; a click that switches the title off leaves `RGroupTitle`
    // as it was.
    if (!store.on("led_UseTitle"))
        return;
    store.setText("edtOLEDTitle", store.text(kTitle));
    store.setIndex("RGroupTitle", 0);
}

void pictureSwitchClicked(Store& store)
{
    if (store.on("led_UsePicTitle"))
        store.setIndex("RGroupTitle", 1);
}

void applyLogoChoice(Store& store)
{
    const int index = store.index("ComboBox1");
    const auto& logos = builtInLogos();
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= logos.size())
        return;
    store.setItems("SyntaxMemo2", builtInLogoLines(index));
    store.setText("lblPicture", logos[static_cast<size_t>(index)].name);
}

void loadLogoFile(Store& store, const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    try {
        lines = readLines(file);
    } catch (const FileTooLargeError&) {
        throw;  // says what is wrong with the file, which the general message does not
    } catch (const UserError&) {
        throw UserError("Error : can not load the file !");
    }
    try {
        // Called only for its exception: the decoded result is dropped and the raw lines are
        // stored. Both store writes come after it, so a refused file changes neither data nor
        // name.
        decodePicture(lines);
    } catch (const UserError& e) {
        throw UserError("The file \"" + printable(file.filename().string()) + "\" holds no picture. " + e.what() +
                        " The picture was not changed.");
    }
    store.setItems("SyntaxMemo2", std::move(lines));
    // The name goes into a comment line of the script: one line, printable.
    store.setText("lblPicture", printable(file.filename().string()));
}

void applyMenuFont(Store& store)
{
    struct MenuFont {
        const char* width;
        const char* size;
        const char* nameLength;
        const char* line;
    };
    static const MenuFont fonts[] = {
        {"OLED_FONT_MEDIUM_WIDTH", "OLED_FONT_MEDIUM", "11", "3"},
        {"OLED_FONT_SMALL_WIDTH",  "OLED_FONT_SMALL",  "17", "8"},
    };
    const int index = store.index("ComboBox2");
    if (index < 0 || index >= static_cast<int>(std::size(fonts)))
        return;
    const MenuFont& font = fonts[index];
    store.setText("edtFontWith", font.width);
    store.setText("edtFontSize", font.size);
    store.setText("lblMODCharacters", font.nameLength);
    store.setText("edtYprint", font.line);
}

} // namespace brackwell
