#pragma once
// The main program: the module initialisers, the screen, and the menu loop that calls
// the chosen paragraph under an error guard.

namespace shell {

// Runs the module initialisers in their fixed order.
void initialize_modules();

// The whole program: initialisers, init, the menu loop; returns when the user chooses
// ENDE (the screen cleared).
void main_program();

// The paragraph of a folder's item, or nullptr where none exists yet (the menu then
// comes back at once) and for ENDE.
using Paragraph = void (*)();
Paragraph paragraph(int folder, int item);

}  // namespace shell
