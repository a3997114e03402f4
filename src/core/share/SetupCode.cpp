#include "share/SetupCode.h"

#include "share/Deflate.h"
#include "share/SetupFrame.h"

namespace brackwell {

namespace {

// Far more than the code texts of every user mod: a code that unpacks to
// more is no setup.
constexpr size_t kLongestSetupText = 16 * 1024 * 1024;

} // namespace

std::string setupCodeOf(const Project& project)
{
    const std::string text = setupText(project);
    return packSetupCode(text, deflateRaw(text));
}

SetupChange readSetupCode(const Project& project, std::string_view code)
{
    const PackedSetup packed = unpackSetupCode(code);
    const std::optional<std::string> text = inflateRaw(packed.compressed, kLongestSetupText);
    checkSetupText(packed, text ? &*text : nullptr);
    return setupChange(project, parseSetupText(*text));
}

} // namespace brackwell
