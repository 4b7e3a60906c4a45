// Entry of a function term, and the box of the function names.

#include <algorithm>
#include <string>

#include "input/entry_keys.hpp"
#include "input/field_display.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "trees/trees.hpp"

namespace input {
namespace {

namespace key = platform::key;
using namespace platform::cp437::literals;

// The letters of the function names, x, k for the curve families' parameter, f for
// terms the paragraphs read themselves, digits, operators, brackets and the point.
constexpr std::string_view kTermCharacters = "abcefgiklnopqrstx0123456789()*+/-^.";

int lower(int k) { return k >= 'A' && k <= 'Z' ? k - 'A' + 'a' : k; }

// Compiles the term with k read as y, so that k becomes the second variable, and an
// empty text read as 0. A term with "f" passes uncompiled.
bool term_accepted(const std::string& f, int& nv) {
  if (f.find_first_of("fF") != std::string::npos) return true;
  std::string term = f.empty() ? "0" : f;
  std::ranges::replace(term, 'k', 'y');
  int ok = 0;
  trees::formula(term, nv, ok);
  return ok != 0;
}

}  // namespace

int getfkt(int row, int column, std::string_view prompt, int& nv, std::string& f,
           std::string_view cls) {
  const auto length = static_cast<std::size_t>(field_length(prompt));
  for (;;) {
    show(row, column, prompt, f, "i");
    const int k = iolib::getkey();
    if (detail::moves_on(k)) {
      if (term_accepted(f, nv)) {
        show(row, column, prompt, f, cls);
        return k;
      }
      meldung(row, std::min(15 + static_cast<int>(f.size()), 54), "<- Fehler in der Funktion");
    } else if (k == key::ctrl_y) {
      f.clear();
    } else if (k == key::backspace) {
      if (!f.empty()) f.pop_back();
    } else {
      const int c = lower(k);
      if (c < 256 && kTermCharacters.find(static_cast<char>(c)) != std::string_view::npos &&
          f.size() < length)
        f.push_back(static_cast<char>(c));
    }
  }
}

void funktionen() {
  static const std::string kBox[] = {
      "┌──── Funktionen ─────┐ ┌── Rechenzeichen ──┐"_cp437,
      "│ abs, sqr, exp, log, │ │ +  -  Add.,  Sub. │"_cp437,
      "│ sin, cos, tan, cot, │ │ *  /  Mult., Div. │"_cp437,
      "│ sec, csc, atn, asin │ │    ^  Potenzieren │"_cp437,
      "└─────────────────────┘ └───────────────────┘"_cp437,
  };
  int row = 17;
  for (const std::string& line : kBox) iolib::disp(row++, 6, line, "n");
}

}  // namespace input
