// The paragraph "Periodische Dezimalbrüche": a periodic decimal as a fraction.

#include <cmath>
#include <string>
#include <vector>

#include "algebra/algebra.hpp"
#include "algebra/printing.hpp"
#include "algebra/state.hpp"
#include "algebra/steps.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "iolib/steps_page.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "runtime/arith.hpp"
#include "runtime/print.hpp"

namespace algebra {
namespace {

using namespace platform::cp437::literals;

// The mask of the non-periodic part and the period: rows, columns, types, prompts.
constexpr std::string_view kDecimalMask =
    R"(7,9,6,21,"r","n","Nichtperiodischer Teil :>###############","Periode :>###############",)";

// A fraction text without the blanks its image pads it with.
std::string trimmed(const std::string& t) { return std::string(runtime::trim_blanks(t)); }

double power_of_ten(std::size_t k) { return std::pow(10.0, static_cast<double>(k)); }

// The shifted decimals have up to 30 digits.
using detail::Wide;
using detail::wide_text;

Wide gcd_of(Wide a, Wide b) {
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// "10x", "100x", ...; "x" for 10^0.
std::string shifted_x(std::size_t k) { return k == 0 ? "x" : "1" + std::string(k, '0') + "x"; }

// An equation "left = digits" with the bar over the last `period` characters in the row
// above, as a periodic decimal is written by hand.
void with_bar(std::vector<std::string>& lines, const std::string& left, const std::string& digits,
              std::size_t period) {
  const std::string row = left + " = " + digits;
  lines.push_back(std::string(row.size() - period, ' ') + std::string(period, '_'));
  lines.push_back(row);
}

}  // namespace

namespace detail {

std::vector<std::string> decimal_steps(double x, double period) {
  std::vector<std::string> lines;
  // The digits as the page has them: the non-periodic part's text and the period's.
  std::string d = iolib::xstr_s(std::fabs(x));
  if (d.find('.') == std::string::npos) d += ".";
  const std::string p = iolib::xstr_s(period);
  const std::string sign = x < 0 ? "-" : "";
  if (d.find('e') != std::string::npos || d.size() + p.size() > 31) {
    // An exponent form is shifted by no whole power of ten that reads well: the result only.
    with_bar(lines, "x", sign + d + p, p.size());
  } else {
    const std::size_t point = d.find('.');
    const std::size_t k = d.size() - point - 1, length = p.size();
    const std::string whole = d.substr(0, point) + d.substr(point + 1);  // x times 10^k
    Wide shifted = 0, period_value = 0;
    for (char c : whole) shifted = shifted * 10 + static_cast<unsigned>(c - '0');
    for (char c : p) period_value = period_value * 10 + static_cast<unsigned>(c - '0');
    Wide ten_k = 1, ten_l = 1;
    for (std::size_t i = 0; i < k; ++i) ten_k *= 10;
    for (std::size_t i = 0; i < length; ++i) ten_l *= 10;
    if (x < 0) lines.push_back("Für x < 0 wird mit dem Betrag gerechnet:"_cp437);
    const std::string name = x < 0 ? "|x|" : "x";
    auto named = [&](std::size_t shift) {
      return shift == 0 ? name : shifted_x(shift).substr(0, shift + 1) + name;
    };
    // The decimal, then shifted until the period begins at the point, then by one period
    // further: both have the same digits after the point, so their difference is whole.
    with_bar(lines, named(0), d + p, length);
    if (k > 0) with_bar(lines, named(k), wide_text(shifted) + "." + p, length);
    const Wide longer = shifted * ten_l + period_value;
    with_bar(lines, named(k + length), wide_text(longer) + "." + p, length);
    lines.emplace_back();
    const Wide numerator = longer - shifted, denominator = ten_k * ten_l - ten_k;
    lines.push_back(named(k + length) + " - " + named(k) + " = " + wide_text(longer) + " - " +
                    wide_text(shifted));
    lines.push_back(wide_text(denominator) + name + " = " + wide_text(numerator));
    lines.push_back(name + " = " + wide_text(numerator) + " / " + wide_text(denominator));
    const Wide g = gcd_of(numerator, denominator);
    if (g > 1) {
      lines.emplace_back();
      lines.push_back("Gekürzt mit ggT("_cp437 + wide_text(numerator) + ", " +
                      wide_text(denominator) + ") = " + wide_text(g) + ":");
    }
    lines.push_back("x = " + sign + wide_text(numerator / g) + " / " + wide_text(denominator / g));
    return lines;
  }
  // The result as the page computes it.
  const std::string& image = state().fraction_image;
  const double u = std::pow(10.0, static_cast<double>(d.size() - d.find('.') - 1));
  const double v = std::pow(10.0, static_cast<double>(p.size())) - 1;
  const std::string f1 =
      iolib::bruch_s(image, runtime::mul(runtime::lenient_number(sign + d), u), u);
  const std::string f2 = iolib::bruch_s(image, period, runtime::mul(v, u));
  lines.push_back("x = " + trimmed(mat1::bruchari_s(image, f1, f2, x < 0 ? '-' : '+')));
  return lines;
}

}  // namespace detail

void dezimalbrueche() {
  // 1. The page and its mask.
  iolib::text("Dezimalbrüche"_cp437, 1);
  input::Mask mask = input::arrays_mask(
      2, 1, kDecimalMask,
      {input::Item::row, input::Item::column, input::Item::type, input::Item::prompt});
  const std::string& image = detail::state().fraction_image;
  for (;;) {
    // 2. What the page computes, and the mask.
    detail::clear_text_area();
    runtime::Print() << "Periodische Dezimalbrüche werden in Brüche umgewandelt."_cp437
                     << runtime::endl;
    input::matrix(mask);
    const double x = mask.value(1, 1);
    const double period = mask.value(2, 1);
    // 3. The sign the two fractions are joined by.
    const int op = x < 0 ? '-' : '+';
    // 4. The period's digits are counted from its whole-number text, which keeps all 15
    // of them (a standard number text turns to the exponent form beyond 12).
    std::string d = iolib::xstr_s(x);
    if (d.find('.') == std::string::npos) d += ".";
    const std::string p = iolib::xstr_s(period);
    const std::size_t k = d.size() - d.find('.') - 1;
    const std::size_t length = p.size();
    // 5. The bar over the period.
    iolib::disp(11, 6 + static_cast<int>(d.size()), std::string(length, '_'), "n");
    iolib::disp(12, 6, d + p, "n");
    // 6-7. The non-periodic part as shown, over 10^k; the period over (10^L - 1) 10^k.
    const double u = power_of_ten(k);
    const double v = power_of_ten(length) - 1;
    const std::string f1 = iolib::bruch_s(image, runtime::mul(runtime::lenient_number(d), u), u);
    const std::string f2 = iolib::bruch_s(image, period, runtime::mul(v, u));
    // 8. The two fractions.
    iolib::disp(12, 29, "= " + trimmed(f1) + "  " + static_cast<char>(op) + "  " + trimmed(f2),
                "n");
    // 9. The period adds to the absolute value.
    const std::string f = mat1::bruchari_s(image, f1, f2, op);
    iolib::disp(14, 29, "= " + trimmed(f), "n");
    // 10. A key back to the mask; F7 shows the worked steps.
    iolib::getkey_with_steps([x, period] { return detail::decimal_steps(x, period); });
  }
}

}  // namespace algebra
