/*
 * Writes the script functions behind the on-screen menu, piece by piece in the order set by
 * writeDisplayFunctions(). Much of the text is fixed; the light blinking, the option names and
 * display_mod are built from the settings, the selected mods and the rows of the registry. The
 * option constants link two steps: writeOptionNames() declares them and writeDisplayMod() prints
 * them, so a change to the conditions or names in one has to be made in the other.
 */
#include "base/Text.h"
#include "generator/MenuText.h"
#include "mods/SwitchableLayout.h"
#include "writer/Blocks.h"

#include <set>

// The functions with which the menu draws its pages, blinks the light bar and
// prints numbers, and the option names it shows for every mod row.
namespace brackwell {

namespace {

// Option kinds whose names are fixed in the script, not taken from a mod row.
const std::set<std::string, std::less<>> kFixedOptionKinds = {"1", "31", "9", "81", "82", "77", "78"};

// Keeps a constant's name and its text together, so that declareOptions() and optionDisplay()
// cannot disagree on them. `name` is also the value the constant is declared with.
struct OptionText {
    std::string constant;  // e.g. ModOption_31_0
    std::string name;      // shown in the trailing comment
};

// The last option number of a row; -1 when the row has none.
int lastOption(const ModRow& row)
{
    // An empty field means no options, not option 0. The -1 makes the loop in ownOptions() run
    // zero times and fails the `>= 0` test in rowsWithOwnNames().
    if (row.lastOption.empty())
        return -1;
    return toInt(row.lastOption);
}

// Options are numbered from 0 up to and including the last. With kind "40", a last option of 2 and
// two names, this gives ModOption_40_0 to ModOption_40_2, the third with an empty text. The number
// of options thus follows the row's last option, not the length of its name list.
std::vector<OptionText> ownOptions(const ModRow& row)
{
    std::vector<OptionText> out;
    const int last = lastOption(row);
    for (int k = 0; k <= last; ++k) {
        const auto i = static_cast<size_t>(k);
        out.push_back({"ModOption_" + row.optionKind + "_" + std::to_string(k),
                       i < row.ownOptionNames.size() ? row.ownOptionNames[i] : std::string()});
    }
    return out;
}

// Rows whose state is shown by their own option names.
std::vector<const ModRow*> rowsWithOwnNames(const Registry& registry)
{
    // The pointers lead into registry.mods, so they hold only as long as that list is not changed;
    // the caller uses them at once.
    std::vector<const ModRow*> rows;
    for (const ModRow& row : registry.mods)
        if (!kFixedOptionKinds.count(row.optionKind) && lastOption(row) >= 0)
            rows.push_back(&row);
    return rows;
}

// Serves two kinds of row. The shot mods use the first four entries, while the fire mods use the
// first three and the last, so moving an entry affects the picks in writeDisplayMod().
const std::vector<OptionText> kShotOptions = {{"ModOption_31_0", "Disable"},
                                              {"ModOption_31_1", "Fire Only"},
                                              {"ModOption_31_2", "ADS & Fire"},
                                              {"ModOption_31_3", "ADS Only"},
                                              {"ModOption_31_4", "On Fire"}};
// This list and the next are declared and displayed only when mod 77 is selected. Both places test
// for it, as the display blocks name constants that would otherwise not exist.
const std::vector<OptionText> kProgressiveOptions = {{"ModOption_77_0", "Disable"},
                                                     {"ModOption_77_1", "Automatic"},
                                                     {"ModOption_77_2", "Manually"}};
const std::vector<OptionText> kWeaponOptions = {{"ModOption_78_0", "Disable"},
                                                {"ModOption_78_1", "Standard"},
                                                {"ModOption_78_2", "Progresive"}};

// Writes one string constant per option. An option without a name still gets its constant, with an
// empty text, because the display block refers to it.
void declareOptions(ScriptContext& ctx, const std::vector<OptionText>& options)
{
    for (const OptionText& o : options)
        ctx.out.line("const string " + o.constant + " = " + stringLiteral(o.name) + ";");
}

// One option kind's block of "display_mod": state k shows the k-th text.
void optionDisplay(ScriptContext& ctx, const std::string& test, const std::vector<OptionText>& options)
{
    // `test` may end in a line comment, as in "if(f_option == ShotModOptions)// 31", so the
    // opening brace must go on a line of its own or it would become part of that comment.
    ctx.out.line("    " + test);
    ctx.out.line("    {");
    // The state compared is the position in the list, not the number in the constant's name. That
    // lets the fire mods show ModOption_31_4 for state 3.
    for (size_t k = 0; k < options.size(); ++k) {
        const std::string& c = options[k].constant;
        ctx.out.line("        if(f_toggle == " + std::to_string(k) + ")");
        ctx.out.line("        print(center_x(sizeof(" + c + ")  - 1, OLED_FONT_MEDIUM_WIDTH),37,OLED_FONT_MEDIUM,OLED_WHITE, " +
                     c + "[0]);// " + options[k].name);
    }
    ctx.out.line("    }");
}

void writeMessageAndBlinks(ScriptContext& ctx)
{
    // blinck() has to set BlinckColor before it starts the combo, because the combo reads the
    // colour as it runs: two flashes of 300 ms with 100 ms of darkness between. A value of 0 gives
    // red and others green, so stepping a mod to option 0 blinks red.
    ctx.emit(R"(
        combo MESSAGE {
            wait(20);
            save_toggles ();
            cls_oled(0);
            print(horizontal_center_offset(sizeof(EXIT_TXT1), OLED_FONT_MEDIUM ), 2, OLED_FONT_MEDIUM, 1, EXIT_TXT1[0]);
            print(horizontal_center_offset(sizeof(EXIT_TXT2), OLED_FONT_MEDIUM ), 23, OLED_FONT_MEDIUM, 1, EXIT_TXT2[0]);
            exit_wait = 2000;
        }
        function blinck ( var){
            if(var){
                BlinckColor = Green;
            }else{
                BlinckColor = Red;
            }
            combo_run(BLINK_NOTIFY);
        }
        combo BLINK_NOTIFY {
            colourled(BlinckColor);
            wait(300);
            colourled(ColorOFF);
            wait(100);
            colourled(BlinckColor);
            wait(300);
            colourled(ColorOFF);
        }
    )");
}

// The light indication: the basic colour, and in turn the colour of each
// light row whose mod is on.
void writeModBlink(ScriptContext& ctx)
{
    // Without a basic colour both basic lines switch the light off instead, and the comment is
    // dropped with the colour.
    const std::string basic = basicColourName(ctx.store);
    const auto basicLine = [&](const char* comment) {
        return basic.empty() ? std::string("colourled(ColorOFF);") : "colourled(" + basic + ");" + comment;
    };
    ctx.out.line("int MOD_Color;");
    ctx.out.line("int blink_n ;");
    ctx.out.line("combo Blink_MOD_ON   {");
    ctx.out.line("    " + basicLine("// Basic script Color"));
    const auto& leds = ctx.registry.leds;
    // Rows are numbered from 1 to match blink_n. The 0 it starts with matches no row, so the first
    // pass shows just the basic colour.
    for (size_t i = 0; i < leds.size(); ++i) {
        ctx.out.line("    if( blink_n == " + std::to_string(i + 1) + " ) {");
        // Condition and action are joined as they are, so whatever spacing or brackets belong
        // between them must come from the row.
        ctx.out.line("        " + leds[i].condition + leds[i].action);
        ctx.out.line("    }");
    }
    // The first wait holds the mod's colour, or the basic one when the row's condition fails; the
    // second holds the basic colour before the next row's turn.
    ctx.out.line("    wait(" + ctx.text("edtBlinkMod") + ");");
    ctx.out.line("    " + basicLine("// Basic Script Color"));
    ctx.out.line("    wait(" + ctx.text("edtNextBlink") + ");");
    ctx.out.line("    blink_n +=1;");
    // With three rows blink_n goes 1, 2, 3, and the step to 4 brings it back to 1. With no rows it
    // is set to 1 on each pass and there is no block for it to meet.
    ctx.out.line("    if( blink_n > " + std::to_string(leds.size()) + ")blink_n = 1;");
    ctx.out.line("}");
}

void writeEditorFunctions(ScriptContext& ctx)
{
    // The two step functions wrap round within the limits of the row modName_idx: with limits 0
    // and 3, going forward from 3 gives 0 and going back from 0 gives 3. They return the new
    // value, so the caller must store it, and they flag it to be saved. display_edit calls
    // number_to_string and find_digits, which later steps write.
    ctx.emit(R"(
        const uint8 FONT_STATS[][] = {
            {  7, 10, 18 }, // Small
            { 11, 18, 11 }, // Medium
            { 16, 26,  7 }  // Large
        };
        function display_edit(  f_val) {
            print(2, 5, OLED_FONT_SMALL, OLED_WHITE, EditVarStr[adjust_variable_idx]);
            number_to_string(f_val, find_digits(f_val));
        }
        function f_go_forward (f_variable) {
            f_variable       +=1;
            if(f_variable  > Min_Max_Options[modName_idx][1] )f_variable  = Min_Max_Options[modName_idx][0]; // max option
            need_to_be_save = TRUE;
            blinck( f_variable );
            return f_variable;
        }
        function f_go_back (f_variable) {
            f_variable       -=1;
            if(f_variable  < Min_Max_Options[modName_idx][0] )f_variable  = Min_Max_Options[modName_idx][1];
            need_to_be_save = TRUE;
            blinck( f_variable );
            return f_variable;
        }
    )");
}

// The digit loop shared by the two number printers; `position` counts the
// characters put so far, the comma follows the thousands digit.
void writeDigitLoop(ScriptContext& ctx, const std::string& position, bool thousandsComma)
{
    // Trace of 1234 with four digits and the comma: the round for 10000 is skipped, "1" goes to
    // position 1, the comma to 2 and "234" to 3 to 5. The position ends at 6, one past the text,
    // which is why the callers pass it less 1 as the length. A minus sign takes position 1 and
    // moves the rest along.
    const Vars vars = {{"@pos", position}};
    ctx.emitIndented(4, R"(
        @pos = 1;  c_val = 10000;
        if(f_val < 0) {
            putc_oled(@pos,45); //--add leading "-"
            @pos += 1;
            f_val = abs(f_val);
        }
        for(c_c_c = 5; c_c_c >= 1; c_c_c--) {
            if(f_digits >= c_c_c) {
                putc_oled(@pos,ASCII_NUM[f_val / c_val]);
                f_val = f_val % c_val;
                @pos +=  1;
    )",
                 vars);
    // This lands inside the still open `if` of the digit, so a number below 1000 never reaches it
    // and gets no comma.
    if (thousandsComma)
        ctx.emitIndented(12, R"(
            if(c_c_c == 4) {
                putc_oled(@pos,44); //--add ","
                @pos += 1;
            }
        )",
                     vars);
    // Closes the `if` and the `for` left open above. The division stands between the two braces
    // because the place value must shrink for skipped digits too. The function's own brace is left
    // to the caller.
    ctx.emitIndented(4, R"(
            }
            c_val /= 10;
        }
    )");
}

