#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace brackwell {

// One built-in logo picture of the picture choice `ComboBox1`, by index.
struct BuiltInLogo {
    const char* item;   // the choice's item text
    const char* name;   // shown in lblPicture and written into the script
    const char* memo;   // the hidden memo of the window that held the data
    int width;
    int height;
    const char* file;   // its data file under resources/logos
};

const std::vector<BuiltInLogo>& builtInLogos();
std::vector<std::string> logoChoiceItems();
// The picture data lines of a built-in logo; empty for an index outside the table.
std::vector<std::string> builtInLogoLines(int index);

// A picture decoded from its data lines: width, height, then the pixels row by
// row, sixteen to a word, highest bit first, rows not padded.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> words;

    bool lit(int x, int y) const;
    // How many words a picture of this size needs.
    static size_t wordsFor(int width, int height);
};

// Throws UserError when the lines are not picture data of a size up to 128 x 64.
Picture decodePicture(const std::vector<std::string>& lines);

} // namespace brackwell
