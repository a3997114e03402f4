#include "writer/Blocks.h"

namespace brackwell {

void writeArtComment(ScriptContext& ctx)
{
    ctx.out.line("/*");
    std::vector<std::string> lines = ctx.store.lines("SMemoArtText");
    for (std::string& line : lines) {
        // "*/" would close the comment early; a blank between keeps every character visible.
        for (size_t pos = line.find("*/"); pos != std::string::npos; pos = line.find("*/", pos + 3))
            line.insert(pos + 1, " ");
    }
    ctx.out.userComment("SMemoArtText", "ASCII art text", lines);
    ctx.out.line("*/");
}

} // namespace brackwell
