#include "generator/Blocks.h"

namespace brackwell {

void writeExistingMainBlock(ScriptContext& ctx) { ctx.out.lines(ctx.store.lines("SyMemoMainBlock")); }

void writeExistingCombos(ScriptContext& ctx)
{
    ctx.out.lines(ctx.store.lines("SyMemoVariables"));
    ctx.out.lines(ctx.store.lines("SyMemoCombos"));
}

void writeModsComboBanner(ScriptContext& ctx) { ctx.out.banner("  MODS COMBO SECTION"); }

} // namespace brackwell
