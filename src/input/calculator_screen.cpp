// The calculator screen and the entry of a fraction.

#include "input/calculator_screen.hpp"

#include <array>
#include <string>

#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "runtime/arith.hpp"

namespace input {
namespace {

using namespace platform::cp437::literals;
namespace key = platform::key;

constexpr int kLeft = 6;
// The right-hand panels are 46 columns wide and so end at column 75, flush with the register
// frames (6 + 70 - 1).
constexpr int kPanelColumn = 30;

std::string repeated(std::string_view piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// A register's frame of 68 columns inside, with its name behind the right edge.
void draw_register(int top, char name, bool doubled) {
  const std::string line = repeated(doubled ? "═"_cp437 : "─"_cp437, 68);
  const std::string side = doubled ? "║"_cp437 : "│"_cp437;
  iolib::disp(top, kLeft,
              (doubled ? "╔"_cp437 : "┌"_cp437) + line + (doubled ? "╗"_cp437 : "┐"_cp437) + "  ",
              "n");
  // Frame, blank and name make 72 columns; the two blanks that end the border rows bring them to
  // the same width.
  iolib::disp(top + 1, kLeft, side + std::string(68, ' ') + side + " " + name, "n");
  iolib::disp(top + 2, kLeft,
              (doubled ? "╚"_cp437 : "└"_cp437) + line + (doubled ? "╝"_cp437 : "┘"_cp437) + "  ",
              "n");
}

using Panel = std::array<const char*, 7>;

// clang-format off
const Panel kKeys = {
    "╔═══╦═══╗  ╔═══════╗",
    "║ + ║ - ║  ║ ENTER ║",
    "╠═══╬═══╣  ╠═══════╣",
    "║ * ║ / ║  ║ x<->y ║",
    "╠═══╬═══╣  ╠═══╦═══╣",
    "║ ^ ║ ± ║  ║ ↑ ║ ↓ ║",
    "╚═══╩═══╝  ╚═══╩═══╝",
};
// clang-format on

const Panel kPositional = {
    "╔════════════════════════════════════════════╗",
    "║ Aktuelle Basis ist :                       ║",
    "╠════════════════════════════════════════════╣",
    "║ Die Basis wird  mit  <Ctrl B>  gewechselt. ║",
    "║ Die kleinste Basis ist  2,  die größte 16. ║",
    "║ 16er-Ziffern sind 0,...,9,A,B,C,D,E und F. ║",
    "╚════════════════════════════════════════════╝",
};

const Panel kHuge = {
    "╔═════╦═════╦═════╦══════════════════════════╗",
    "║  x! ║ SIN ║ COS ║  Funktionen  werden  mit ║",
    "╠═════╬═════╬═════╣  ihren Anfangsbuchstaben ║",
    "║  π  ║ TAN ║ ATN ║  aufgerufen.             ║",
    "╠═════╬═════╬═════╣  √ mit [W]    x! mit [F] ║",
    "║  √  ║ EXP ║ LN  ║  ± mit [V]    π  mit [P] ║",
    "╚═════╩═════╩═════╩══════════════════════════╝",
};

const Panel kComplex = {
    "╔═════╦═════╦═════╦══════════════════════════╗",
    "║KONJ.║ SIN ║ COS ║  Funktionen  werden  mit ║",
    "╠═════╬═════╬═════╣  ihren Anfangsbuchstaben ║",
    "║  π  ║ TAN ║ ATN ║  aufgerufen.             ║",
    "╠═════╬═════╬═════╣  √ mit [W]    π  mit [P] ║",
    "║  √  ║ EXP ║ LN  ║  ± mit [V]               ║",
    "╚═════╩═════╩═════╩══════════════════════════╝",
};

const Panel kFraction = {
    "╔═════════════════════╦══════════════════════╗",
    "║  <- Zähler eingeben ║  -> Nenner eingeben  ║",
    "╠═════════════════════╩══════════════════════╣",
    "║  ±  mit (V) für Vorzeichenwechsel          ║",
    "╠════════════════════════════════════════════╣",
    "║  Potenzieren nur mit ganzzahl. Exponenten  ║",
    "╚════════════════════════════════════════════╝",
};

// Rows 17 to 23, directly below the x register, which ends at row 16. The tables are UTF-8 and are
// converted row by row, since the screen works in code page 437.
void draw_panel(const Panel& panel, int column) {
  for (int i = 0; i < 7; ++i)
    iolib::disp(17 + i, column, platform::cp437::from_utf8(panel[static_cast<std::size_t>(i)]),
                "n");
}

// nullptr means that the kind has no panel of its own; upn then leaves that area undrawn.
const Panel* kind_panel(char kind) {
  switch (kind) {
    case 'p': return &kPositional;
    case 'h': return &kHuge;
    case 'c': return &kComplex;
    case 'b': return &kFraction;
    default: return nullptr;
  }
}

}  // namespace

// Only the first character of kind counts; an empty kind becomes a blank, which selects no extra
// panel.
void upn(std::string_view kind) {
  iolib::disp(4, kLeft, "UPN-Taschenrechner", "n");
  iolib::disp(4, 51, "Bedienungshinweise mit F2", "n");
  draw_register(5, 't', false);
  draw_register(8, 'z', false);
  draw_register(11, 'y', false);
  draw_register(14, 'x', true);
  draw_panel(kKeys, kLeft);
  const char k = kind.empty() ? ' ' : kind.front();
  // Blanks the ± key for these two kinds: it sits in row 17 + 5 = 22, column 6 + 6 = 12. This must
  // follow the drawing of kKeys, which would paint the sign again.
  if (k == 'p' || k == 'b') iolib::disp(22, 12, "  ", "n");
  if (const Panel* panel = kind_panel(k)) draw_panel(*panel, kPanelColumn);
}

// Edits numerator and denominator in turn until a key meant for the caller arrives, and returns
// that key. fraction is both the start value and the result. With the image "###/##", k is 3 and
// the halves are "###" and "##"; without a slash the whole image is the numerator's and the
// denominator's is empty.
int bruch(int row, int column, std::string_view image, std::string& fraction) {
  // 1. The two halves of the image and of the text.
  const std::size_t k = std::min(image.find('/'), image.size());
  const std::string_view numerator_image = image.substr(0, k);
  const std::string_view denominator_image = image.substr(std::min(k + 1, image.size()));
  // Both ends are clamped to the text, so a fraction shorter than the image gives a short or empty
  // piece and substr cannot throw.
  const auto half = [&](std::size_t from, std::size_t to) {
    from = std::min(from, fraction.size());
    return runtime::lenient_number(
        std::string_view(fraction).substr(from, std::min(to, fraction.size()) - from));
  };
  double n = half(0, k);
  double d = half(k + 1, fraction.size());
  bool numerator_side = true;
  for (;;) {
    // 2. The text and its value, then one side edited.
    iolib::disp(row, column, fraction, "n");
    // Shown anew on each pass, so the value follows the edit just finished.
    iolib::disp(row, 8, iolib::dez_s(fraction), "n");
    // The denominator's field starts one column past the slash: with column 10 and k = 3 that is
    // 14. The local variable key does not hide the namespace alias in key::tab below, because a
    // name before :: is looked up only among namespaces, types and templates.
    const int key = numerator_side ? getint(row, column, numerator_image, n, "n-op")
                                   : getnat(row, column + static_cast<int>(k) + 1,
                                            denominator_image, d, "n-op");
    // 3. The fraction text of the edited sides.
    fraction = iolib::bruch_s(image, n, d);
    // 4. The key that ended the edit: the other side, the sign, or back to the caller.
    switch (key) {
      // Both arrows toggle, whichever side is active; the direction is not looked at.
      case key::tab:
      case ' ':
      case key::left:
      case key::right: numerator_side = !numerator_side; break;
      case 'V':
      // The sign is kept in n alone, even when the denominator is being edited. fraction was built
      // before this change and takes the new sign from bruch_s in the next pass, which comes
      // before any return.
      case 'v': n = -n; break;
      case key::enter:
      case '*':
      case '+':
      case '-':
      case '/':
      case '^':
      case 'X':
      case 'x':
      case key::f2:
      case key::up:
      // fraction was rebuilt ahead of the switch, so the caller receives the text of the last edit
      // together with the key.
      case key::down: return key;
      // Any other key resumes the same side with the numbers as they stand.
      default: break;
    }
  }
}

}  // namespace input
