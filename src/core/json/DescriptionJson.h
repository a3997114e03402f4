#pragma once
#include <string>
#include <vector>

namespace brackwell {

class Setting;

// The settings description, and the tables a front needs beside it, as one
// JSON object for fronts that are not written in C++ (the web page):
//   caption   the window caption
//   tabs      [{caption, pages: [caption]}] in window order
//   settings  [{name, kind, text, items, index, on, group, tab, page, panel,
//              subpage, caption, hint, hidden}] in design order
//   colours   [{name, swatch}] of the colour choices
//   files     {project|plain|vantic: {description, pattern, extension}}
//   words     {language, builtins, families}: what code editors colour
//   parts     the fronts' own panels and buttons, in the order they are
//             added: [{key, tab, page, panel, setting, afterSetting, holder,
//             headings, rows: [[{caption, hint, objectName, action, argument,
//             file ("", "open", "save"), fileKind, fileName, followsOptions}]],
//             menu: [{caption, action, argument, holds, separatorBefore}], chosen: {action,
//             argument}, shownBy, shownWith, hiddenAtStart,
//             toggledPanel}]
//   actions   [{key, front}] of the action table, `front` for a front's own step
//   window    {userMods: [{code, list, field, optionSwitch}]}
//   search    {placeholder, name, hint} of the search field
//   messages  {copied, instructions}
std::string descriptionJson();

// The current values of settings: {name: {on, text, index, items, problem}},
// `problem` saying what the script needs where a field's text does not suit
// it (empty when it does).
std::string valuesJson(const std::vector<const Setting*>& settings);

} // namespace brackwell
