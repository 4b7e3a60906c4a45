// The worked steps of the ALGEBRA result pages, opened with F7: reviewed references of
// the steps screens, and the last line of the steps against the result page on random
// input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "algebra/steps.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "runtime/array.hpp"
#include "support/headless_run.hpp"
#include "support/reference_screen.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::expect_reference_screen;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::stripped;

// Each string walks the menu from the start: one <Right>, one more <Down> than the string before,
// then <Enter>. A test must put it first in its keys, and a change in the order of the menu
// entries shifts the strings after it.
const std::string kPrimzahlen = "<Right><Enter>";
const std::string kPrimfz = "<Right><Down><Enter>";
const std::string kGgt = "<Right><Down><Down><Enter>";
const std::string kDezimal = "<Right><Down><Down><Down><Enter>";
const std::string kLinSys = "<Right><Down><Down><Down><Down><Enter>";
const std::string kGlei4 = "<Right><Down><Down><Down><Down><Down><Enter>";

// The third argument of text is a width, so this reads 73 columns from column 6. Stripping lets
// rows compare without their padding.
std::string area_row(const Screen& s, int row) { return stripped(s.text(row, 6, 73)); }

// The last row of the steps that is not blank (after End).
std::string last_step_line(const Screen& s) {
  // The steps fill rows 4 to 22, 19 to a page. Without End, a longer text would give the last row
  // of its first page instead.
  for (int row = 22; row >= 4; --row)
    if (!area_row(s, row).empty()) return area_row(s, row);
  return "";
}

// Reading stops at the first token that is not a number, so headings and blank rows yield nothing
// and callers may pass them in.
std::vector<std::uint64_t> numbers_in(const std::string& t) {
  std::vector<std::uint64_t> out;
  std::istringstream in(t);
  std::uint64_t v = 0;
  while (in >> v) out.push_back(v);
  return out;
}

// The primes up to n by a sieve of Eratosthenes.
std::vector<std::uint64_t> sieve(std::uint64_t n) {
  std::vector<bool> composite(n + 1);
  std::vector<std::uint64_t> primes;
  for (std::uint64_t i = 2; i <= n; ++i) {
    if (composite[i]) continue;
    primes.push_back(i);
    // Starting at i * i is enough, since smaller multiples have a smaller prime factor and are
    // marked already. With n = 10, 2 marks 4, 6, 8 and 10, 3 marks 9, and 2, 3, 5, 7 remain.
    for (std::uint64_t j = i * i; j <= n; j += i) composite[j] = true;
  }
  return primes;
}

TEST(PrimzahlenSteps, AllPrimesUpTo10000AreReachableByPaging) {
  const std::string listing = kPrimzahlen + "1<Tab>10000<PgDn><F7>";
  // The page left of the list shows only its end; the steps hold it all.
  const Screen first = run_program(listing);
  expect_reference_screen(first, "steps/primzahlen_1_10000_seite1.txt");
  std::vector<std::uint64_t> seen;
  // The list starts at row 6, below the heading in row 4.
  for (int row = 6; row <= 22; ++row)
    for (std::uint64_t p : numbers_in(area_row(first, row))) seen.push_back(p);
  // 105 rows: six pages, the last one the last 19 rows.
  for (int pages = 1; pages <= 5; ++pages) {
    // Each page comes from a fresh run that repeats the keys from the start, so no state carries
    // over between the pages.
    std::string keys = listing;
    for (int k = 0; k < pages; ++k) keys += "<PgDn>";
    const Screen s = run_program(keys);
    // The last page shows rows 87 to 105, of which 87 to 95 stood on the page before.
    for (int row = pages < 5 ? 4 : 4 + 95 - 86; row <= 22; ++row)
      for (std::uint64_t p : numbers_in(area_row(s, row))) seen.push_back(p);
    if (pages == 5) expect_reference_screen(s, "steps/primzahlen_1_10000_ende.txt");
  }
  // Comparing the sequences in order makes a missing, repeated or misplaced prime fail, including
  // one at a page break.
  EXPECT_EQ(seen, sieve(10000));
  EXPECT_EQ(seen.size(), 1229u);
}

