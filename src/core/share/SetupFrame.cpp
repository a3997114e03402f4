/*
 * Wraps compressed setup text in a copyable code and takes such a code apart again. Reading is in
 * two stages, because the checksum covers the uncompressed text: unpacking checks prefix,
 * alphabet, length and format, then the caller uncompresses and hands the result to the check that
 * compares sums.
 */
#include "share/SetupFrame.h"

#include "files/Png.h"
#include "base/Errors.h"
#include "share/Base64Url.h"

namespace brackwell {

namespace {

constexpr std::string_view kPrefix = "BRK";
constexpr std::string_view kInLink = "#setup=";
constexpr size_t kHeaderBytes = 5;  // format, checksum

uint32_t checksumOf(int format, std::string_view setupText)
{
    std::string checked(1, static_cast<char>(format));
    checked += setupText;
    return crc32(checked);
}

[[noreturn]] void damaged()
{
    throw UserError("The setup code is damaged: a part of it is missing or changed. Copy the whole code again.");
}

std::string withoutBlanks(std::string_view text)
{
    // Everything up to and including the marker goes, so "abc#setup=BRK x" comes out as "BRKx".
    if (const size_t link = text.find(kInLink); link != std::string_view::npos)
        text.remove_prefix(link + kInLink.size());
    std::string code;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            code += c;
    return code;
}

} // namespace

std::string packSetupCode(std::string_view setupText, std::string_view compressed)
{
    std::string bytes(1, static_cast<char>(kSetupCodeFormat));
    const uint32_t sum = checksumOf(kSetupCodeFormat, setupText);
    // The sum 0x01020304 is written as the bytes 1, 2, 3, 4.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((sum >> shift) & 0xFF);
    bytes += compressed;
    return std::string(kPrefix) + toBase64Url(bytes);
}

PackedSetup unpackSetupCode(std::string_view pasted)
{
    const std::string code = withoutBlanks(pasted);
    if (code.empty())
        throw UserError("There is no setup code to apply: the text is empty.");
    if (!code.starts_with(kPrefix))
        throw UserError("This is not a Brackwell setup code: a setup code begins with \"BRK\".");
    const std::optional<std::string> bytes = fromBase64Url(std::string_view(code).substr(kPrefix.size()));
    // At least one byte must follow the header: even empty text compresses to a nonempty DEFLATE
    // stream.
    if (!bytes || bytes->size() <= kHeaderBytes)
        damaged();
    PackedSetup packed;
    packed.format = static_cast<unsigned char>((*bytes)[0]);
    // Tested before the checksum is used, so that a code of another format gets this message
    // instead of being called damaged.
    if (packed.format != kSetupCodeFormat)
        throw UserError("This setup code is of a form that this version of Brackwell does not read (format " +
                        std::to_string(packed.format) +
                        "): it was made by a newer Brackwell, or it is damaged.");
    for (size_t i = 1; i < kHeaderBytes; ++i)
        packed.checksum = (packed.checksum << 8) | static_cast<unsigned char>((*bytes)[i]);
    packed.compressed = bytes->substr(kHeaderBytes);
    return packed;
}

void checkSetupText(const PackedSetup& packed, const std::string* text)
{
    if (!text || checksumOf(packed.format, *text) != packed.checksum)
        damaged();
}

} // namespace brackwell
