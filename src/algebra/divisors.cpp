// The paragraph "ggT und kgV" and the divisor sets it writes.

#include "algebra/divisors.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "algebra/algebra.hpp"
#include "algebra/printing.hpp"
#include "algebra/state.hpp"
#include "algebra/steps.hpp"
#include "hugelib/hugelib.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "iolib/steps_page.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace algebra {
namespace {

using namespace platform::cp437::literals;

// The mask of a and b: rows, columns, types, prompts.
constexpr std::string_view kPairMask =
    R"(7,9,6,6,"n","n","Erste Zahl   a = >###############","Zweite Zahl  b = >###############",)";

void at(int row, int column) { platform::pc().video.set_cursor(row, column); }

}  // namespace

namespace detail {

std::vector<std::uint64_t> divisor_set(std::uint64_t n) {
  std::vector<std::uint64_t> divisors{1};
  std::uint64_t m = n;
  while (m > 1) {
    // teiler gives the smallest prime factor of a composite m, and 1 for a prime.
    auto p = static_cast<std::uint64_t>(mat1::teiler(static_cast<double>(m)));
    if (p <= 1) p = m;
    int e = 0;
    while (m % p == 0) {
      m /= p;
      ++e;
    }
    // Every divisor so far times p, p^2, ..., p^e.
    const std::size_t before = divisors.size();
    std::uint64_t power = 1;
    for (int k = 1; k <= e; ++k) {
      power *= p;
      for (std::size_t i = 0; i < before; ++i) divisors.push_back(divisors[i] * power);
    }
  }
  std::sort(divisors.begin(), divisors.end());
  return divisors;
}

std::string wide_text(Wide v) {
  std::string t;
  do {
    t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v != 0);
  return t;
}

std::vector<std::string> gcd_steps(double a, double b) {
  const std::string dot = platform::cp437::from_utf8(" · ");
  auto text = [](std::uint64_t v) { return std::to_string(v); };
  const auto ua = static_cast<std::uint64_t>(std::fabs(a)),
             ub = static_cast<std::uint64_t>(std::fabs(b));
  std::vector<std::string> lines{
      "Euklidischer Algorithmus für a = "_cp437 + text(ua) + " und b = " + text(ub) + ":", ""};
  // The larger number by the smaller with remainder, then the divisor by the remainder,
  // until the remainder is 0.
  std::uint64_t x = std::max(ua, ub), y = std::min(ua, ub);
  while (y != 0) {
    const std::uint64_t r = x % y;
    lines.push_back(text(x) + " = " + text(x / y) + dot + text(y) + " + " + text(r));
    x = y;
    y = r;
  }
  lines.emplace_back();
  lines.push_back("Der letzte Rest vor der 0 ist der ggT:   ggT = " + text(x));
  // The product has up to 30 digits, beyond every 64-bit number.
  const Wide product = static_cast<Wide>(ua) * ub;
  lines.push_back("kgV = a" + dot + "b / ggT = " + text(ua) + dot + text(ub) + " / " + text(x) +
                  " = " + wide_text(product) + " / " + text(x) + " = " + wide_text(product / x));
  return lines;
}

}  // namespace detail

void teilermenge(double n) {
  runtime::print_text("{");
  // The digits straight from the integer: a divisor set may have 26880 members, and a
  // number text through a format image costs more than all the rest of the listing.
  for (const std::uint64_t d : detail::divisor_set(static_cast<std::uint64_t>(n))) {
    detail::print_digits(std::to_string(d));
    detail::poll_keyboard();
  }
  runtime::print_text("}");
  runtime::print_line_end();
}

void ggt_und_kgv() {
  // 1. The page and its mask.
  iolib::text("ggT und kgV", 1);
  input::Mask mask = input::arrays_mask(
      2, 1, kPairMask,
      {input::Item::row, input::Item::column, input::Item::type, input::Item::prompt});
  runtime::NumArray& kept = detail::state().gcd_pair;
  for (;;) {
    // 2. What the page computes.
    detail::clear_text_area();
    runtime::Print() << "Berechnet werden der ggT, das kgV und die Teilermengen von a und b"
                     << runtime::endl;
    // 3. Until neither is 0.
    double a = 0, b = 0;
    do {
      input::matrix_on(mask, kept);
      a = kept(1, 1), b = kept(2, 1);
    } while (a * b <= 0);
    // 4. a and b above the results.
    detail::clear_text_area();
    at(2, 1);
    runtime::print_text("a =");
    detail::print_whole(a);
    // b stands at column 20, or one blank behind an a too long for that.
    at(2, std::max(20, platform::pc().video.cursor_col() + 1));
    runtime::print_text("b =");
    detail::print_whole(b);
    runtime::print_line_end();
    // 5. The least common multiple exactly, as a/g * b may have 30 digits.
    const double g = mat1::ggt(a, b);
    const std::string l = hugelib::out_s(
        hugelib::prod_s(hugelib::in_s(iolib::xstr_s(a / g)), hugelib::in_s(iolib::xstr_s(b))));
    // 6. ggT and kgV.
    at(5, 1);
    runtime::print_text("größter gemeinsamer Teiler         ggT ="_cp437);
    detail::print_whole(g);
    at(7, 1);
    runtime::print_text("kleinstes gemeinsames Vielfaches   kgV =");
    detail::print_digits(l);
    at(10, 1);
    runtime::print_text("Teilermengen :");
    at(12, 1);
    runtime::print_text("T(a) = ");
    teilermenge(a);
    runtime::print_line_end();
    runtime::print_text("T(b) = ");
    teilermenge(b);
    // 7. A key back to the mask; F7 shows the worked steps.
    iolib::getkey_with_steps([a, b] { return detail::gcd_steps(a, b); });
  }
}

}  // namespace algebra
