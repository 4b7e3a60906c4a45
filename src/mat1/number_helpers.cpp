// gcd, number bases and fraction arithmetic.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace mat1 {
namespace {

// Finds greatest common divisors, turns digit texts into numbers and back, and calculates with
// fractions given as text. dezimal and p_adisch_s share the digit string, in which a character's
// position is its value. bruchari_s cuts both texts at the slash position of the image, works on
// the numerators and denominators as numbers, and reduces through ggt before laying out the
// result.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

double ggt(double a, double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  // With one zero the other magnitude remains; the lower bound of 1 lets callers divide by the
  // result even for ggt(0, 0).
  if (a == 0 || b == 0) return std::max(a + b, 1.0);
  while (b != 0) {
    const double r = std::fmod(a, b);
    a = b;
    b = r;
  }
  return a;
}

double dezimal(std::string_view digits, double base) {
  double v = 0;
  for (char c : digits) {
    const std::size_t pos = kDigits.find(c);
    // Horner's scheme: "1F" in base 16 runs 1, then 1 * 16 + 15 = 31.
    v = v * base + (pos == std::string_view::npos ? -1.0 : static_cast<double>(pos));
  }
  return v;
}

std::string p_adisch_s(double n, double base) {
  if (base < 2) return "";  // INT(n / base) would never reach 0
  std::string out;
  // The test comes after the first digit, so 0 yields "0"; 10 in base 2 leaves 0, 1, 0, 1, each
  // put in front: "1010".
  do {
    const double q = std::floor(n / base);
    const double r = n - base * q;
    const int digit = std::clamp(static_cast<int>(r), 0, static_cast<int>(kDigits.size()) - 1);
    out.insert(out.begin(), kDigits[static_cast<std::size_t>(digit)]);
    n = q;
  } while (n > 0);
  return out;
}

std::string bruchari_s(std::string_view image, std::string_view u, std::string_view v, int op) {
  // 1. Numerators before the image's "/", denominators after it.
  const std::size_t s = std::min(image.find('/'), image.size());
  auto part = [](std::string_view t, std::size_t from, std::size_t to) {
    // substr throws when its start lies beyond the text, so a short text gives an empty part
    // instead.
    from = std::min(from, t.size());
    return runtime::lenient_number(t.substr(from, std::min(to, t.size()) - from));
  };
  const double p1 = part(u, 0, s), q1 = part(u, s + 1, u.size());
  const double p2 = part(v, 0, s), q2 = part(v, s + 1, v.size());

  // 2. The operation.
  double p = 0, q = 0;
  switch (op) {
    case '+':
      p = runtime::add(runtime::mul(p1, q2), runtime::mul(p2, q1));
      q = runtime::mul(q1, q2);
      break;
    case '-':
      p = runtime::sub(runtime::mul(p1, q2), runtime::mul(p2, q1));
      q = runtime::mul(q1, q2);
      break;
    case '*':
      p = runtime::mul(p1, p2);
      q = runtime::mul(q1, q2);
      break;
    case '/':
      p = runtime::mul(p1, q2);
      q = runtime::mul(q1, p2);
      break;
    case '^': {
      double e = q2 != 1 ? 1 : p2;  // an exponent that is not whole counts as 1
      double base_p = p1, base_q = q1;
      if (e < 0) {
        // A negative exponent inverts the fraction: 2/3 to the power -2 becomes 3/2 squared, 9/4.
        std::swap(base_p, base_q);
        e = -e;
      }
      p = std::floor(runtime::pow(base_p, e) + 0.5);
      q = std::floor(runtime::pow(base_q, e) + 0.5);
      break;
    }
    default: break;
  }

  // 3. Reduced and laid out, the sign on the numerator: a division by a negative
  // fraction would leave it below the line.
  if (q < 0) {
    p = -p;
    q = -q;
  }
  const double g = ggt(p, q);
  const std::string out = iolib::bruch_s(image, p / g, q / g);
  if (!out.empty() && out.front() == '*') runtime::raise(runtime::kOverflow, "");
  return out;
}

}  // namespace mat1
