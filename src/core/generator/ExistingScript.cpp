#include "generator/Blocks.h"

namespace brackwell {

void writeExistingMainBlock(ScriptContext& ctx) { ctx.out.userCode(ctx.store.lines("SyMemoMainBlock")); }

void writeExistingCombos(ScriptContext& ctx)
{
    ctx.out.userCode(ctx.store.lines("SyMemoVariables"));
    ctx.out.userCode(ctx.store.lines("SyMemoCombos"));
}

// Three blanks after the slashes here, where the other banners have four.
void writeModsComboBanner(ScriptContext& ctx)
{
    const std::string separator = "//" + std::string(63, '=');
    ctx.out.lines({separator, "//   MODS COMBO SECTION", separator});
}

} // namespace brackwell