void writeNumberPrinters(ScriptContext& ctx)
{
    // The text stops after the head of number_to_string; the shared digit loop becomes its body
    // and the next piece prints and closes it. The name "ssss" declared here must be the one
    // handed to writeDigitLoop().
    ctx.emit(R"(
        // Variables for function number_to_string()
        int ssss;
        int c_c_c,c_val;
        function number_to_string(f_val,f_digits) {
            //---------------------------------------------------------------
            // Prints a signed 16-bit value (-32,768 to 32,767) in the large
            // font: each digit is converted to its ASCII code with ASCII_NUM,
            // a "," follows the thousands digit, and the text is centred in X.
            //---------------------------------------------------------------
    )");
    writeDigitLoop(ctx, "ssss", true);
    // Ends the first function and opens print_number, which differs in taking its place and font
    // from the caller. It has a counter of its own, n_str_, declared here for the loop that
    // follows.
    ctx.emit(R"(
            puts_oled(center_x(ssss - 1,OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,ssss - 1,OLED_WHITE); // adjustable value centered in X
        }
        int n_str_;
        int horiz_X_center_sufix;
        function print_number(f_val,f_digits ,print_s_x , print_s_y , f_font) {
    )");
    writeDigitLoop(ctx, "n_str_", false);
    ctx.emit(R"(
            puts_oled(print_s_x,print_s_y,f_font,n_str_ - 1,OLED_WHITE); // adjustable value centered in X
        }
    )");
}

void writeValueEditing(ScriptContext& ctx)
{
    // edit_val draws the limits and changes the value only while ADS_BTN is held: right and left
    // by 1, up and down by 10. Unlike the option steps it stops at the limits, so 95 plus 10 with
    // a maximum of 99 gives 99. The result is returned for the caller to store. find_digits gives
    // 1 for 0, so a zero is still printed as one digit.
    ctx.emit(R"(
        int f_min, f_max;
        function edit_val( f_val ) {  // antirecoil = edit_val( 0 , antirecoil, 99  , 99  )
            line_oled(1,18,127,18,1,1);
            f_min = ValRange[adjust_variable_idx][0];
            f_max = ValRange[adjust_variable_idx][1];
            print_number(f_min ,find_digits(f_min) ,4 , 22 , OLED_FONT_SMALL);
            // on the right: max value
            print_number(f_max ,find_digits(f_max) ,97 , 22 , OLED_FONT_SMALL);
            if(get_ival(ADS_BTN)){
                if(press_hold(PS4_RIGHT)){
                    f_val ++;
                    if(f_val > f_max ) f_val = f_max;
                    display_EDIT = TRUE;
                    need_to_be_save = TRUE;
                }
                if(press_hold(PS4_LEFT)){
                    f_val --;
                    if(f_val < f_min ) f_val = f_min;
                    display_EDIT = TRUE;
                    need_to_be_save = TRUE;
                }
                if(press_hold(PS4_UP)){
                    f_val +=10;
                    if(f_val > f_max ) f_val = f_max;
                    display_EDIT = TRUE;
                    need_to_be_save = TRUE;
                }
                if(press_hold(PS4_DOWN)){
                    f_val -=10;
                    if(f_val < f_min ) f_val = f_min;
                    display_EDIT = TRUE;
                    need_to_be_save = TRUE;
                }
            }
            return f_val;
        }
        function press_hold(f_btn) {
            //  return TRUE - event_press()
            //- every 250ms when button is held
            return event_press(f_btn) || get_ival(f_btn) && get_ptime(f_btn) > 250
                   && get_ptime(f_btn) % (get_rtime() * 8) == 0;
        }
        function find_digits(f_num) {
            f_num = abs(f_num);
            if(f_num / 10000 > 0) return 5;
            if(f_num /  1000 > 0) return 4;
            if(f_num /   100 > 0) return 3;
            if(f_num /    10 > 0) return 2;
            return 1;
        }
        @slashes47
        //  FUNCTIONS
        function center_x(f_chars,f_font) {
            return (OLED_WIDTH / 2) - ((f_chars * f_font) / 2);
        }
        function draw_rectangle()
        {
            line_oled(1,25,127,25,1,1);
            rect_oled(0, 0,OLED_WIDTH,64,FALSE,1);
        }
    )",
             withSlashes({47}));
}

