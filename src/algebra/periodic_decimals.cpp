// The paragraph "Periodische Dezimalbrüche": a periodic decimal as a fraction.

#include <cmath>
#include <string>

#include "algebra/algebra.hpp"
#include "algebra/printing.hpp"
#include "algebra/state.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "runtime/arith.hpp"
#include "runtime/data_lines.hpp"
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

}  // namespace

void dezimalbrueche() {
  // 1. The page and its mask.
  iolib::text("Dezimalbrüche"_cp437, 1);
  input::Mask mask(2, 1);
  runtime::DataReader data(kDecimalMask);
  input::read_arrays(data, mask, {input::Item::row, input::Item::column, input::Item::type, input::Item::prompt});
  const std::string& image = detail::state().fraction_image;
  for (;;) {
    // 2. What the page computes, and the mask.
    detail::clear_text_area();
    runtime::Print() << "Periodische Dezimalbrüche werden in Brüche umgewandelt."_cp437 << runtime::endl;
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
    iolib::disp(12, 29, "= " + trimmed(f1) + "  " + static_cast<char>(op) + "  " + trimmed(f2), "n");
    // 9. The period adds to the absolute value.
    const std::string f = mat1::bruchari_s(image, f1, f2, op);
    iolib::disp(14, 29, "= " + trimmed(f), "n");
    // 10. A key back to the mask.
    iolib::getkey();
  }
}

}  // namespace algebra
