#pragma once
// The module menue: the title screen and the folder menu of the main program.

#include <string_view>

namespace menue {

// The module initialiser: the menu table is empty until the title screen is built.
void initialize();

// Draws the title screen with the version text, keeps it as the title image and reads
// the menu table. Called by menue on its first call only.
void titel(std::string_view version);

// Shows the menu with the folder open and the item highlighted, lets the user move, and
// returns the chosen folder and item in the same two arguments. Ctrl-C chooses the last
// folder (ENDE). Before it returns it selects the whole screen and clears it.
void menue(std::string_view version, int& folder, int& item);

// The number of folders and of a folder's items; for the main program's dispatch and
// for tests.
int folder_count();
int item_count(int folder);

}  // namespace menue
