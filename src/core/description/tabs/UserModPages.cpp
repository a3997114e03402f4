#include "description/tabs/UserModPages.h"

#include "description/Catalogue.h"
#include "description/tabs/ModControls.h"
#include "description/tabs/ModPanels.h"
#include "description/tabs/UserModRows.h"

namespace brackwell::description {

namespace {

const char* const kOptionsHint = "Tick the check  bocks  to Add Options to this MOD";

// A field of a user mod: its name and design text.
struct Field {
    const char* name;
    const char* text;
};

// The menu name and the toggle variable, under the mod switch.
void userModHead(DescriptionBuilder& d, const UserMod& mod, const std::string& menuName = {})
{
    const std::string nn = std::to_string(mod.code);
    d.panel(mod.caption);
    d.modSwitch(mod.code, mod.caption);
    d.text(modNameField(mod.code), menuName.empty() ? "MOD " + nn : menuName, "Menu name");
    d.text(mod.toggleField, mod.toggleName, "Toggle variable")
        .asScriptName()
        .withHint("The script variable that is non-zero while the MOD is on; with options, the option chosen.");
}

// The option editor: with the switch on, the menu shows the list's names
// instead of ON and OFF.
void userModOptions(DescriptionBuilder& d, int code)
{
    const std::string nn = std::to_string(code);
    d.sw("led_OptM" + nn, "Options").withHint(kOptionsHint);
    d.text("edtOptM" + nn, "Option 1", "Option name").withHint("Name of the option to add or to change.");
    d.itemList("lb_OptionsM" + nn, "Option list").withHint("The first option is value 0: the MOD is off.");
}

// The main-block code and the function code, on a page control of the panel.
void userModCode(DescriptionBuilder& d, const UserMod& mod)
{
    d.subpage("MAIN BLOCK CODE");
    d.code(mod.mainCode).withHint("Paste code for MAIN Block here");
    d.subpage("VARIABLES && FUNCTIONS/ COMBOS");
    d.code(mod.functionCode).withHint("Paste code for FUNCTIONS/COMBOS/VARIABLES here");
    d.subpage({});
}

void userModTail(DescriptionBuilder& d, const UserMod& mod)
{
    userModOptions(d, mod.code);
    userModCode(d, mod);
}

// The user mods of code alone, two a page.
void codeUserModPages(DescriptionBuilder& d)
{
    const struct {
        const char* page;
        int first;
        int second;
    } pages[] = {
        {"3d USER MODS 1 - 2", 56, 57},
        {"3e USER MODS 3 - 4", 58, 59},
        {" USER MODS 5-6", 70, 71},
        {"USER MODS 7-8", 72, 73},
    };
    for (const auto& page : pages) {
        d.page(page.page);
        for (int code : {page.first, page.second}) {
            userModHead(d, userMod(code));
            userModTail(d, userMod(code));
        }
    }
}

// One adjustable value of a user mod, its fields side by side in one row.
Controls userValue(int n, Field variable, Field lowest, Field highest, Field start)
{
    const std::string row = "Value " + std::to_string(n);
    return {make::text(variable.name, variable.text, row)
                .inColumn("Variable name")
                .withHint("Name of the script variable that holds the value.")
                .asScriptName(),
            make::text(lowest.name, lowest.text, row).inColumn("Lowest").withHint("Lowest value in the menu."),
            make::text(highest.name, highest.text, row).inColumn("Highest").withHint("Highest value in the menu."),
            make::text(start.name, start.text, row).inColumn("Default").withHint("Value at the first start of the script.")};
}

Controls valueLabel(int n, const char* name)
{
    return {make::text(name, "User Var " + std::to_string(n), "Value " + std::to_string(n) + " menu label")
                .withHint("Name of the value in the menu.")};
}

// A user mod with values: its values' fields and their menu labels, between
// the head and the tail of its panel.
struct ValueMod {
    int code;
    std::vector<Controls> fields;
};

// The values' fields keep the window's design order, which the settings file
// keeps: the menu labels of the third values come first.
void valueUserModPages(DescriptionBuilder& d)
{
    // clang-format off
    const std::pair<const char*, std::vector<ValueMod>> pages[] = {
        {"3f USER MOD 1-2 Var", {
            {61, {userValue(1, {"edtVarName", "user_var1"}, {"edtVarMin", "0"}, {"edtVarMax", "200"}, {"edtVarDefault", "200"}),
                  valueLabel(1, "edtVarOLEDname")}},
            {62, {userValue(1, {"edtVar1_mod62", "mod2_user_var1"}, {"edtMin_var1", "0"}, {"edtMax_var1", "100"}, {"edtDefault_var1", "15"}),
                  valueLabel(1, "LMDEdit44"),
                  userValue(2, {"edtVar2_mod62", "mod2_user_var2"}, {"edtMin_var2", "0"}, {"edtMax_var2", "200"}, {"edtDefault_var2", "50"}),
                  valueLabel(2, "LMDEdit49")}}}},
        {"3h USER MOD 3 Var", {
            {64, {userValue(1, {"edtM64_var1", "M64_user_var1"}, {"edtM64_Min1", "0"}, {"edtM64_Max1", "100"}, {"edtM64_Def1", "15"}),
                  valueLabel(1, "edtOled1"),
                  userValue(2, {"edtM64_var2", "M64_user_var2"}, {"edtM64_Min2", "0"}, {"edtM64_Max2", "200"}, {"edtM64_Def2", "50"}),
                  valueLabel(2, "edtOled2"),
                  valueLabel(3, "edtOled3"),
                  userValue(3, {"edtM64_var3", "M64_user_var3"}, {"edtM64_Min3", "0"}, {"edtM64_Max3", "100"}, {"edtM64_Def3", "15"})}}}},
        {"3g USER MOD 4 Var", {
            {65, {userValue(1, {"edtM65_Var1", "mod65_user_var1"}, {"edtM65_Min1", "0"}, {"edtM65_Max1", "100"}, {"edtM65_Def1", "15"}),
                  valueLabel(1, "edtM65_Oled1"),
                  userValue(2, {"edtM65_Var2", "mod65_user_var2"}, {"edtM65_Min2", "0"}, {"edtM65_Max2", "200"}, {"edtM65_Def2", "50"}),
                  valueLabel(2, "edtM65_Oled2"),
                  valueLabel(3, "edtM65_Oled3"),
                  userValue(3, {"edtM65_Var3", "mod65_user_var3"}, {"edtM65_Min3", "0"}, {"edtM65_Max3", "100"}, {"edtM65_Def3", "15"}),
                  valueLabel(4, "edtM65_Oled4"),
                  userValue(4, {"edtM65_Var4", "mod65_user_var4"}, {"edtM65_Min4", "0"}, {"edtM65_Max4", "100"}, {"edtM65_Def4", "15"})}}}},
    };
    // clang-format on
    for (const auto& [page, mods] : pages) {
        d.page(page);
        for (const ValueMod& mod : mods) {
            userModHead(d, userMod(mod.code));
            for (const Controls& fields : mod.fields)
                addControls(d, fields);
            userModTail(d, userMod(mod.code));
        }
    }
}

// The AFK mod: its in-game ON/OFF flips a flag that the user's code tests.
void afkPage(DescriptionBuilder& d)
{
    d.page("3q AFK Script");
    // The AFK mod's menu name is its caption.
    const UserMod& afk = userMod(68);
    userModHead(d, afk, afk.caption);
    userModOptions(d, afk.code);
    d.sw(panels::kAfkToggle.toggleSwitch, "ON/OFF in Game").withHint(kInGameToggleHint);
    buttonChoice(d, panels::kAfkToggle.hold.name, panels::kAfkToggle.hold.index, "Hold",
                 "Hold button which is used with combination of Press buttons");
    buttonChoice(d, panels::kAfkToggle.press.name, panels::kAfkToggle.press.index, "Press",
                 "Press Button with combination of Hold button to turn ON/OFF MOD");
    d.text("edtAFK_KS_Toggle", "KS_Toggle_AFK", "ON/OFF flag")
        .asScriptName()
        .withHint("Name of the script variable that the in-game ON/OFF flips; your code tests it.");
    userModCode(d, afk);
}

} // namespace

void userModPages(DescriptionBuilder& d)
{
    codeUserModPages(d);
    valueUserModPages(d);
    afkPage(d);
}

} // namespace brackwell::description
