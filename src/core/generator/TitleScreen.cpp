/*
 * Writes the script's start screen, as a text title or as a drawn logo, depending on the switch
 * led_UsePicTitle. With the logo, writeStartScreen emits only a call of DrawLogo, while
 * writeLogoPicture emits that function and the BOOT_LOGO data it reads. writeLogoPicture does not
 * look at the switch itself, so its caller has to keep the two in step.
 */
#include "base/Errors.h"
#include "description/FieldForm.h"
#include "description/Logos.h"
#include "generator/MenuText.h"
#include "writer/Blocks.h"

// The start screen of the script: the title in text, or the logo picture
// with the function that draws it.
namespace brackwell {

void writeStartScreen(ScriptContext& ctx)
{
    if (!ctx.store.isOn("led_UsePicTitle")) {
        ctx.emitIndented(4, R"(
            cls_oled(0);
            print(center_x(sizeof(TITLE) - 1, OLED_FONT_MEDIUM_WIDTH),13,OLED_FONT_MEDIUM,OLED_WHITE,TITLE[0]);
            //print(center_x(sizeof(TITLE) - 1, OLED_FONT_SMALL_WIDTH),13,OLED_FONT_SMALL,OLED_WHITE,TITLE[0]);
        )");
        return;
    }
    // White on black, or black on white: the background colour is also the
    // "invert" argument of the drawing function.
    const std::string background = ctx.store.isOn("led_BackgroundBlack") ? "0" : "1";
    // The same digit fills the screen and inverts the drawing, so the logo's unlit pixels match
    // the area around it. With "1" the screen is filled white, and DrawLogo sets lit pixels to !1,
    // which is black.
    ctx.emitIndented(4, R"(
        cls_oled(@background);
        // Display Script Title
        DrawLogo(0, 0, @background);
    )",
                 {{"@background", background}});
}

void writeLogoPicture(ScriptContext& ctx)
{
    // The decoded picture is dropped; decoding serves only as a check. It comes before the first
    // line is written, so a refused picture leaves no half-written block in the output.
    try {
        decodePicture(ctx.store.lines("SyntaxMemo2"));
    } catch (const UserError& e) {
        // The error is reported against the picture's choice, ComboBox1, rather than the memo with
        // the data, because the choice is where the user can mend it.
        const Setting& choice = ctx.store.at("ComboBox1");
        throw SettingRefused(choice.name(), std::string("The logo picture holds no picture. ") + e.what() +
                                                " Choose a picture in " + controlPlace(choice.def()) +
                                                " or load one, and generate again.");
    }
    const std::string rule(60, '=');
    ctx.out.line("/*");
    ctx.out.line(rule);
    ctx.out.line("     Logo Picture : " + ctx.text("lblPicture"));
    ctx.out.line(rule);
    ctx.out.line("*/");
    ctx.out.line("");
    ctx.out.line(" const int16 BOOT_LOGO[] = { ");
    ctx.out.userText("SyntaxMemo2", "Logo picture data", ctx.store.lines("SyntaxMemo2"));
    ctx.out.line(" } // picture ");
    // logoBit and logoOffset run on across rows and are never reset at a row's start. For a
    // picture 10 pixels wide, row 0 uses logoBit 16 down to 7 of the first word and row 1 goes on
    // at 6 in the same word. logoOffset starts at 2 to pass over width and height.
    ctx.emit(R"(
        /*
        ============================================================
           DrawLogo(x, y, invert)
           Draws BOOT_LOGO with its top left corner at (x, y).
           Element 0 is the width, element 1 the height; the pixels
           follow row by row, sixteen to a word, highest bit first.
           invert 0: lit pixels white on black; 1: black on white.
        ============================================================
        */
        int logoX,logoX2,logoY, logoY2;
        int logoBit,logoOffset,logoData;
        function DrawLogo(x, y, invert) {
            logoOffset = 2;
            logoBit = 16;
            for (logoY = 0; logoY < BOOT_LOGO[1]; logoY++) {
                for (logoX = 0; logoX < BOOT_LOGO[0]; logoX++) {
                    logoData = BOOT_LOGO[logoOffset]
                    logoX2 = x + logoX;
                    logoY2 = y + logoY;
                    if (logoX2 < 0 || logoX2 >= 128) {
                        logoX2 -= 128;
                    }
                    if (logoY2 < 0 || logoY2 >= 64) {
                        logoY2 -= 64;
                    }
                    if (test_bit(logoData, logoBit - 1)) {
                        pixel_oled(logoX2, logoY2, !invert);
                    }else{
                        pixel_oled(logoX2, logoY2, invert);
                    }
                    logoBit--;
                    if (logoBit == 0) {
                        logoBit = 16;   // next word, from its highest bit
                        logoOffset++;   // rows are not padded: a row may end inside a word
                    }
                }
            }
        }
    )");
}

} // namespace brackwell
