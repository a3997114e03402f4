/*
 * Turns bytes into unpadded base64url text and back. Both directions shift their input into a
 * small bit buffer and take units off its top, 6 bits when writing and 8 when reading; bits
 * already used may fall off the left end, as the masks ignore them.
 */
#include "share/Base64Url.h"

#include <array>
#include <cstdint>

namespace brackwell {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::array<int8_t, 256> kValues = [] {
    std::array<int8_t, 256> values{};
    // Zero is the value of 'A', so characters outside the alphabet need a mark of their own.
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}();

} // namespace

std::string toBase64Url(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char byte : bytes) {
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += kAlphabet[(bits >> count) & 0x3F];
        }
    }
    // One byte leaves 2 bits and two leave 4; zeros fill them up to 6, so the byte 0xFF gives
    // "_w".
    if (count > 0)
        text += kAlphabet[(bits << (6 - count)) & 0x3F];
    return text;
}

std::optional<std::string> fromBase64Url(std::string_view text)
{
    if (text.size() % 4 == 1)
        return std::nullopt;  // six bits alone make no byte
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char c : text) {
        const int value = kValues[c];
        if (value < 0)
            return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    // The bits left over are the padding of the last character: zero in a
    // text that this encoder wrote.
    if ((bits & ((1u << count) - 1)) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace brackwell
