/*
 * Writes the opening comments of the script: a first line with version, date and time, the fixed
 * credits, then credits that depend on the selected mods, and last the art comment if it is
 * switched on. The moment comes in from the caller and no clock is read here, so the same moment
 * gives the same header.
 */
#include "generator/Header.h"

#include "Version.h"
#include "base/Numbers.h"
#include "writer/Blocks.h"


namespace brackwell {

namespace {

const std::string kCreditSeparator = "//  " + std::string(88, '=');

void creditBlock(ScriptContext& ctx, const char* text)
{
    ctx.out.line(kCreditSeparator);
    ctx.out.line(text);
    ctx.out.line(kCreditSeparator);
}

} // namespace

std::string headerDate(const std::tm& when)
{
    // tm_mon counts from 0 and tm_year from 1900, so 5 March 2024 arrives as 2 and 124 and becomes
    // "03/05/24".
    return zeroPadded(when.tm_mon + 1, 2) + "/" + zeroPadded(when.tm_mday, 2) + "/" + zeroPadded(when.tm_year % 100, 2);
}

std::string headerTime(const std::tm& when)
{
    return zeroPadded(when.tm_hour, 2) + ":" + zeroPadded(when.tm_min, 2) + ":" + zeroPadded(when.tm_sec, 2);
}

void writeHeader(ScriptContext& ctx, const std::tm& when)
{
    ScriptWriter& out = ctx.out;
    // The std::string around the first literal makes the + signs join text, as two plain literals
    // cannot be added.
    out.line(std::string("//  Script was generated with | Brackwell tool # Author: Morwick | ver. ") + kFileVersion +
             "| Date :" + headerDate(when) + "| Time: " + headerTime(when));
    out.line(kCreditSeparator);
    out.line("//  Thanks to everyone who shared the template scripts this generator grew from.");
    out.line(kCreditSeparator);
    out.line("//  Thanks to the players who sent example scripts, tests and ideas for the MODs.");
    out.line(kCreditSeparator);
    out.line("//  Thanks to the community of the KESTO adapter for the OLED menu and its testing.");
    out.line("//  Every MOD can be switched, tuned and saved on the device without a computer.");
    out.line(kCreditSeparator);
    out.line(std::string(46, ' '));
    if (ctx.selected(11))
        creditBlock(ctx, "//  Polar aim assist: thanks to the authors of the original polar aim assist script.");
    if (ctx.selected(17))
        creditBlock(ctx, "//  Aim assist: thanks to the author of the original aim assist script.");
    if (ctx.selected(19))
        creditBlock(ctx, "//  Auto slide cancel: thanks to the author of the original slide cancel script.");
    if (ctx.store.isOn("led_AddArtText"))
        writeArtComment(ctx);
}

} // namespace brackwell
