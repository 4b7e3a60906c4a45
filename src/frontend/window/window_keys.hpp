#pragma once
// The window's keyboard: SDL's key events turned into the program's key codes. Keys
// that type a character arrive as text and become their code page 437 code; the others
// (function, cursor and editing keys, Enter, Esc, Backspace, Tab, Ctrl with a letter)
// are recognised by their key-down event. SDL's numbers are passed as plain integers so
// that no header needs SDL.

#include <string_view>
#include <vector>

namespace frontend::window {

struct KeyDown {
  int scancode = 0;        // SDL_Scancode: where the key is
  int keycode = 0;         // SDL_Keycode: what the keyboard layout says it is
  unsigned modifiers = 0;  // SDL_Keymod bits
};

struct KeyMeaning {
  int code = 0;  // the program's key code, 0 for none
  // A keypad key: the text event the host sends with it (a digit, "." or ",") must be
  // dropped, because the PC's own Num Lock flag decides what the key means.
  bool drops_text = false;
};

// Keypad keys follow the PC's Num Lock flag: on, the digits 48-57 and "."; off, the
// cursor and editing keys (5 gives 332).
KeyMeaning key_down_meaning(const KeyDown& key, bool num_lock);

// Appends the code page 437 codes of the characters of a text event (UTF-8); characters
// the code page lacks, and control characters, are dropped.
void text_key_codes(std::string_view utf8, std::vector<int>& out);

}  // namespace frontend::window
