/*
 * Two separate routes lead to the integer key codes. A key-down event is matched by the layout's
 * letter for Ctrl combinations, then by key position for everything else. A text event is decoded
 * character by character. A caller has to combine the two: code 0 from the first route leaves the
 * key to its text event, while drops_text means that event must be discarded, or a keypad digit
 * would count twice.
 */
#include "frontend/window/window_keys.hpp"

#include <SDL.h>

#include "platform/cp437.hpp"
#include "platform/keys.hpp"

namespace frontend::window {
namespace {

namespace key = platform::key;

struct FixedKey {
  SDL_Scancode scancode;
  int code;
};

// clang-format off
constexpr FixedKey kFixedKeys[] = {
    {SDL_SCANCODE_HOME, key::home},     {SDL_SCANCODE_UP, key::up},
    {SDL_SCANCODE_PAGEUP, key::pgup},   {SDL_SCANCODE_LEFT, key::left},
    {SDL_SCANCODE_RIGHT, key::right},   {SDL_SCANCODE_END, key::end},
    {SDL_SCANCODE_DOWN, key::down},     {SDL_SCANCODE_PAGEDOWN, key::pgdn},
    {SDL_SCANCODE_INSERT, key::ins},    {SDL_SCANCODE_DELETE, key::del},
    {SDL_SCANCODE_RETURN, key::enter},  {SDL_SCANCODE_KP_ENTER, key::enter},
    {SDL_SCANCODE_ESCAPE, key::esc},    {SDL_SCANCODE_BACKSPACE, key::backspace},
};
// clang-format on

// 332 is keypad 5 (scan code 4Ch) with Num Lock off; nothing else gives it.
constexpr int kKeypadCentre = 256 + 0x4C;

// Holds both codes because the host's text for the key is dropped, so even the digit has to come
// from here.
struct KeypadKey {
  SDL_Scancode scancode;
  int num_lock_on;
  int num_lock_off;
};

// clang-format off
constexpr KeypadKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_0, '0', key::ins},   {SDL_SCANCODE_KP_1, '1', key::end},
    {SDL_SCANCODE_KP_2, '2', key::down},  {SDL_SCANCODE_KP_3, '3', key::pgdn},
    {SDL_SCANCODE_KP_4, '4', key::left},  {SDL_SCANCODE_KP_5, '5', kKeypadCentre},
    {SDL_SCANCODE_KP_6, '6', key::right}, {SDL_SCANCODE_KP_7, '7', key::home},
    {SDL_SCANCODE_KP_8, '8', key::up},    {SDL_SCANCODE_KP_9, '9', key::pgup},
    {SDL_SCANCODE_KP_PERIOD, '.', key::del},
};
// clang-format on

}  // namespace

KeyMeaning key_down_meaning(const KeyDown& k, bool num_lock) {
  const bool ctrl = (k.modifiers & KMOD_CTRL) != 0;
  const bool alt = (k.modifiers & (KMOD_ALT | KMOD_MODE)) != 0;
  // With Alt or the mode key held as well, this is skipped, since AltGr may be reported as
  // Ctrl+Alt and then types a character. Ctrl+C: SDLK_c - SDLK_a is 2, giving 'C'.
  if (ctrl && !alt && k.keycode >= SDLK_a && k.keycode <= SDLK_z)
    return {key::ctrl(static_cast<char>('A' + (k.keycode - SDLK_a))), false};
  if (k.scancode == SDL_SCANCODE_TAB)
    return {(k.modifiers & KMOD_SHIFT) != 0 ? key::shift_tab : key::tab, false};
  // F1..F10 follow each other in SDL's numbering as in the PC's.
  if (k.scancode >= SDL_SCANCODE_F1 && k.scancode <= SDL_SCANCODE_F10)
    return {key::function(1 + k.scancode - SDL_SCANCODE_F1), false};
  for (const FixedKey& f : kFixedKeys)
    if (f.scancode == k.scancode) return {f.code, false};
  for (const KeypadKey& p : kKeypadKeys)
    if (p.scancode == k.scancode) return {num_lock ? p.num_lock_on : p.num_lock_off, true};
  return {};
}

void text_key_codes(std::string_view utf8, std::vector<int>& out) {
  while (!utf8.empty()) {
    const auto step = platform::cp437::decode_utf8(utf8);
    // A length of 0 would never shorten the text, so the loop would not end; the rest is given up,
    // and codes already appended stay.
    if (step.length == 0) break;
    utf8.remove_prefix(step.length);
    if (step.cp < 0x20 || step.cp == 0x7F) continue;
    // Code 0 stands for no key, so it is never appended. Example: ß (U+00DF) gives 225.
    if (const auto byte = platform::cp437::from_unicode(step.cp); byte && *byte != 0)
      out.push_back(*byte);
  }
}

}  // namespace frontend::window
