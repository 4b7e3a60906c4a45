#ifdef RECHNIKA_HAVE_WINDOW  // the window front end is built

#include "frontend/window/window_keys.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/keys.hpp"

namespace frontend::window {
namespace {

namespace key = platform::key;

struct DownCase {
  const char* name;
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  unsigned modifiers;
  bool num_lock;
  int code;
  bool drops_text;
};

TEST(WindowKeys, KeyDownEventsGiveThePcCodes) {
  const DownCase cases[] = {
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, false, 315, false},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, false, 324, false},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, false, 13, false},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, true, 13, false},
      {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, false, 27, false},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, false, 8, false},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, false, 9, false},
      {"Shift-Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, false, 271, false},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, false, 327, false},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, false, 328, false},
      {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, false, 329, false},
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, false, 331, false},
      {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, false, 333, false},
      {"End", SDL_SCANCODE_END, SDLK_END, 0, false, 335, false},
      {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, false, 336, false},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, false, 337, false},
      {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, false, 338, false},
      {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, false, 339, false},
      // Ctrl with a letter follows the layout: the key labelled Y on a German keyboard
      // sits where the US one has Z.
      {"Ctrl-A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, false, 1, false},
      {"Ctrl-C", SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL, false, 3, false},  // ESC, or ENDE on the menu
      {"Ctrl-Y german", SDL_SCANCODE_Z, SDLK_y, KMOD_RCTRL, false, 25, false},
      {"Ctrl-Shift-Z", SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, false, 26, false},
      {"AltGr-Q is text", SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT, false, 0, false},
      {"plain letter is text", SDL_SCANCODE_A, SDLK_a, 0, false, 0, false},
      {"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, false, 0, false},
      // Keypad keys follow the PC's Num Lock, whatever the host's is.
      {"keypad 8, Num Lock off", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, false, 328, true},
      {"keypad 8, Num Lock on", SDL_SCANCODE_KP_8, SDLK_KP_8, 0, true, '8', true},
      {"keypad 0, off", SDL_SCANCODE_KP_0, SDLK_KP_0, 0, false, 338, true},
      {"keypad 5, off", SDL_SCANCODE_KP_5, SDLK_KP_5, 0, false, 332, true},
      {"keypad 3, on", SDL_SCANCODE_KP_3, SDLK_KP_3, 0, true, '3', true},
      {"keypad point, off", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, false, 339, true},
      {"keypad point, on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, true, '.', true},
  };
  for (const DownCase& c : cases) {
    const KeyMeaning m = key_down_meaning(
        {static_cast<int>(c.scancode), static_cast<int>(c.keycode), c.modifiers}, c.num_lock);
    EXPECT_EQ(m.code, c.code) << c.name;
    EXPECT_EQ(m.drops_text, c.drops_text) << c.name;
  }
}

TEST(WindowKeys, FunctionKeysAreF1ToF10) {
  const SDL_Scancode f[] = {SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4,
                            SDL_SCANCODE_F5, SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8,
                            SDL_SCANCODE_F9, SDL_SCANCODE_F10};
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(key_down_meaning({static_cast<int>(f[n - 1]), 0, 0}, false).code, 314 + n)
        << "F" << n;
  // The PC has no F11 and F12.
  EXPECT_EQ(key_down_meaning({static_cast<int>(SDL_SCANCODE_F11), 0, 0}, false).code, 0);
  EXPECT_EQ(key_down_meaning({static_cast<int>(SDL_SCANCODE_F12), 0, 0}, false).code, 0);
}

TEST(WindowKeys, TextEventsGiveCodePage437Codes) {
  // clang-format off
  const struct {
    const char* utf8;
    std::vector<int> codes;
  } cases[] = {
      {"a", {'a'}},
      {" ", {32}},
      {"\xC3\xA4\xC3\xB6\xC3\xBC", {132, 148, 129}},  // ä ö ü
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", {142, 153, 154, 225}},  // Ä Ö Ü ß
      {"\xC2\xA7", {21}},           // § is in the page's low glyphs
      {"\xE2\x82\xAC", {}},         // € is not in the code page
      {"x\x01y\x7F", {'x', 'y'}},  // control characters never come as keys
      {"@\xC2\xB5", {'@', 230}},    // AltGr characters of a German layout
  };
  // clang-format on
  for (const auto& c : cases) {
    std::vector<int> codes;
    text_key_codes(c.utf8, codes);
    EXPECT_EQ(codes, c.codes) << c.utf8;
  }
}

}  // namespace
}  // namespace frontend::window

#endif  // RECHNIKA_HAVE_WINDOW