TEST(PrimzahlenSteps, EndHomeAndTheArrowsAsInTheManualViewer) {
  const std::string listing = kPrimzahlen + "1<Tab>10000<PgDn><F7>";
  // The sixth page is the last, so five <PgDn> must give the same whole screen as <End>.
  EXPECT_EQ(run_program(listing + "<PgDn><PgDn><PgDn><PgDn><PgDn>").rows,
            run_program(listing + "<End>").rows);
  EXPECT_EQ(run_program(listing + "<End><Home>").rows, run_program(listing).rows);
  // An arrow scrolls by one row: after <Down> the old row 5 stands in row 4, and after <Up> from
  // the end the old row 4 stands in row 5.
  EXPECT_EQ(area_row(run_program(listing + "<Down>"), 4), area_row(run_program(listing), 5));
  EXPECT_EQ(area_row(run_program(listing + "<End><Up>"), 5),
            area_row(run_program(listing + "<End>"), 4));
}

TEST(PrimzahlenSteps, HeadsTheListWithTheCount) {
  struct Case {
    const char* from;
    const char* to;
    const char* head;
  };
  // The three cases cover the plural, the empty interval and the singular. The last also shows
  // that both bounds belong to the interval, as 2 to 2 still finds the 2.
  const Case cases[] = {
      {"1", "10000", "Von 1 bis 10000 liegen 1229 Primzahlen:"},
      {"24", "28", "Von 24 bis 28 liegt keine Primzahl."},
      {"2", "2", "Von 2 bis 2 liegt 1 Primzahl:"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(area_row(run_program(kPrimzahlen + c.from + "<Tab>" + c.to + "<PgDn><F7>"), 4),
              c.head)
        << c.from;
}

TEST(PrimzahlenSteps, AnyKeyReturnsToTheListingAsItWas) {
  const std::string listing = kPrimzahlen + "1<Tab>10000<PgDn>";
  const Screen before = run_program(listing);
  EXPECT_EQ(before.text(2, 51, 14), "F7 = Rechenweg");
  // The steps are scrolled before they are closed, so a listing that kept their position or any of
  // their text would differ from the screen before.
  for (const char* key : {"x", "<Esc>", "<Enter>"})
    EXPECT_EQ(run_program(listing + "<F7><PgDn>" + key).rows, before.rows) << key;
  // The key after the steps is the result page's own again: on to the mask.
  EXPECT_EQ(run_program(listing + "<F7>x<Enter>").text(4, 6, 15), "Primzahlen von ");
}

// Whether n is prime, by the Miller-Rabin test with the bases that decide every n < 2^64.
bool is_prime(std::uint64_t n) {
  if (n < 2) return false;
  // Dividing by the bases first settles the small numbers and most composites. What passes has no
  // factor up to 37, so no base is 0 modulo n in the rounds below.
  for (std::uint64_t p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
    if (n % p == 0) return n == p;
  // A product of two 64-bit residues needs up to 128 bits; in 64 bits it would wrap before the
  // remainder is taken.
  __extension__ using Wide = unsigned __int128;
  // Square and multiply: x runs through b, b^2, b^4 and so on, and r collects those whose bit is
  // set in e. For e = 5 that is b * b^4.
  auto power = [n](std::uint64_t b, std::uint64_t e) {
    Wide r = 1, x = b % n;
    for (; e != 0; e >>= 1, x = x * x % n)
      if ((e & 1) != 0) r = r * x % n;
    return static_cast<std::uint64_t>(r);
  };
  // Splits n - 1 into d * 2^s with d odd; n = 41 gives d = 5 and s = 3.
  std::uint64_t d = n - 1;
  int s = 0;
  for (; d % 2 == 0; d /= 2) ++s;
  for (std::uint64_t a : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    std::uint64_t x = power(a, d);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    // Up to s - 1 squarings look for n - 1, and a base that never meets it proves n composite. For
    // n = 41 and a = 2, 2^5 = 32 and 32^2 = 1024 leaves 40 = n - 1, so the base passes.
    for (int r = 1; r < s && composite; ++r) {
      x = static_cast<std::uint64_t>(static_cast<Wide>(x) * x % n);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

TEST(PrimzahlenSteps, TheListEndsAsThePageAndHoldsEveryPrimeOfTheInterval) {
  std::mt19937_64 random(1229);
  for (int i = 0; i < 24; ++i) {
    // Intervals from the first numbers up to 12 digits, narrow enough for one page.
    std::uint64_t top = 100;
    // The upper bound runs from 100 for i = 0 to 10^12 for i = 10, then starts again.
    for (int k = 0; k < i % 11; ++k) top *= 10;
    const std::uint64_t from = std::uniform_int_distribution<std::uint64_t>(1, top)(random);
    const std::uint64_t to = from + std::uniform_int_distribution<std::uint64_t>(0, 250)(random);
    const std::string keys =
        kPrimzahlen + std::to_string(from) + "<Tab>" + std::to_string(to) + "<PgDn>";
    std::vector<std::uint64_t> want;
    for (std::uint64_t n = from; n <= to; ++n)
      if (is_prime(n)) want.push_back(n);
    const Screen page = run_program(keys), steps = run_program(keys + "<F7>");
    // An assertion, because the checks below read a single page: with more to scroll, the list
    // would be cut short and the comparison meaningless.
    ASSERT_EQ(stripped(steps.text(24, 6, 56)), "") << keys;  // one page of steps
    std::vector<std::uint64_t> listed, shown;
    for (int row = 6; row <= 22; ++row)
      for (std::uint64_t p : numbers_in(area_row(steps, row))) listed.push_back(p);
    // The rows above the list may be read too, since numbers_in gives nothing for a row that
    // begins with a word.
    for (int row = 4; row <= 22; ++row)
      for (std::uint64_t p : numbers_in(area_row(page, row))) shown.push_back(p);
    EXPECT_EQ(listed, want) << keys;
    EXPECT_EQ(shown, want) << keys;
    // With no primes the last line is the sentence itself and shown is empty, so there is no last
    // number to compare.
    if (!want.empty()) {
      const std::vector<std::uint64_t> last = numbers_in(last_step_line(steps));
      ASSERT_FALSE(last.empty()) << keys;
      EXPECT_EQ(last.back(), shown.back()) << keys;
    }
    const std::string count = std::to_string(want.size());
    // "Primzahl" also begins the plural, so one pattern serves both forms. The space before the
    // count keeps 1 from matching inside 11.
    EXPECT_NE(area_row(steps, 4).find(want.empty() ? "keine Primzahl" : " " + count + " Primzahl"),
              std::string::npos)
        << keys << ": " << area_row(steps, 4);
  }
}

TEST(PrimfzSteps, ReferenceOf600) {
  const Screen s = run_program(kPrimfz + "600<Enter><F7>");
  expect_reference_screen(s, "steps/primfz_600.txt");
}

// After the 2 the cofactor 999999999989 is left. The steps must call it prime on the ground that
// no prime up to its root divides it, and not just print it.
TEST(PrimfzSteps, TheLargeCofactorIsNamedAsPrime) {
  const Screen s = run_program(kPrimfz + "1999999999978<Enter><F7><End>");
  EXPECT_EQ(last_step_line(s), "1999999999978 = 2 * 999999999989.");
  EXPECT_NE(
      std::find_if(
          s.rows.begin(), s.rows.end(),
          [](const std::string& r) {
            return r.find("999999999989 ist eine Primzahl (kein Primteiler bis √999999999989).") !=
                   std::string::npos;
          }),
      s.rows.end());
}

TEST(PrimfzSteps, TheLastLineIsTheResultAndEveryRungDividesExactly) {
  std::mt19937_64 random(23);
  for (int i = 0; i < 25; ++i) {
    // Products of small primes and one larger factor, and plain random numbers.
    std::uint64_t n = std::uniform_int_distribution<std::uint64_t>(2, 100000000)(random);
    // The extra factor lifts n to as much as 6.4 * 10^9, beyond 32 bits.
    if (i % 2 == 0) n *= std::uniform_int_distribution<std::uint64_t>(1, 64)(random);
    const std::string number = std::to_string(n);
    const Screen page = run_program(kPrimfz + number + "<Enter>");
    const Screen steps = run_program(kPrimfz + number + "<Enter><F7><End>");
    // Row 8 of the result page holds the factorization, which the steps must repeat as their last
    // line.
    EXPECT_EQ(last_step_line(steps), stripped(page.text(8, 6, 73))) << n;
    // The ladder from the first page: each number divided by its prime gives the next,
    // ending in 1, the primes prime.
    const Screen ladder = run_program(kPrimfz + number + "<Enter><F7>");
    // m follows the ladder independently of the screen. For 600 the rungs would be 600 | 2, 300 |
    // 2, 150 | 2, 75 | 3, 25 | 5 and 5 | 5, after which m is 1 and the loop ends.
    std::uint64_t m = n;
    for (int row = 6; row <= 22 && m != 1; ++row) {
      const std::string r = area_row(ladder, row);
      const auto bar = r.find(" | ");
      ASSERT_NE(bar, std::string::npos) << n << ": " << r;
      const std::uint64_t value = std::stoull(r.substr(0, bar)), p = std::stoull(r.substr(bar + 3));
      EXPECT_EQ(value, m);
      ASSERT_EQ(m % p, 0u) << n;
      // Trial division up to the root of p is enough, as a composite p has a divisor no larger
      // than that.
      for (std::uint64_t d = 2; d * d <= p; ++d) EXPECT_NE(p % d, 0u) << p << " is not prime";
      m /= p;
    }
  }
}

TEST(GgtSteps, ReferenceOf12And18) {
  expect_reference_screen(run_program(kGgt + "12<Enter>18<PgDn><F7>"), "steps/ggt_12_18.txt");
}

TEST(GgtSteps, EuclidsLinesHoldAndEndInTheResultOfThePage) {
  std::mt19937_64 random(1223);
  // The groups are dividend, quotient, divisor and remainder, in that order.
  const std::regex euclid(R"((\d+) = (\d+) · (\d+) \+ (\d+))");
  for (int i = 0; i < 25; ++i) {
    const int digits = 1 + i % 15;
    std::uint64_t top = 1;
    for (int k = 0; k < digits; ++k) top *= 10;
    std::uniform_int_distribution<std::uint64_t> pick(1, top - 1);
    std::uint64_t a = pick(random), b = pick(random);
    // Every third b is a multiple of 3, and the added 3 keeps it above 0 even for a small a. For a
    // = 100, 100 % 7 + 1 = 3, 100 / 3 = 33 and b = 33 * 3 + 3 = 102.
    if (i % 3 == 0)
      b = a / std::max<std::uint64_t>(1, a % 7 + 1) * 3 + 3;  // a common factor 3 likely
    const std::string keys = kGgt + std::to_string(a) + "<Enter>" + std::to_string(b) + "<PgDn>";
    const Screen page = run_program(keys);
    const Screen steps = run_program(keys + "<F7><End>");
    // The exact gcd and lcm; the lcm may have 30 digits.
    const std::string ggt = std::to_string(std::gcd(a, b));
    __extension__ using Wide = unsigned __int128;
    // Dividing by the gcd before multiplying keeps the value exact and small; the cast makes the
    // product 128 bits wide.
    Wide l = static_cast<Wide>(a / std::gcd(a, b)) * b;
    std::string kgv;
    // Streams have no output for 128-bit integers, so the digits are taken from the lowest up and
    // put in front: 36 gives "6", then "36". The loop tests at its end, so at least one digit is
    // written.
    do kgv.insert(kgv.begin(), static_cast<char>('0' + static_cast<int>(l % 10)));
    while ((l /= 10) != 0);
    // The lcm is the last word of the last line, so everything after the last space is compared.
    EXPECT_EQ(last_step_line(steps).substr(last_step_line(steps).rfind(' ') + 1), kgv)
        << a << ", " << b;
    // Where long divisor sets have not scrolled them away, the page shows the same.
    for (int row = 4; row <= 22; ++row) {
      const std::string r = area_row(page, row);
      // rfind with position 0 tests only whether the row begins with the words.
      if (r.rfind("größter gemeinsamer Teiler", 0) == 0) {
        EXPECT_EQ(r.substr(r.rfind(' ') + 1), ggt);
      }
      if (r.rfind("kleinstes gemeinsames Vielfaches", 0) == 0) {
        EXPECT_EQ(r.substr(r.rfind(' ') + 1), kgv);
      }
    }
    bool found_ggt = false;
    std::uint64_t remainder = 0;
    for (int row = 4; row <= 22; ++row) {
      const std::string r = area_row(steps, row);
      std::smatch m;
      if (std::regex_match(r, m, euclid)) {
        const std::uint64_t x = std::stoull(m[1]), q = std::stoull(m[2]), y = std::stoull(m[3]),
                            rest = std::stoull(m[4]);
        EXPECT_EQ(q * y + rest, x) << r;
        EXPECT_LT(rest, y) << r;
        // The last remainder that is not 0 is the gcd. If the only line in view ends in 0, its
        // divisor is the gcd: 12 = 2 · 6 + 0 gives 6. This also holds when earlier lines have
        // scrolled away.
        if (rest != 0)
          remainder = rest;
        else if (remainder == 0)
          remainder = y;
      }
      if (r.find("ggT = " + ggt) != std::string::npos) found_ggt = true;
    }
    EXPECT_TRUE(found_ggt) << a << ", " << b;
    EXPECT_EQ(std::to_string(remainder), ggt) << a << ", " << b;
  }
}

TEST(DezimalSteps, ReferenceOf01WithThePeriod6) {
  expect_reference_screen(run_program(kDezimal + "0.1<Enter>6<PgDn><F7>"),
                          "steps/dezimal_0_1_periode_6.txt");
}

TEST(DezimalSteps, TheFractionIsExactReducedAndThatOfThePage) {
  __extension__ using Wide = __int128;
  std::mt19937_64 random(2024);
  for (int i = 0; i < 30; ++i) {
    // The non-periodic part with 0 to 4 decimals, either sign; a period of 1 to 9 digits.
    const int decimals = i % 5;
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const std::int64_t units = std::uniform_int_distribution<std::int64_t>(-99999, 99999)(random);
    // The modulus grows eightfold from 10 to 167772160 as i % 9 goes from 0 to 8, so short periods
    // come up as well as long ones.
    const std::uint64_t period =
        std::uniform_int_distribution<std::uint64_t>(1, 999999999)(random) %
        (std::uint64_t{10} << (i % 9 * 3));
    std::string x = std::to_string(std::llabs(units) / scale);
    if (decimals > 0) {
      std::string frac = std::to_string(std::llabs(units) % scale);
      // The remainder loses its leading zeros as a number and gets them back here: 1205 units with
      // two decimals give 12 and "5", hence "12.05".
      x += "." + std::string(static_cast<std::size_t>(decimals) - frac.size(), '0') + frac;
      // The program's number text drops trailing zeros: so do the digits counted here.
      while (x.back() == '0') x.pop_back();
      if (x.back() == '.') x.pop_back();
    }
    // The sign goes on last because the digits come from the absolute value; -5 tenths would lose
    // it in the division, where the whole part is 0.
    if (units < 0 && x != "0") x = "-" + x;
    const std::string keys = kDezimal + x + "<Enter>" + std::to_string(period) + "<PgDn>";
    const Screen page = run_program(keys);
    const Screen steps = run_program(keys + "<F7><End>");
    const std::string shown = area_row(page, 14);  // "= p / q"
    ASSERT_EQ(shown.substr(0, 2), "= ") << keys;
    EXPECT_EQ(last_step_line(steps), "x " + shown) << keys;
    // p / q = x + sign(x) * period / ((10^L - 1) 10^k), with k the decimals of x as typed.
    std::smatch m;
    const std::string fraction = shown.substr(2);
    ASSERT_TRUE(std::regex_match(fraction, m, std::regex(R"((-?\d+) / (\d+))"))) << fraction;
    const Wide p = std::stoll(m[1]), q = std::stoll(m[2]);
    const std::size_t point = x.find('.');
    // k is counted after trailing zeros are dropped, since the period is appended right behind the
    // last digit that is left.
    const std::size_t k = point == std::string::npos ? 0 : x.size() - point - 1;
    Wide ten_k = 1, ten_l = 1;
    for (std::size_t j = 0; j < k; ++j) ten_k *= 10;
    // L is the number of digits of the period, so ten_l is 10^L.
    for (std::size_t j = 0; j < std::to_string(period).size(); ++j) ten_l *= 10;
    std::string digits = x;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // Without its point, 0.1 reads as 01, that is 1. With period 6, k = 1 and L = 1, so the
    // fraction is (1 * 9 + 6) / (9 * 10) = 15 / 90 = 1 / 6.
    const Wide whole = std::stoll(digits);  // x * 10^k
    // The period lengthens the digits away from 0, so it is subtracted for a negative x. The sign
    // is read from the text: -0.5 with period 3 gives (-45 - 3) / 90 = -8 / 15.
    const Wide sign = x[0] == '-' ? -1 : 1;
    // p / q = (whole (10^L - 1) + sign period) / ((10^L - 1) 10^k)
    EXPECT_TRUE(p * (ten_l - 1) * ten_k ==
                q * (whole * (ten_l - 1) + sign * static_cast<Wide>(period)))
        << keys;
    // The equation above also holds for an unreduced fraction such as 2 / 12, so the reduction
    // needs a check of its own.
    EXPECT_EQ(std::gcd(static_cast<std::int64_t>(p < 0 ? -p : p), static_cast<std::int64_t>(q)), 1)
        << keys;
  }
}

// Expects all five coefficients, highest power first, with zeros for missing powers; a shorter
// list would put the values in the wrong fields.
std::string coefficient_keys(const std::vector<long>& a) {  // a, b, c, d, e
  std::string keys;
  for (long c : a) keys += std::to_string(c) + "<Enter>";
  return keys + "<PgDn>";
}

// x^4 - 5x^2 + 4 has the roots -2, -1, 1 and 2, and x^3 - x has -1, 0 and 1. The cubic is entered
// with a = 0.
TEST(Glei4Steps, ReferencesOfTheBiquadraticAndTheCubic) {
  expect_reference_screen(run_program(kGlei4 + coefficient_keys({1, 0, -5, 0, 4}) + "<F7>"),
                          "steps/gleichung_x4_5x2_4.txt");
  expect_reference_screen(run_program(kGlei4 + coefficient_keys({0, 1, 0, -1, 0}) + "<F7>"),
                          "steps/gleichung_x3_x.txt");
}

// The product of (x - r) over the roots, times the factor, as a, b, c, d, e.
std::vector<long> from_roots(const std::vector<long>& roots, long factor) {
  std::vector<long> c{factor};  // highest power first
  for (long r : roots) {
    c.push_back(0);
    // Appending 0 multiplies by x, and the loop then subtracts r times the old polynomial. It runs
    // downwards so that c[i - 1] is still the old value. Roots 1 and 2 with factor 1 give {1, -1},
    // then {1, -3, 2}, padded to {0, 0, 1, -3, 2}.
    for (std::size_t i = c.size() - 1; i > 0; --i) c[i] -= r * c[i - 1];
  }
  while (c.size() < 5) c.insert(c.begin(), 0);
  return c;
}

TEST(Glei4Steps, TheSolutionSetIsThatOfThePageAndOfTheRoots) {
  std::mt19937 random(4);
  std::uniform_int_distribution<long> root(-6, 6), factor(1, 3);
  for (int i = 0; i < 40; ++i) {
    // Distinct whole roots, 1 to 4 of them; every fifth a biquadratic x^4 - (u + v)x^2 + uv
    // with u, v squares.
    std::vector<long> roots;
    std::vector<long> a;
    if (i % 5 == 4) {
      // v is always larger than u, so the four roots differ. For i = 4, u = 2 and v = 3 give x^4 -
      // 13x^2 + 36.
      const long u = 1 + i % 3, v = u + 1 + i % 2;
      roots = {-v, -u, u, v};
      a = {1, 0, -(u * u + v * v), 0, u * u * v * v};
    } else {
      const std::size_t count = 1 + static_cast<std::size_t>(i % 4);
      while (roots.size() < count) {
        const long r = root(random);
        // A root drawn twice is thrown away and drawn again, because the expected set names each
        // root once.
        if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
      }
      a = from_roots(roots, (i % 3 == 0 ? -1 : 1) * factor(random));
    }
    // The page lists the solutions in ascending order, so the expected text needs them sorted.
    std::sort(roots.begin(), roots.end());
    std::string set = "Lösungsmenge  L = { ";
    // Each number is followed by a space and has a space in the place of a minus sign: -2 and 1
    // give "{ -2 ,  1  }".
    for (std::size_t k = 0; k < roots.size(); ++k)
      set += (k > 0 ? ", " : "") + std::string(roots[k] < 0 ? "" : " ") + std::to_string(roots[k]) +
             " ";
    set += " }";
    const std::string keys = kGlei4 + coefficient_keys(a);
    const Screen page = run_program(keys);
    const Screen steps = run_program(keys + "<F7><End>");
    EXPECT_EQ(area_row(page, 12), set) << keys;
    EXPECT_EQ(last_step_line(steps), set) << keys;
  }
}

TEST(Glei4Steps, QuadraticsWithIrrationalOrNoSolutionsEndAsThePage) {
  std::mt19937 random(44);
  std::uniform_int_distribution<long> c(-20, 20);
  for (int i = 0; i < 30; ++i) {
    std::vector<long> a{0, 0, c(random), c(random), c(random)};
    // Without this the draw could be linear or constant and not a quadratic.
    if (a[2] == 0) a[2] = 1;
    if (i % 4 == 0) a = {c(random) == 0 ? 1 : 2, 0, c(random), 0, c(random)};  // biquadratic
    const std::string keys = kGlei4 + coefficient_keys(a);
    // No solution is computed here: the test only asks that the last step and row 12 of the page
    // agree, whatever form the result takes.
    EXPECT_EQ(last_step_line(run_program(keys + "<F7><End>")), area_row(run_program(keys), 12))
        << keys;
  }
}

// The size comes first, then the entries row by row with the right-hand side last in each row.
// <Enter> stands before each entry, so it also confirms the size.
std::string system_keys(const std::vector<std::vector<std::string>>& rows) {
  std::string keys = std::to_string(rows.size());
  for (const auto& row : rows)
    for (const std::string& v : row) keys += "<Enter>" + v;
  return keys + "<PgDn>";
}

TEST(LinSysSteps, ReferenceOfTheThreeByThreeSystem) {
  const std::string keys =
      kLinSys +
      system_keys({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}}) +
      "<F7>";
  expect_reference_screen(run_program(keys), "steps/lgs_3x3_seite1.txt");
  expect_reference_screen(run_program(keys + "<End>"), "steps/lgs_3x3_ende.txt");
}

TEST(LinSysSteps, ASingularSystemShowsDIs0FromTheMessage) {
  // The left side of the second row is twice the first, so D = 1 * 4 - 2 * 2 = 0, while 5 is not
  // twice 3.
  const std::string keys = kLinSys + system_keys({{"1", "2", "3"}, {"2", "4", "5"}});
  const Screen message = run_program(keys);
  EXPECT_EQ(message.text(21, 7, 23), "keine eindeutige Lösung");
  const Screen steps = run_program(keys + "<F7>");
  EXPECT_EQ(area_row(steps, 13), "= 0");
  EXPECT_EQ(last_step_line(steps), "keine eindeutige Lösung");
  // Any key: the message again, as it stood.
  EXPECT_EQ(run_program(keys + "<F7>x").rows, message.rows);
}

// The solution by Gauss-Jordan elimination in GMP's fractions.
std::vector<mpq_class> gmp_solution(std::vector<std::vector<mpq_class>> m) {
  const std::size_t n = m.size();
  for (std::size_t k = 0; k < n; ++k) {
    // The search for a pivot has no bound and relies on a nonsingular system; the caller must rule
    // out the singular case first.
    std::size_t p = k;
    while (m[p][k] == 0) ++p;
    std::swap(m[p], m[k]);
    for (std::size_t i = 0; i < n; ++i) {
      if (i == k || m[i][k] == 0) continue;
      const mpq_class f = m[i][k] / m[k][k];
      // Columns left of k are already 0 in the pivot row, so starting at k loses nothing. Column n
      // is the right-hand side and must be changed along with the rest.
      for (std::size_t j = k; j <= n; ++j) m[i][j] -= f * m[k][j];
    }
  }
  std::vector<mpq_class> x;
  // Only the diagonal is left on the left side, so each unknown is one division.
  for (std::size_t i = 0; i < n; ++i) x.push_back(m[i][n] / m[i][i]);
  return x;
}

TEST(LinSysSteps, TheSolutionIsExactAndThatOfThePage) {
  std::mt19937 random(1229);
  std::uniform_int_distribution<int> entry(-20, 20);
  for (int t = 0; t < 24; ++t) {
    const int n = 1 + t % 6;
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(n));
    std::vector<std::vector<mpq_class>> exact(static_cast<std::size_t>(n));
    // Indices start at 1 here, with the right-hand side in column n + 1, hence the i + 1 and j + 1
    // below.
    runtime::NumArray m({1, n}, {1, n + 1});
    for (int i = 0; i < n; ++i)
      for (int j = 0; j <= n; ++j) {
        // Every third entry a decimal with one place.
        const int v = entry(random);
        const bool tenth = (i + j + t) % 3 == 0;
        const std::string text = tenth ? iolib::xstr_s(v / 10.0) : std::to_string(v);
        rows[static_cast<std::size_t>(i)].push_back(text);
        exact[static_cast<std::size_t>(i)].push_back(tenth ? mpq_class(v, 10) : mpq_class(v));
        // GMP's fraction arithmetic requires reduced operands, and the constructor leaves 5 / 10
        // as it is; this makes it 1 / 2.
        exact[static_cast<std::size_t>(i)].back().canonicalize();
        m(i + 1, j + 1) = tenth ? v / 10.0 : v;
      }
    const std::vector<std::string> steps = algebra::detail::linear_system_steps(m);
    // The page's solution rows, joined as one line.
    const Screen page = run_program(kLinSys + system_keys(rows));
    std::string shown;
    for (int row = 20; row <= 22; ++row)
      if (!area_row(page, row).empty()) shown += (shown.empty() ? "" : " ") + area_row(page, row);
    bool singular = false;
    mpz_class det_sign;
    {
      // Singular where the rank falls short: GMP's elimination finds no pivot.
      auto copy = exact;
      // Elimination runs on the copy because gmp_solution needs the system unchanged. The
      // right-hand side is left out, as it has no bearing on the rank.
      for (std::size_t k = 0; k < copy.size() && !singular; ++k) {
        std::size_t p = k;
        while (p < copy.size() && copy[p][k] == 0) ++p;
        if (p == copy.size())
          singular = true;
        else {
          std::swap(copy[p], copy[k]);
          for (std::size_t i = k + 1; i < copy.size(); ++i) {
            const mpq_class f = copy[i][k] / copy[k][k];
            for (std::size_t j = k; j < copy.size(); ++j) copy[i][j] -= f * copy[k][j];
          }
        }
      }
    }
    if (singular) {
      // \x94 is the ö of code page 437: the steps called directly come in the program's own
      // character set, while screen texts are UTF-8.
      EXPECT_EQ(steps.back(), "keine eindeutige L\x94sung") << t;
      continue;
    }
    std::string expected = "L\x94sungsvektor  x = ( ";
    const std::vector<mpq_class> x = gmp_solution(exact);
    for (std::size_t k = 0; k < x.size(); ++k)
      expected += iolib::xstr_s(x[k].get_d()) + (k + 1 < x.size() ? ", " : " )");
    EXPECT_EQ(steps.back(), expected) << t;
    EXPECT_EQ(platform::cp437::to_utf8(steps.back()), shown) << t;
  }
}

}  // namespace
