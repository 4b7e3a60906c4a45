// The stack keys, the loop the calculators share, and their help page.

#include "algebra/calculator.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "algebra/algebra.hpp"
#include "input/calculator_screen.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "runtime/error.hpp"
#include "runtime/print.hpp"

namespace algebra {
namespace {

using namespace platform::cp437::literals;
namespace key = platform::key;

// Runs the stack calculators: each round of run draws the registers through show, lets edit fill x
// and return a key, and dispatches that key. Stack keys go to scrollen, F2 to rechner, table keys
// to an operation on y and x or a function of x, and the rest to the calculator's own act. The
// loop ends only by an exception; a runtime error other than kEsc is shown, clears x and lets the
// loop go on.
constexpr int kNoStackKey = 10004;

// The help page, line by line; "" is an empty line.
constexpr const char* kHelpLines[] = {
    "",
    "Die Paragraphen Bruchrechnen, Große Zahlen und Stellenwertsysteme sind",
    "als Taschenrechner in Umgekehrter polnischer Notation realisiert.  Sie",
    "unterscheidet sich von der  Algebraischen Notation  in der Reihenfolge",
    "der Eingabe.",
    "",
    "Um eine Rechenoperation auszuführen, werden die beiden Operanden durch",
    "ENTER getrennt eingegeben  und erst dann die Rechenoperation bestimmt.",
    "",
    "             ┌─────┐    ┌─────┐   ┌─┐ ┌─┐",
    "Beispiel:  4 │ENTER│ 12 │ENTER│ 5 │+│ │*│   entspricht  4∙(12 + 5) =",
    "             └─────┘    └─────┘   └─┘ └─┘",
    "",
    "Zwischenergebnisse werden werden in vier Stapelregistern gehalten, die",
    "meistens mit x, y, z und t bezeichnet werden. Funktionen wie  SIN oder",
    "COS wirken auf das x-Register, das zugleich Eingaberegister ist.",
    "Operationen wie  +  oder  *  verknüpfen das x- und das y-Register, das",
    "Ergebnis steht im x-Register und die anderen Register rücken nach.",
};

}  // namespace

void scrollen(std::string& x, std::string& y, std::string& z, std::string& t, int k) {
  switch (k) {
    case key::enter:
      // From the top down, so that each register is read before it is overwritten. x is copied,
      // not moved, as it stays: x, y, z, t = 1, 2, 3, 4 becomes 1, 1, 2, 3.
      t = std::move(z);
      z = std::move(y);
      y = x;
      break;
    case 'X':
    case 'x': std::swap(x, y); break;
    case key::up:  // a turn upwards: t comes round into x
      // t carries the displaced value from swap to swap: 1, 2, 3, 4 in x, y, z, t becomes 4, 1, 2,
      // 3.
      std::swap(x, t);
      std::swap(y, t);
      std::swap(z, t);
      break;
    case key::down:  // a turn downwards: x goes round into t
      std::swap(x, y);
      std::swap(y, z);
      std::swap(z, t);
      break;
    default: runtime::raise(kNoStackKey, "");
  }
}

void rechner() {
  const std::string kept = iolib::textkeep(2, 79, 1, 25);
  iolib::text("UPN-Rechner", 1);
  for (const char* line : kHelpLines)
    runtime::Print() << platform::cp437::from_utf8(line) << runtime::endl;
  iolib::getkey();
  iolib::textshow(kept, 2, 1);
}

namespace detail {

// Must name the same keys as the cases of scrollen, which raises kNoStackKey for a key it does not
// know.
bool scrolls(int k) {
  return k == key::enter || k == 'X' || k == 'x' || k == key::up || k == key::down;
}

// t keeps its value and is copied into z. For 4 ENTER 12 ENTER 5 and +, x becomes 17 and y becomes
// 4, ready for the *.
void drop(Stack& s, std::string result) {
  s.x = std::move(result);
  s.y = s.z;
  s.z = s.t;
}

void run(const Calculator& c) {
  iolib::text(c.title, 0);
  input::upn(c.kind);
  Stack& s = c.stack;
  for (;;) {
    // The try also covers show, so an error raised while drawing is handled like one from an
    // operation.
    try {
      c.show();
      const int k = c.edit();
      const auto operation = std::find_if(c.operations.begin(), c.operations.end(),
                                          [k](const OperationKey& o) { return o.key == k; });
      const auto function = std::find_if(c.functions.begin(), c.functions.end(),
                                         [k](const FunctionKey& f) { return f.key == k; });
      if (scrolls(k))
        scrollen(s.x, s.y, s.z, s.t, k);
      else if (k == key::f2)
        rechner();
      else if (operation != c.operations.end())
        drop(s, operation->operation(s.y, s.x));
      else if (function != c.functions.end())
        s.x = function->function(s.x);
      else
        c.act(k);
    } catch (const runtime::Error& e) {
      // ESC must pass through, as it is the way out of the endless loop.
      if (e.number() == runtime::kEsc) throw;
      // An error raised with an empty text (the overflow of a fraction) shows its
      // standard text, so that the x row says why it was cleared.
      const std::string text = e.text().empty() ? runtime::standard_text(e.number()) : e.text();
      iolib::disp(15, c.error_column, iolib::format_text(c.error_image, text), "i");
      // Only x is cleared. An operation that raises does so before drop moves anything, so y, z
      // and t are still in place.
      s.x = c.zero;
      iolib::getkey();
    }
  }
}

}  // namespace detail
}  // namespace algebra
