/*
 * Chains the text, compression and frame steps in both directions. The frame gets the plain text
 * too, as its checksum covers that; failed unpacking passes on as null.
 */
#include "share/SetupCode.h"

#include "share/Deflate.h"
#include "share/SetupFrame.h"

namespace brackwell {

std::string setupCodeOf(const Project& project)
{
    const std::string text = setupText(project);
    return packSetupCode(text, deflateRaw(text));
}

SetupChange readSetupCode(const Project& project, std::string_view code)
{
    const PackedSetup packed = unpackSetupCode(code);
    const std::optional<std::string> text = inflateRaw(packed.compressed, kLongestSetupText);
    return setupChangeOf(project, packed, text ? &*text : nullptr);
}

} // namespace brackwell
