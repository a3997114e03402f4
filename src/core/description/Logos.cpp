#include "description/Logos.h"

#include "base/Printable.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "description/LogoFiles.h"

#include <string_view>

namespace brackwell {

std::vector<std::string> LogoFile::lines() const
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::vector<std::string> out{std::string(size)};
    const size_t count = words.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        if (i % 16 == 0)
            out.emplace_back();
        std::string& line = out.back();
        line += "0x";
        for (const unsigned char byte : {words[2 * i], words[2 * i + 1]}) {
            line += kDigits[byte >> 4];
            line += kDigits[byte & 15];
        }
        if (i + 1 < count)
            line += ',';
    }
    return out;
}

const std::vector<BuiltInLogo>& builtInLogos()
{
    static const std::vector<BuiltInLogo> logos = {
        {"Default KESTO Logo", "Default KESTO Logo", "MemoKESTOLogo",  128, 49, "kesto.txt"},
        {"WW2",                "WW2",                "MemoWW2",        128, 56, "ww2.txt"},
        {"FORTNITE",           "FORTNITE",           "MemoFortnite",   128, 56, "fortnite.txt"},
        {"RAINBOWSIX",         "RAINBOWSIX",         "MemoRainbowSix", 128, 46, "rainbowsix.txt"},
        {"WARZONE",            "WARZONE",            "MemoWarzone",    127, 52, "warzone.txt"},
        {"DIVISION2",          "TheDivision2",       "MemoDivision2",  128, 64, "division2.txt"},
        {"MORWICK",            "MORWICK",            "MemoMorwick",    128, 64, "morwick.txt"},
        {"PUBG",               "PUBG",               "memoPUBG",        96, 64, "pubg.txt"},
        {"Apex Legends",       "Apex Legends",       "SyntMemoApex",    94, 61, "apex.txt"},
        {"RUST",               "RUST",               "syRUST",         127, 34, "rust.txt"},
        {"Vanguard",           "Vanguard",           "syMVanguard",    128, 27, "vanguard.txt"},
    };
    return logos;
}

std::vector<std::string> logoChoiceItems()
{
    std::vector<std::string> items;
    for (const BuiltInLogo& logo : builtInLogos())
        items.emplace_back(logo.item);
    return items;
}

std::vector<std::string> builtInLogoLines(int index)
{
    const auto& logos = builtInLogos();
    if (index < 0 || static_cast<size_t>(index) >= logos.size())
        return {};
    const LogoFile* file = embeddedLogoFile(logos[static_cast<size_t>(index)].file);
    return file ? file->lines() : std::vector<std::string>{};
}

size_t Picture::wordsFor(int width, int height)
{
    return (static_cast<size_t>(width) * static_cast<size_t>(height) + 15) / 16;
}

bool Picture::lit(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const size_t bit = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    return (words.at(bit / 16) >> (15 - bit % 16)) & 1u;
}

namespace {

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

Picture decodePicture(const std::vector<std::string>& lines)
{
    std::vector<std::string> elements;
    for (const std::string& line : lines)
        for (const std::string& part : split(line, ','))
            if (std::string element = trimmed(part); !element.empty())
                elements.push_back(std::move(element));
    const UserError notAPicture("The text is not picture data: width, height and the pixel words.");
    if (elements.size() < 2)
        throw notAPicture;
    Picture picture;
    try {
        picture.width = toInt(elements[0]);
        picture.height = toInt(elements[1]);
    } catch (const ConversionError&) {
        throw notAPicture;
    }
    if (picture.width < 1 || picture.width > 128 || picture.height < 1 || picture.height > 64)
        throw UserError("A picture is at most 128 x 64 pixels, not " + elements[0] + " x " + elements[1] + ".");
    for (size_t i = 2; i < elements.size(); ++i) {
        const std::string& e = elements[i];
        size_t used = 0;
        unsigned long word = 0;
        try {
            word = std::stoul(e, &used, 16);
        } catch (const std::exception&) {
            used = 0;
        }
        if (e.size() < 3 || (e.compare(0, 2, "0x") != 0 && e.compare(0, 2, "0X") != 0) || used != e.size() ||
            word > 0xFFFF)
            throw UserError("'" + printable(e) + "' is not a pixel word (0x0000 to 0xFFFF).");
        picture.words.push_back(static_cast<std::uint16_t>(word));
    }
    if (picture.words.size() != Picture::wordsFor(picture.width, picture.height))
        throw UserError("A picture of " + elements[0] + " x " + elements[1] + " pixels has " +
                        std::to_string(Picture::wordsFor(picture.width, picture.height)) + " pixel words, not " +
                        std::to_string(picture.words.size()) + ".");
    return picture;
}

} // namespace brackwell
