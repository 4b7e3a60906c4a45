// The worked steps of "Polynome": the long division as in school, opened with F7 on the
// result page, against a reviewed reference and against GMP's exact fractions.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "iolib/number_format.hpp"
#include "runtime/array.hpp"
#include "support/headless_run.hpp"
#include "support/reference_screen.hpp"

namespace {

using testing_support::run_program;
using testing_support::Screen;

// Polynomials are typed into the division mask as keystrokes, and what the program shows is
// compared with an expected screen or with a division done here in exact fractions. In the random
// test both polynomials also go through the GMP loop, whose quotient and remainder are rounded to
// double only for formatting. The steps view must show the same two lines as that calculation and
// as the result page.
const std::string kPolynome = "<Right><Right><Right><Enter>";

std::string trimmed(std::string t) {
  t.erase(t.find_last_not_of(' ') + 1);
  const auto first = t.find_first_not_of(' ');
  return first == std::string::npos ? "" : t.substr(first);
}

// The mask's keys for p and q (coefficients from x^0 up): a(k) and b(k) alternate.
std::string mask_keys(const std::vector<int>& p, const std::vector<int>& q) {
  // The shorter polynomial is padded with 0 so that the pairs stay in step: {3,0,-2,1} and {2,1}
  // type 3, 2, 0, 1, -2, 0, 1, 0.
  std::string keys;
  const std::size_t n = std::max(p.size(), q.size());
  for (std::size_t k = 0; k < n; ++k) {
    keys += std::to_string(k < p.size() ? p[k] : 0) + "<Enter>";
    keys += std::to_string(k < q.size() ? q[k] : 0) + "<Enter>";
  }
  return keys + "<PgDn>";
}

TEST(PolynomeSteps, ReferenceOfTheDivisionByXPlus2) {
  testing_support::expect_reference_screen(
      run_program(kPolynome + mask_keys({3, 0, -2, 1}, {2, 1}) + "<F7>"),
      "steps/polynome_division.txt");
}

// The rows of a screen that begin with the label, trimmed.
std::string row_with(const Screen& s, const std::string& label) {
  for (int row = 4; row <= 22; ++row) {
    const std::string r = trimmed(s.text(row, 6, 73));
    if (r.rfind(label, 0) == 0) return r;
  }
  return "(none)";
}

TEST(PolynomeSteps, TheQuotientAndRemainderAreExactAndThoseOfThePage) {
  std::mt19937 random(77);
  std::uniform_int_distribution<int> coefficient(-9, 9), lead(1, 4);
  for (int i = 0; i < 30; ++i) {
    // The lengths repeat after 15 rounds, an odd number, so each pair of degrees comes once with
    // divisor lead 1 and once with a negative one.
    std::vector<int> p(static_cast<std::size_t>(1 + i % 5)), q(static_cast<std::size_t>(1 + i % 3));
    for (int& c : p) c = coefficient(random);
    for (int& c : q) c = coefficient(random);
    p.back() = lead(random);
    q.back() = i % 2 == 0 ? 1 : -lead(random);
    const std::string keys = kPolynome + mask_keys(p, q);
    // The division in GMP's fractions.
    std::vector<mpq_class> rest(p.begin(), p.end()), quotient;
    const int n = static_cast<int>(p.size()) - 1, m = static_cast<int>(q.size()) - 1;
    // With n < m the loop below doesn't run: the quotient stays a single 0 and the remainder is p
    // itself.
    quotient.assign(static_cast<std::size_t>(std::max(n - m, 0) + 1), 0);
    for (int k = n; k >= m; --k) {
      const mpq_class t = rest[static_cast<std::size_t>(k)] / q[static_cast<std::size_t>(m)];
      quotient[static_cast<std::size_t>(k - m)] = t;
      // Including j = m cancels rest[k] exactly, so afterwards only the coefficients below m can
      // be nonzero.
      for (int j = 0; j <= m; ++j)
        rest[static_cast<std::size_t>(k - m + j)] -= t * q[static_cast<std::size_t>(j)];
    }
    // A constant divisor (m = 0) still needs one remainder element, which the loop below leaves
    // unset.
    runtime::NumArray qa({0, static_cast<int>(quotient.size()) - 1}), ra({0, std::max(m - 1, 0)});
    for (std::size_t k = 0; k < quotient.size(); ++k) qa(static_cast<int>(k)) = quotient[k].get_d();
    for (int k = 0; k < m && k <= n; ++k) ra(k) = rest[static_cast<std::size_t>(k)].get_d();
    const Screen page = run_program(keys), steps = run_program(keys + "<F7><End>");
    EXPECT_EQ(row_with(steps, "Quotient :"), trimmed("Quotient : " + iolib::polynom_s(qa))) << keys;
    EXPECT_EQ(row_with(steps, "Rest     :"), trimmed("Rest     : " + iolib::polynom_s(ra))) << keys;
    EXPECT_EQ(row_with(steps, "Quotient :"), row_with(page, "Quotient :")) << keys;
    EXPECT_EQ(row_with(steps, "Rest     :"), row_with(page, "Rest     :")) << keys;
  }
}

}  // namespace