void writeOptionNames(ScriptContext& ctx)
{
    // Rows of a fixed kind are left out here, as their constants come from the lists below; rows
    // without options have nothing to declare.
    for (const ModRow* row : rowsWithOwnNames(ctx.registry))
        declareOptions(ctx, ownOptions(*row));
    ctx.out.line("define ShotModOptions = 31;");
    ctx.out.line("define FireModOptions =  9;");
    declareOptions(ctx, kShotOptions);
    // Must stay the same test as the one in writeDisplayMod(), whose blocks for 77 and 78 use
    // these constants.
    if (ctx.selected(77)) {
        declareOptions(ctx, kProgressiveOptions);
        declareOptions(ctx, kWeaponOptions);
    }
}

// Writes the script function that shows a mod's name and its state. `f_option` is the kind of the
// row and picks the block, `f_toggle` is the state and picks the text within it.
void writeDisplayMod(ScriptContext& ctx)
{
    ctx.out.line("function display_mod( f_string, mod_name, f_toggle, f_option) {");
    ctx.out.line("    // Display MOD_NAME");
    ctx.out.line("    print(f_string, " + ctx.text("edtYprint") + ", " + ctx.text("edtFontSize") +
                 ", OLED_WHITE, mod_name);");
    // Kind 1 is the plain switch: state 1 shows ON and other states show OFF.
    ctx.emitIndented(4, R"(
            if(f_option == 1)
            {
                if(f_toggle == 1)
                print(center_x(sizeof(ON)  - 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE, ON[0]);// Enable 
                else
                print(center_x(sizeof(OFF) - 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE,OFF[0]);// Disable 
            }
    )");
    // Only the first four texts, states 0 to 3; "On Fire" belongs to the fire mods.
    optionDisplay(ctx, "if(f_option == ShotModOptions)// 31",
                  std::vector<OptionText>(kShotOptions.begin(), kShotOptions.begin() + 4));
    // Fire mods share the shot names, with "On Fire" in place of "ADS Only".
    optionDisplay(ctx, "if(f_option == FireModOptions)// 9 FireModOptions",
                  {kShotOptions[0], kShotOptions[1], kShotOptions[2], kShotOptions[4]});
    if (ctx.selected(77)) {
        optionDisplay(ctx, "if(f_option == 77)", kProgressiveOptions);
        optionDisplay(ctx, "if(f_option == 78)", kWeaponOptions);
    }
    // Has to come before the closing brace below, as the blocks belong inside display_mod.
    if (ctx.selected(81))
        writeLayoutOptionDisplay(ctx);
    // Every row of its own kind has its block, an empty option list too;
    // only the constants above need names.
    for (const ModRow& row : ctx.registry.mods)
        if (!kFixedOptionKinds.count(row.optionKind))
            optionDisplay(ctx, "if(f_option == " + row.optionKind + ")", ownOptions(row));
    ctx.out.line("}//display mod end");
}

} // namespace

// An index below 1 counts as no colour, so the first entry of the list stands for none, and an
// index past the end gives an empty name as well. The index comes from one setting and the name
// from the list of another, so the two lists must keep the same order.
std::string basicColourName(const Store& store)
{
    const int index = store.index("cbBasicLEDColor");
    if (index < 1)
        return {};
    const auto& names = store.items("cbLEDColor");
    return static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : std::string();
}

// The one entry point for these pieces. They are written straight to the script in this order, so
// a new piece appears where its call stands.
void writeDisplayFunctions(ScriptContext& ctx)
{
    writeMessageAndBlinks(ctx);
    writeModBlink(ctx);
    writeEditorFunctions(ctx);
    writeNumberPrinters(ctx);
    writeValueEditing(ctx);
    writeOptionNames(ctx);
    writeDisplayMod(ctx);
}

} // namespace brackwell
