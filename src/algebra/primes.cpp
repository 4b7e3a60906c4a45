// The paragraphs "Primzahlen" and "Primfaktorzerlegung".

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "algebra/algebra.hpp"
#include "algebra/printing.hpp"
#include "algebra/steps.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "iolib/steps_page.hpp"
#include "mat1/mat1.hpp"
#include "mat1/prime_range.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace algebra {
namespace {

using namespace platform::cp437::literals;

// The mask of the interval: rows, columns, prompts, types.
constexpr std::string_view kIntervalMask =
    R"(4,4,6,39,"Primzahlen von >###############","bis >###############","n","n",)";

using detail::clear_text_area;
using detail::poll_keyboard;
using detail::print_whole;

// The primes a listing keeps for its worked steps.
constexpr std::size_t kMaxKept = 100000;
// Primes printed between two reads of the keyboard: well under a millisecond.
constexpr int kPrimesPerPoll = 32;

bool whole_below_2_53(double x) { return x >= 0 && x < 0x1p53 && x == std::floor(x); }

}  // namespace

namespace detail {

std::vector<std::string> prime_steps(double a, double b, const std::vector<double>& primes,
                                     double count) {
  std::vector<std::string> lines;
  const std::string from = iolib::xstr_s(a), to = iolib::xstr_s(b);
  if (count == 0) {
    lines.push_back("Von " + from + " bis " + to + " liegt keine Primzahl.");
    return lines;
  }
  lines.push_back(count == 1 ? "Von " + from + " bis " + to + " liegt 1 Primzahl:"
                             : "Von " + from + " bis " + to + " liegen " + iolib::xstr_s(count) +
                                   " Primzahlen:");
  if (static_cast<double>(primes.size()) < count)
    lines.push_back("(die ersten " + std::to_string(primes.size()) + " davon)");
  lines.emplace_back();
  // Right-aligned in columns as wide as the longest prime and two blanks.
  const std::size_t width = iolib::xstr_s(primes.back()).size() + 2;
  const std::size_t per_row = std::max<std::size_t>(iolib::kStepColumns / width, 1);
  std::string row;
  for (std::size_t i = 0; i < primes.size(); ++i) {
    const std::string p = iolib::xstr_s(primes[i]);
    row += std::string(width - p.size(), ' ') + p;
    if ((i + 1) % per_row == 0 || i + 1 == primes.size()) {
      lines.push_back(row);
      row.clear();
    }
  }
  return lines;
}

std::vector<std::string> factor_steps(double n, const std::vector<PrimePower>& factors) {
  std::vector<std::string> lines{
      "Primfaktorzerlegung von " + iolib::xstr_s(n) + " durch fortgesetztes Teilen:", ""};
  // The ladder: each number beside the prime it is divided by, the quotient below.
  const std::size_t width = iolib::xstr_s(n).size();
  auto rung = [&](double m, const std::string& p) {
    const std::string t = iolib::xstr_s(m);
    lines.push_back("  " + std::string(width - t.size(), ' ') + t + (p.empty() ? "" : " | " + p));
  };
  double m = n;
  for (const PrimePower& f : factors)
    for (int e = 0; e < f.exponent; ++e) {
      rung(m, iolib::xstr_s(f.prime));
      m /= f.prime;
    }
  rung(m, "");
  lines.emplace_back();
  if (!factors.empty() && factors.back().found_prime) {
    const std::string p = iolib::xstr_s(factors.back().prime);
    lines.push_back(p + " ist eine Primzahl (kein Primteiler bis \xFB" + p + ").");
  }
  lines.push_back(factorisation_text(n, factors));
  return lines;
}

std::string factorisation_text(double n, const std::vector<PrimePower>& factors) {
  std::string t = iolib::xstr_s(n) + " = ";
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (i > 0) t += " * ";
    t += iolib::xstr_s(factors[i].prime);
    if (factors[i].exponent > 1) t += "^" + iolib::xstr_s(factors[i].exponent);
  }
  return t + ".";
}

}  // namespace detail

void primzahlen() {
  // 1. The page and the mask.
  iolib::text("Primzahlen", 1);
  input::Mask mask = input::arrays_mask(
      1, 2, kIntervalMask,
      {input::Item::row, input::Item::column, input::Item::prompt, input::Item::type});
  for (;;) {
    // 2. The interval.
    clear_text_area();
    input::matrix(mask);
    double a = mask.value(1, 1);
    const double b = mask.value(1, 2);
    const double from = a;
    clear_text_area();
    // 3-5. 2, then the odd numbers from 3 that teiler finds no divisor of. The primes are
    // kept for the worked steps, which list them all (the first kMaxKept of them).
    std::vector<double> primes;
    double count = 0;
    auto listed = [&](double p) {
      print_whole(p);
      ++count;
      if (primes.size() < kMaxKept) primes.push_back(p);
    };
    if (whole_below_2_53(a) && whole_below_2_53(b)) {
      int unpolled = 0;
      // The same primes by a sieve of the interval.
      mat1::primes_between(
          static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b),
          [&](std::uint64_t p) {
            listed(static_cast<double>(p));
            // The sieve polls between its stretches of work; printing a segment's primes
            // takes longer, so the keyboard is also read every few dozen primes.
            if (++unpolled == kPrimesPerPoll) {
              unpolled = 0;
              poll_keyboard();
            }
          },
          poll_keyboard);
    } else {
      if (a <= 2 && 2 <= b) listed(2);
      a = std::max(a, 3.0);
      if (mat1::teiler(a) == 2) a += 1;
      for (double n = a; n <= b; n += 2) {
        if (mat1::teiler(n) == 1) listed(n);
        poll_keyboard();
      }
    }
    // 6. A key back to the mask; F7 shows the worked steps.
    iolib::getkey_with_steps([&] { return detail::prime_steps(from, b, primes, count); });
  }
}

void primfz() {
  // 1. The page.
  iolib::text("Primfaktorzerlegung", 1);
  double n = 0;
  for (;;) {
    // 2-3. The number; 0 has no factorisation (and would be divided by 2 for ever), so
    // the field is asked again.
    clear_text_area();
    runtime::Print() << "Zu einer natürlichen Zahl  n < 10^14  wird die Primfaktorzerlegung "_cp437
                     << runtime::endl
                     << "bestimmt." << runtime::endl;
    do {
      input::getnat(8, 6, ">############### = ", n, "n");
    } while (n == 0);
    // 4. Behind the field's " = ".
    iolib::setscr(1);
    platform::pc().video.set_cursor(5, 20);
    // 5. The prime powers in ascending order.
    double m = n, p = 1;
    std::vector<detail::PrimePower> factors;
    do {
      p = mat1::teiler(m);
      if (p > 1) {
        int e = 0;
        while (std::fmod(m, p) == 0) {
          ++e;
          m /= p;
        }
        factors.push_back({p, e, false});
        runtime::print_text(iolib::xstr_s(p));
        if (e > 1) runtime::print_text("^" + iolib::xstr_s(e));
        if (m > 1) runtime::print_text(" * ");
        poll_keyboard();
      }
    } while (m != 1 && p != 1);
    // 6. What is left is prime.
    if (m > 1) {
      factors.push_back({m, 1, true});
      runtime::print_text(iolib::xstr_s(m));
    }
    // 7. The closing point, and a key back to the mask.
    runtime::Print() << "." << runtime::endl;
    iolib::getkey_with_steps([&] { return detail::factor_steps(n, factors); });
  }
}

}  // namespace algebra
