#pragma once
#include <string>
#include <string_view>

namespace brackwell {

class Store;

// The menu is worked with four buttons that every start sets to their fixed
// identifiers, whatever the settings file says: next and previous MOD, exit,
// and enter in the edit menu.

// Sets those four button choices to their fixed identifiers.
void fixMenuButtons(Store& store);

// What the player should know after choosing `name`: when it is one of
// those buttons and now holds another identifier, the sentence telling that
// the next start sets it back; otherwise empty.
std::string fixedAtStartNotice(const Store& store, std::string_view name);

} // namespace brackwell
