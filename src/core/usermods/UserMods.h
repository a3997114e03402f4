#pragma once
#include "description/tabs/UserModRows.h"

#include <filesystem>
#include <string>
#include <vector>

// The thirteen mods whose code the user writes: their blocks in the script
// and the editor of their option lists.
namespace brackwell {

class Store;
struct ScriptContext;
struct WrittenScript;

// Script writers: the main-block code of every user mod that is on, and the
// function code of mods 56, 57 and 68, and of the others, at their two places
// in the combo section.
void writeUserModMainBlocks(ScriptContext& ctx);
void writeFirstUserModFunctions(ScriptContext& ctx);
void writeOtherUserModFunctions(ScriptContext& ctx);

// The AFK mod's in-game ON/OFF flag is declared where its function code
// starts, unless something else in the finished script declares that name:
// the user's code, the existing script, another mod. The writer leaves a
// mark there; this settles it on the whole script.
void settleAfkFlag(WrittenScript& script);

// ---- Option editor -----------------------------------------------------
// Each action works on the option list of one user mod (`lb_OptionsM` + code)
// and its option name field (`edtOptM` + code). "Modify Current", "Delete
// Current" and choosing while no option is selected are refused with a
// UserError and change nothing.

std::string optionSwitch(int code);  // led_OptM + code
std::string optionField(int code);   // edtOptM + code

// What the "Modify Current" button does after an action.
enum class ModifyButton { Disabled, Enabled, Unchanged };

// Appends the field's text, empty or repeated names included.
ModifyButton addOption(Store& store, int code);
// The selected option's name goes into the field.
ModifyButton chooseOption(Store& store, int code);
// The selected option takes the field's text.
ModifyButton modifyOption(Store& store, int code);
ModifyButton deleteOption(Store& store, int code);
ModifyButton deleteAllOptions(Store& store, int code);

// "Generate Main Block": the mod's main code becomes one block per option,
// tested against the current toggle variable. An empty list changes nothing.
void generateMainBlock(Store& store, int code);
std::vector<std::string> optionSkeleton(const std::string& toggle, const std::vector<std::string>& options);

// Option list files: one option name per line. A loaded list has no option selected.
void saveOptionList(const Store& store, int code, const std::filesystem::path& file);
void loadOptionList(Store& store, int code, const std::filesystem::path& file);

} // namespace brackwell
