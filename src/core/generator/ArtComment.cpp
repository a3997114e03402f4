#include "generator/Blocks.h"

namespace brackwell {

void writeArtComment(ScriptContext& ctx)
{
    ctx.out.line("/*");
    for (std::string line : ctx.store.lines("SMemoArtText")) {
        // "*/" would close the comment early; a blank between keeps every character visible.
        for (size_t pos = line.find("*/"); pos != std::string::npos; pos = line.find("*/", pos + 3))
            line.insert(pos + 1, " ");
        ctx.out.line(std::move(line));
    }
    ctx.out.line("*/");
}

} // namespace brackwell
