#include "store/ModNames.h"

#include "Version.h"
#include "base/Text.h"
#include "description/Catalogue.h"
#include "description/FieldForm.h"
#include "store/Store.h"

namespace brackwell {

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

size_t charCount(const std::string& text)
{
    size_t n = 0;
    for (char c : text)
        if (!isContinuation(c))
            ++n;
    return n;
}

std::string firstChars(const std::string& text, size_t n)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(text[i])) {
            if (count == n)
                return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

ModNames::ModNames(Store& store, Events events) : store_(store), events_(std::move(events))
{
    for (const std::string& field : watchedFields())
        store_.onTextChange(field, [this](Setting& s) { applyRule(s.name()); });
}

std::vector<std::string> ModNames::watchedFields() const
{
    std::vector<std::string> names;
    for (Setting* s : store_.ofKind(Kind::TextField))
        if (s->name().rfind("edtMOD_", 0) == 0 || s->name().rfind("edtOptM", 0) == 0)
            names.push_back(s->name());
    const char* others[] = {"edtOled1",     "edtOled2",     "edtOled3",     "edtM65_Oled1",   "edtM65_Oled2",
                            "edtM65_Oled3", "edtM65_Oled4", "edtWeapon1",   "edtWeapon2",     "edtWeapon3",
                            "edtWeapon4",   "edtVarOLEDname", "LMDEdit44",  "LMDEdit49"};
    for (const char* n : others)
        if (store_.find(n))
            names.emplace_back(n);
    return names;
}

std::string ModNames::noticeText() { return "Brackwell - free script tool for the KESTO adapter "; }

std::string ModNames::windowCaption()
{
    return noticeText() + "[ Brackwell ] [ ver " + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + " ]";
}

std::string ModNames::editCaption(const std::string& text)
{
    return noticeText() + "[ Brackwell ] [ ver " + kFileVersion + " ] [ MOD : " + text + " : " +
           std::to_string(charCount(text)) + " chars ]";
}

void ModNames::applyRule(const std::string& field)
{
    const std::string text = store_.text(field);
    if (events_.caption)
        events_.caption(editCaption(text));
    // The longest name is a field of its own; while it holds no number it
    // can use, it is marked there and names are not cut.
    const Setting& longest = store_.at("lblMODCharacters");
    if (!fieldFormProblem(longest.def(), longest.text()).empty())
        return;
    const int limit = toInt(longest.text());
    if (charCount(text) > static_cast<size_t>(limit)) {
        store_.setText(field, firstChars(text, static_cast<size_t>(limit)));
        if (events_.warning)
            events_.warning("The text have more than " + std::to_string(limit) + " characters !");
    }
}

void ModNames::restoreDefaults()
{
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 18, 21, 22, 23, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38})
        store_.setText(modNameField(code), defaultModName(code));
    store_.setText("edtMOD_11", "Polar AA");
    store_.setText("edtMOD_30", "Polar AA");
    store_.setText("edtMOD_17", "Quillane A");
    store_.setText("edtMOD_20", "Steady Aim");
    store_.setText("edtMOD_19A", "ASlide Easy");
    store_.setText("edtMOD_19B", "Auto Slide");
}

} // namespace brackwell
