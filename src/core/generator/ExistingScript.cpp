#include "writer/Blocks.h"

#include "store/ExistingScript.h"

namespace brackwell {

namespace {

void writePart(ScriptContext& ctx, ExistingPart part)
{
    const char* setting = existingPartSetting(part);
    ctx.out.userText(setting, existingPartTitle(part), ctx.store.lines(setting));
}

} // namespace

void writeExistingMainBlock(ScriptContext& ctx) { writePart(ctx, ExistingPart::MainBlock); }

void writeExistingCombos(ScriptContext& ctx)
{
    writePart(ctx, ExistingPart::Variables);
    writePart(ctx, ExistingPart::Combos);
}

// Three blanks after the slashes here, where the other banners have four.
void writeModsComboBanner(ScriptContext& ctx)
{
    const std::string separator = "//" + std::string(63, '=');
    ctx.out.lines({separator, "//   MODS COMBO SECTION", separator});
}

} // namespace brackwell
