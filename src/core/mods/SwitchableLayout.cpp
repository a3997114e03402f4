/*
 * Writes two pieces of a generated script: the declarations, tables and assignment function of a
 * switchable controller layout, and the menu branches that show the name of the chosen one. For
 * buttons and for sticks, one table here holds the menu texts and another the identifiers, and a
 * menu value picks the same position in both. Each piece computes the names of the text constants
 * afresh from the same texts, so the two agree only while they use the same kind number and option
 * table. Declaring and assigning a role go through the same name lookup and the same test for an
 * existing script's own definition.
 */
#include "mods/SwitchableLayout.h"
#include "base/Text.h"
#include "store/ExistingScript.h"
#include "writer/Blocks.h"

#include <algorithm>
#include <string>
#include <vector>

// Mod 81: the button roles become variables that every main-loop cycle fills
// from two tables of the game's controller layouts, chosen in the menu with
// the rows BUTTON_LAYOUT and STICK_LAYOUT.
//
// The role variables are written with the role symbols, so they carry the
// names the mods use: switching mod 81 on renames the slots to BTN_FIRE ...
// walk, and a project whose slots kept other names still declares and fills
// exactly the names its mods read.
namespace brackwell {

namespace {

// The text of one menu state, on one line or on two.
struct OptionLines {
    const char* first;
    const char* second;  // nullptr: one line
};

// The position in this list is the value of BUTTON_LAYOUT, so the order must match kButtonLayouts
// row for row: value 4 shows NOM4D/CHARLIE over TACTICAL and reads the row "N0M4D/CHARLIE
// TACTICAL". A second text of one blank still counts as a second line, gets a constant of its own
// and moves the first text up to ROW_1.
const OptionLines kButtonOptions[] = {
    {"DEFAULT", nullptr},
    {"TACTICAL", nullptr},
    {"LEFTY", nullptr},
    {"N0M4D/CHARLIE", nullptr},
    {"NOM4D/CHARLIE", "TACTICAL"},
    {"NOM4D/CHARLIE", "LEFTY"},
    {"BUMPER", "JUMPER"},
    {"BUMPER JUMPER", "TACTICAL"},
    {"ONE-HAND", "GUNSLINGER"},
    {"STICK AND MOVE", " "},
    {"BRAWLER", nullptr},
    {"BEASTY", nullptr},
    {"BUMPP PING", nullptr},
    {"BUMPPER PING", "TACTICAL"},
    {"DEF FLIPPED", nullptr},
    {"TACTICAL", "FLIPPED"},
    {"LEFTY", "FLIPPED"},
    {"N0M4D/CHARLIE", "FLIPPED"},
    {"N0M4D/CHARLIE", "TACTICAL FLIPPED"},
    {"N0M4D/CHARLIE", "LEFTY FLIPPED"},
    {"BUMPER JUMPER", "FLIPPED"},
    {"BUMPER JUMPER", "TACTICAL FLIPPED"},
    {"ONE-HAND", "GUNSLING FLIPPED"},
    {"STICK AND MOVE", "FLIPPED"},
    {"BRAWLER", "FLIPPED"},
    {"BEASTY", "FLIPPED"},
    {"BUMPER PING", "FLIPPED"},
    {"BUMPER PING", "TACTICAL FLIPPED"},
};

// Ordered like kStickLayouts. The first four states take one constant each and the last two take
// two, so the six states use ModOption_82_0 to ModOption_82_7.
const OptionLines kStickOptions[] = {
    {"DEFAULT", nullptr},
    {"SOUTHPAW", nullptr},
    {"LEGACY", nullptr},
    {"LEGACY SOUTHPAW", nullptr},
    {"SOUTHPAW", "NO CLICK SWAP"},
    {"LEGACY SOUTHPAW", "NO CLIC SWAP"},
};

// One row of a layout table: the row comment and its identifiers.
struct LayoutRow {
    // Goes only into the comment at the end of the row; the menu takes its text from OptionLines.
    const char* name;
    // Written in this order, so the position is the column number that RoleColumn refers to. The
    // stick rows hold complete identifiers, while the button rows leave out XB1_, which is added
    // on writing.
    std::vector<const char*> ids;
};

// Walk, strafe, aim Y, aim X.
const LayoutRow kStickLayouts[] = {
    {"DEFAULT", {"XB1_LY", "XB1_LX", "XB1_RY", "XB1_RX"}},
    {"SOUTHPAW", {"XB1_RY", "XB1_RX", "XB1_LY", "XB1_LX"}},
    {"LEGACY", {"XB1_LY", "XB1_RX", "XB1_RY", "XB1_LX"}},
    {"LEGACY SOUTHPAW", {"XB1_RY", "XB1_LX", "XB1_LY", "XB1_RX"}},
    {"SOUTHPAW NO CLICK SWAP", {"XB1_RY", "XB1_RX", "XB1_LY", "XB1_LX"}},
    {"LEGACY SOUTHPAW NO CLICK SWAP", {"XB1_RY", "XB1_LX", "XB1_LY", "XB1_RX"}},
};

// Fire, ads, lethal, tactical, jump, crouch, melee, sprint, reload, weapon
// swap, ping (the ping column is not read).
const LayoutRow kButtonLayouts[] = {
    {"DEFAULT", {"RT", "LT", "RB", "LB", "A", "B", "RS", "LS", "X", "Y", "UP"}},
    {"TACTICAL", {"RT", "LT", "RB", "LB", "A", "RS", "B", "LS", "X", "Y", "UP"}},
    {"LEFTY", {"LT", "RT", "LB", "RB", "A", "B", "LS", "RS", "X", "Y", "UP"}},
    {"N0M4D/CHARLIE", {"RT", "RB", "LT", "LB", "A", "B", "RS", "LS", "X", "Y", "UP"}},
    {"N0M4D/CHARLIE TACTICAL", {"RT", "RB", "LT", "LB", "A", "RS", "B", "LS", "X", "Y", "UP"}},
    {"N0M4D/CHARLIE LEFTY", {"LT", "LB", "RT", "RB", "A", "B", "LS", "RS", "X", "Y", "UP"}},
    {"BUMPER JUMPER", {"RT", "LT", "RB", "A", "LB", "B", "RS", "LS", "X", "Y", "UP"}},
    {"BUMPER JUMPER TACTICAL", {"RT", "LT", "RB", "A", "LB", "RS", "B", "LS", "X", "Y", "UP"}},
    {"ONE-HAND GUNSLINGER", {"LB", "LT", "RT", "RB", "A", "B", "RS", "LS", "X", "Y", "UP"}},
    {"STICK AND MOVE", {"RT", "LT", "RB", "LB", "RS", "B", "A", "LS", "X", "Y", "UP"}},
    {"BRAWLER", {"RT", "LT", "RB", "LB", "A", "B", "RS", "LS", "X", "Y", "UP"}},
    {"BEASTY", {"RT", "LT", "RS", "A", "LB", "B", "RB", "LS", "X", "Y", "UP"}},
    {"BUMPER PING", {"RT", "LT", "RB", "RB", "A", "B", "RS", "LS", "X", "Y", "LB"}},
    {"BUMPER PING TACTICAL", {"RT", "LT", "RB", "RB", "A", "RS", "B", "LS", "X", "Y", "LB"}},
    {"DEFAULT FLIPPED", {"RB", "LB", "RT", "LT", "A", "B", "RS", "LS", "X", "Y", "UP"}},
    {"TACTICAL FLIPPED", {"RB", "LB", "RT", "LT", "A", "RS", "B", "LS", "X", "Y", "UP"}},
    {"LEFTY FLIPPED", {"LB", "RB", "LT", "RT", "A", "B", "LS", "RS", "X", "Y", "UP"}},
    {"N0M4D/CHARLIE FLIPPED", {"RB", "RT", "LB", "LT", "A", "B", "RS", "LS", "X", "Y", "UP"}},
    {"N0M4D/CHARLIE TACTICAL FLIPPED", {"RB", "RT", "LB", "LT", "A", "RS", "B", "LS", "X", "Y", "UP"}},
    {"N0M4D/CHARLIE LEFTY FLIPPED", {"LB", "LT", "RB", "RT", "A", "B", "LS", "RS", "X", "Y", "UP"}},
    {"BUMPER JUMPER FLIPPED", {"RB", "LB", "RT", "A", "LT", "B", "RS", "LS", "X", "Y", "UP"}},
    {"BUMPER JUMPER TACTICAL FLIPPED", {"RB", "LB", "RT", "A", "LT", "RS", "B", "LS", "X", "Y", "UP"}},
    {"ONE-HAND GUNSLINGER FLIPPED", {"LT", "LB", "RB", "RT", "A", "B", "RS", "LS", "X", "Y", "UP"}},
    {"STICK AND MOVE FLIPPED", {"RB", "LB", "RT", "LT", "RS", "B", "A", "LS", "X", "Y", "UP"}},
    {"BRAWLER FLIPPED", {"RB", "LB", "RS", "LT", "A", "B", "RT", "LS", "X", "Y", "UP"}},
    {"BEASTY FLIPPED", {"RB", "LB", "RS", "A", "LT", "B", "RT", "LS", "X", "Y", "UP"}},
    {"BUMPER PING FLIPPED", {"RB", "LB", "RT", "RT", "A", "B", "RS", "LS", "X", "Y", "LT"}},
    {"BUMPER PING TACTICAL FLIPPED", {"RB", "LB", "RT", "RT", "A", "RS", "B", "LS", "X", "Y", "LT"}},
};

// The role each column of the button table fills, in the order the function
// assigns them.
struct RoleColumn {
    const char* role;  // default role symbol
    // Index into a row of the layout table, counted from 0; it need not follow the order of
    // assignment, as SWITCHWEAPON_BTN reads column 9 before RELOAD_BTN reads column 8.
    int column;
};

const RoleColumn kButtonColumns[] = {
    {"FIRE_BTN", 0},   {"ADS_BTN", 1},          {"GRANADE_BTN", 2}, {"TACTICAL_BTN", 3}, {"JUMP_BTN", 4},
    {"SWITCHWEAPON_BTN", 9}, {"RELOAD_BTN", 8}, {"PRONE_BTN", 5},   {"MELEE_BTN", 6},    {"SPRINT_BTN", 7},
};

// With SOUTHPAW, row 1, LY receives XB1_RY and RY receives XB1_LY, so code that reads a role
// follows the swapped stick.
const RoleColumn kStickColumns[] = {{"LY", 0}, {"LX", 1}, {"RY", 2}, {"RX", 3}};

constexpr int kAssignWidth = 13;

// A menu state's constants, one per line of text, numbered on across the states.
template <size_t N>
std::vector<std::vector<std::string>> constantsOf(const std::string& kind, const OptionLines (&options)[N])
{
    std::vector<std::vector<std::string>> out;
    // Counts lines of text, not states, so it runs ahead of the menu value after the first
    // two-line state: button value 4 owns constants 4 and 5, and value 5 owns 6 and 7. Giving an
    // earlier state a second line renumbers the constants of the states after it.
    int n = 0;
    for (const OptionLines& o : options) {
        std::vector<std::string> names = {"ModOption_" + kind + "_" + std::to_string(n++)};
        if (o.second)
            names.push_back("ModOption_" + kind + "_" + std::to_string(n++));
        out.push_back(std::move(names));
    }
    return out;
}

template <size_t N>
void declareOptionTexts(ScriptContext& ctx, const std::string& kind, const OptionLines (&options)[N])
{
    const auto constants = constantsOf(kind, options);
    for (size_t v = 0; v < N; ++v) {
        // The second pointer may be null, but it is read only when constantsOf made two names for
        // this state, which it does just when that text exists.
        const char* texts[] = {options[v].first, options[v].second};
        for (size_t k = 0; k < constants[v].size(); ++k)
            ctx.out.line("const string " + constants[v][k] + " = \"" + texts[k] + "\"; // " + std::to_string(v));
    }
}

// The row is copied into the script as it stands, so it may be a number or the name of a define.
std::string printAt(const std::string& constant, const char* row)
{
    return "print(center_x(sizeof(" + constant + ")  - 1, OLED_FONT_SMALL_WIDTH)," + row +
           ",OLED_FONT_SMALL,OLED_WHITE, " + constant + "[0]);";
}

template <size_t N>
void optionDisplay(ScriptContext& ctx, const std::string& kind, const char* comment, const OptionLines (&options)[N])
{
    const auto constants = constantsOf(kind, options);
    // The kind is both part of the constant names and the number compared with f_option, so it has
    // to be the menu's number for this option.
    ctx.out.line("    if(f_option == " + kind + ")");
    ctx.out.line("    {");
    ctx.out.line(std::string("        // ") + comment);
    for (size_t v = 0; v < N; ++v) {
        ctx.out.line("        if(f_toggle == " + std::to_string(v) + ")");
        if (constants[v].size() == 1) {
            ctx.out.line("        " + printAt(constants[v][0], "37"));
            continue;
        }
        ctx.out.line("        {");
        // ROW_1 and ROW_2 are defines that writeSwitchableLayoutFunctions puts into the script, so
        // this branch depends on that block being written too.
        ctx.out.line("            " + printAt(constants[v][0], "ROW_1"));
        ctx.out.line("            " + printAt(constants[v][1], "ROW_2"));
        ctx.out.line("        }");
    }
    ctx.out.line("    }");
}

std::string tableRow(const LayoutRow& row, const char* prefix, size_t value, bool last)
{
    std::string line = "    { ";
    for (size_t i = 0; i < row.ids.size(); ++i)
        line += (i ? ", " : "") + std::string(prefix) + row.ids[i];
    // The last row also closes the table that the caller opened. The first stick row becomes "{
    // XB1_LY, XB1_LX, XB1_RY, XB1_RX }, // DEFAULT = 0", and the sixth ends in "}}; // LEGACY
    // SOUTHPAW NO CLICK SWAP = 5".
    return line + (last ? " }}; // " : " }, // ") + row.name + " = " + std::to_string(value);
}

template <size_t N>
void writeTable(ScriptContext& ctx, const LayoutRow (&rows)[N], const char* prefix)
{
    for (size_t v = 0; v < N; ++v)
        ctx.out.line(tableRow(rows[v], prefix, v, v + 1 == N));
}

// The name the script uses for a role; a symbol without an entry in the role map stands for
// itself.
std::string role(const ScriptContext& ctx, const char* symbol)
{
    const auto it = ctx.roles.find(symbol);
    return it == ctx.roles.end() ? symbol : it->second;
}

// A role that a merged existing script defines itself keeps that script's
// button: the layout switch neither declares it again nor fills it.
bool definedByExistingScript(const ScriptContext& ctx, std::string_view symbol)
{
    if (!ctx.store.isOn("led_ExistingScript"))
        return false;
    const auto& symbols = defaultRoleSymbols();
    const auto it = std::find(symbols.begin(), symbols.end(), symbol);
    // Slots are numbered from 1 while the symbol list starts at 0, hence the added 1. A symbol
    // outside the list counts as not defined.
    return it != symbols.end() && !existingSlot(ctx.store, static_cast<int>(it - symbols.begin()) + 1).empty();
}

// Writes the script function that copies the chosen row of each table into the role variables.
void assignRoles(ScriptContext& ctx)
{
    ctx.out.line("function Run_Button_Configs(){");
    for (const RoleColumn& c : kButtonColumns)
        if (!definedByExistingScript(ctx, c.role))
            ctx.out.line("    " + padRight(role(ctx, c.role), kAssignWidth) + "= ButtonLayout[BUTTON_LAYOUT][" +
                         std::to_string(c.column) + "];");
    for (const RoleColumn& c : kStickColumns) {
        // Compares addresses, so the loop variable has to stay a reference; with a copy no column
        // would count as last and the function's closing brace would never be written.
        const bool last = &c == &kStickColumns[std::size(kStickColumns) - 1];
        if (!definedByExistingScript(ctx, c.role))
            ctx.out.line("    " + padRight(role(ctx, c.role), kAssignWidth) + "= StickLayout[STICK_LAYOUT][" +
                         std::to_string(c.column) + "];" + (last ? "}" : ""));
        else if (last)
            ctx.out.line("}");
    }
}

// The button defines are left out while the layout is switchable, so the
// D-pad roles are defined here, and the other roles become variables.
void declareRoles(ScriptContext& ctx)
{
    const std::pair<const char*, const char*> dpad[] = {
        {"UP", "PS4_UP"}, {"RIGHT", "PS4_RIGHT"}, {"DOWN", "PS4_DOWN"}, {"LEFT", "PS4_LEFT"}};
    // The padding is reckoned from the default symbol, not from the name written, so UP gets 13
    // blanks even when renamed. A symbol longer than 15 characters would make the unsigned
    // subtraction wrap round.
    for (const auto& [symbol, id] : dpad)
        if (!definedByExistingScript(ctx, symbol))
            ctx.out.line("define " + role(ctx, symbol) + std::string(15 - std::string_view(symbol).size(), ' ') +
                         "= " + id + ";");
    // This list has to cover the roles of kButtonColumns and kStickColumns, since assignRoles
    // fills them under the same test; a role added only there would be assigned without a
    // declaration.
    std::string variables;
    for (const char* symbol : {"FIRE_BTN", "ADS_BTN", "GRANADE_BTN", "TACTICAL_BTN", "JUMP_BTN", "SWITCHWEAPON_BTN",
                               "RELOAD_BTN", "PRONE_BTN", "MELEE_BTN", "SPRINT_BTN", "LY", "LX", "RX", "RY"})
        if (!definedByExistingScript(ctx, symbol))
            variables += (variables.empty() ? "" : ",") + role(ctx, symbol);
    // When the existing script defines all of these roles, nothing is left to declare and an "int"
    // without names must not be written.
    if (!variables.empty())
        ctx.out.line("int " + variables + ";");
}

} // namespace

void writeSwitchableLayoutFunctions(ScriptContext& ctx)
{
    ctx.emit(R"(
        define SINGLE     = 37;
        define ROW_1      = 32;
        define ROW_2      = 47;
    )");
    declareOptionTexts(ctx, "81", kButtonOptions);
    ctx.out.line("");
    declareOptionTexts(ctx, "82", kStickOptions);
    ctx.out.banner("BUTTON LAYOUT");
    ctx.out.line("");
    declareRoles(ctx);
    assignRoles(ctx);
    ctx.out.line("const int16 StickLayout[][] = {");
    ctx.out.line("//Walk,     Strafe, AimY,    AimX");
    // The prefix is empty because the stick identifiers already begin with XB1_.
    writeTable(ctx, kStickLayouts, "");
    ctx.out.line("");
    ctx.out.line("const uint8 ButtonLayout[][] = {");
    ctx.out.line("//       Fire     Ads    Lethal Tactical Jump      Crouch  Melee      Sprint  Reload WSwap,  Ping");
    writeTable(ctx, kButtonLayouts, "XB1_");
}

void writeLayoutOptionDisplay(ScriptContext& ctx)
{
    // Kind and table must be the pair given to declareOptionTexts, or the branches would print
    // constants that were never declared.
    optionDisplay(ctx, "81", "in-game button layout", kButtonOptions);
    optionDisplay(ctx, "82", "in-game stick layout", kStickOptions);
}

} // namespace brackwell
