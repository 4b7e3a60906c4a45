// "ggT und kgV" and "Periodische Dezimalbrüche" driven from the menu and on the headless
// PC; the divisor sets against a brute-force count, the fractions against exact
// rationals.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "algebra/algebra.hpp"
#include "algebra/divisors.hpp"
#include "hugelib/hugelib.hpp"
#include "iolib/iolib.hpp"
#include "mat1/mat1.hpp"
#include "platform/machine.hpp"
#include "support/headless_run.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::run_program;
using testing_support::Screen;
using testing_support::stripped;

// Plays key scripts into the two paragraphs and compares the resulting screens with known texts.
// The GgtUndKgv tests pass through the menu with run_program, while the two fixtures start the
// machine themselves and call into algebra directly. The DivisorSet tests look at no screen, but
// still reset the PC and initialize mat1 before they ask for divisor_set. Expected values are
// computed independently of the program, by brute_force for divisors and by GMP rationals for the
// fractions.
const std::string kGgt = "<Right><Down><Down><Enter>";

// The text area of the page frame: screen rows 4-22, columns 6-78.
std::string area_row(const Screen& s, int row) { return stripped(s.text(row + 3, 6, 73)); }

// Rows given to area_row count from 1 inside the frame, so row 2 is screen row 5. The multiple
// follows from the divisor: 12 * 18 / 6 = 36.
TEST(GgtUndKgv, TwelveAndEighteen) {
  const Screen s = run_program(kGgt + "12<Down>18<PgDn>");
  EXPECT_EQ(area_row(s, 2), "a = 12             b = 18");
  EXPECT_EQ(area_row(s, 5), "größter gemeinsamer Teiler         ggT = 6");
  EXPECT_EQ(area_row(s, 7), "kleinstes gemeinsames Vielfaches   kgV = 36");
  EXPECT_EQ(area_row(s, 10), "Teilermengen :");
  EXPECT_EQ(area_row(s, 12), "T(a) = { 1  2  3  4  6  12 }");
  EXPECT_EQ(area_row(s, 13), "");
  EXPECT_EQ(area_row(s, 14), "T(b) = { 1  2  3  6  9  18 }");
}

// The expected multiple is (10^15 - 11)(10^15 - 53) = 10^30 - 64 * 10^15 + 583. That is past both
// 64 bits and the exact integers of a double, so a rounded product would show up in the last
// digits.
TEST(GgtUndKgv, LargeNumbersStandWithAllTheirDigits) {
  // Two primes of 15 digits: the multiple has 30 digits, exactly.
  const Screen s = run_program(kGgt + "999999999999989<Down>999999999999947<PgDn>");
  EXPECT_EQ(area_row(s, 2), "a = 999999999999989  b = 999999999999947");
  EXPECT_EQ(area_row(s, 5), "größter gemeinsamer Teiler         ggT = 1");
  EXPECT_EQ(area_row(s, 7),
            "kleinstes gemeinsames Vielfaches   kgV = 999999999999936000000000000583");
  EXPECT_EQ(area_row(s, 12), "T(a) = { 1  999999999999989 }");
  EXPECT_EQ(area_row(s, 14), "T(b) = { 1  999999999999947 }");
}

TEST(GgtUndKgv, AZeroKeepsTheMaskOpen) {
  // Zero as second number, as first number, and a mask confirmed without typing. In each case the
  // mask's own texts must still stand where the results would have replaced them.
  for (const char* keys : {"0<Down>5<PgDn>", "5<Down>0<PgDn>", "<PgDn>"}) {
    const Screen s = run_program(kGgt + keys);
    EXPECT_EQ(area_row(s, 1), "Berechnet werden der ggT, das kgV und die Teilermengen von a und b")
        << keys;
    EXPECT_EQ(s.text(7, 6, 17), "Erste Zahl   a = ") << keys;
  }
}

TEST(GgtUndKgv, TheMaskShowsTheLastNumbersOnTheNextVisit) {
  // Esc leaves the result page for the menu, where the item is still selected, so a single Enter
  // opens the mask again within the same run.
  const Screen s = run_program(kGgt + "12<Down>18<PgDn><Esc><Enter>");
  EXPECT_EQ(stripped(s.text(7, 6, 33)), "Erste Zahl   a =               12");
  EXPECT_EQ(stripped(s.text(9, 6, 33)), "Zweite Zahl  b =               18");
}

TEST(GgtUndKgv, AManyDivisorSetScrollsInsideTheTextArea) {
  // 866421317361600 has 26880 divisors.
  const Screen s = run_program(kGgt + "866421317361600<Down>1<PgDn>");
  // The list ends with n itself, so this row shows that printing reached the end. The row above it
  // holds n/5, n/4, n/3 and n/2.
  EXPECT_EQ(area_row(s, 16), "866421317361600 }");
  EXPECT_EQ(area_row(s, 18), "T(b) = { 1 }");
  EXPECT_EQ(area_row(s, 15), "173284263472320  216605329340400  288807105787200  433210658680800");
  EXPECT_EQ(s.text(24, 6, 15), "Weiter mit PgDn");
}

TEST(GgtUndKgv, EscWhileTheDivisorsArePrintedReturnsToTheMenu) {
  // The key after <Ahead> is already waiting while the divisors are being printed, so it is the
  // printing that has to notice Esc, not the wait at the end of the page.
  const Screen s = run_program(kGgt + "866421317361600<Down>1<PgDn><Ahead><Esc>");
  EXPECT_EQ(s.attr(13, 11), 112);  // "ggT und kgV" still highlighted
  EXPECT_EQ(s.text(13, 11, 11), "ggT und kgV");
}

class Teilermenge : public testing_support::FreshMachine {
 protected:
  // Starts the machine anew on each call, so the set begins on the same row however often a test
  // calls this. A single row is read back, which means the set for n has to fit into 73 columns.
  std::string printed(double n) {
    start(platform::Adapter::ega, "");
    mat1::initialize();
    iolib::text("Teiler", 0);
    algebra::teilermenge(n);
    return stripped(testing_support::snapshot(video()).text(4, 6, 73));
  }
};

// 36 and 1 are squares, whose root pairs with itself and must not be printed twice; 97 is prime
// and 1024 a pure power of two.
TEST_F(Teilermenge, EveryDivisorOnceInAscendingOrder) {
  EXPECT_EQ(printed(1), "{ 1 }");
  EXPECT_EQ(printed(36), "{ 1  2  3  4  6  9  12  18  36 }");
  EXPECT_EQ(printed(97), "{ 1  97 }");
  EXPECT_EQ(printed(1024), "{ 1  2  4  8  16  32  64  128  256  512  1024 }");
}

// Collects i and n / i together up to the square root. As i grows n / i falls, so inserting at the
// front keeps large ascending. For 36, small becomes 1 2 3 4 6 and large 9 12 18 36; the root 6 is
// kept out of large.
std::vector<std::uint64_t> brute_force(std::uint64_t n) {
  std::vector<std::uint64_t> small, large;
  for (std::uint64_t i = 1; i * i <= n; ++i)
    if (n % i == 0) {
      small.push_back(i);
      if (i * i != n) large.insert(large.begin(), n / i);
    }
  small.insert(small.end(), large.begin(), large.end());
  return small;
}

TEST(DivisorSet, AgreesWithTrialDivision) {
  platform::reset_pc(platform::Adapter::ega);
  mat1::initialize();
  for (std::uint64_t n = 1; n <= 3000; ++n)
    ASSERT_EQ(algebra::detail::divisor_set(n), brute_force(n)) << n;
  // The fixed seed gives the same 40 numbers in every run, so a failure can be repeated.
  std::mt19937_64 rng(12);
  for (int i = 0; i < 40; ++i) {
    // Smooth numbers, which have many divisors, and plain random ones.
    std::uint64_t n = 1;
    if (i % 2 == 0) {
      // Each exponent is 0 to 3, so n stays at or below 30030^3, about 2.7 * 10^13, and
      // brute_force needs at most some 5.2 million steps.
      for (std::uint64_t p : {2, 3, 5, 7, 11, 13})
        n *= static_cast<std::uint64_t>(std::pow(p, rng() % 4));
    } else {
      // The 1 keeps n away from zero, for which brute_force would return an empty list.
      n = 1 + rng() % 10'000'000'000ULL;
    }
    EXPECT_EQ(algebra::detail::divisor_set(n), brute_force(n)) << n;
  }
}

// The count is the product of (exponent + 1) over the prime powers: 2^49 gives 50, the square of a
// prime 3, two different primes 2 * 2 = 4.
TEST(DivisorSet, FifteenDigitNumbersFactorIntoTheirDivisorCount) {
  platform::reset_pc(platform::Adapter::ega);
  mat1::initialize();
  const struct {
    std::uint64_t n;
    std::size_t count;
  } cases[] = {{866421317361600, 26880},
               {999999999999989, 2},
               {999966000289, 3} /* 999983^2 */,
               {31622743ULL * 31622777ULL, 4},
               {562949953421312, 50} /* 2^49 */};
  for (const auto& c : cases) {
    const auto d = algebra::detail::divisor_set(c.n);
    EXPECT_EQ(d.size(), c.count) << c.n;
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end())) << c.n;
    for (std::size_t i = 0; i < d.size(); ++i) {
      EXPECT_EQ(c.n % d[i], 0u) << c.n;
      // With an odd count the middle divisor is multiplied by itself, as 999983 is in the set 1,
      // 999983, 999983^2.
      EXPECT_EQ(d[i] * d[d.size() - 1 - i], c.n) << "divisors pair up from both ends";
    }
  }
}

// --- Periodische Dezimalbrüche ---------------------------------------------------------

class Dezimalbrueche : public testing_support::FreshMachine {
 protected:
  // One result page, cut into the line above the digits, the decimal itself, the sum of its two
  // fractions and the reduced fraction.
  struct Shown {
    std::string bar, digits, parts, result;
  };
  // Types each (x, period) into the mask and keeps what the result page shows.
  std::vector<Shown> run(const std::vector<std::pair<std::string, std::string>>& inputs) {
    std::string script;
    std::vector<std::size_t> result_waits;
    std::size_t keys = 0;
    for (const auto& [x, p] : inputs) {
      script += x + "<Down>" + p + "<PgDn>";
      // A named key counts as one key press, like a character. For 0.1 with period 6 this gives 3
      // + 1 + 1 + 1 = 6, so waits[6] is the screen on which the program waits for the Space, and
      // waits[7] the next mask.
      keys += x.size() + 1 + p.size() + 1;
      result_waits.push_back(keys);
      script += "<Space>";
      ++keys;
    }
    start(platform::Adapter::ega, script);
    algebra::initialize();
    // The paragraph keeps asking for another number, so running out of keys is the normal way out
    // of it. A runtime::Error is not caught here and fails the test.
    try {
      algebra::dezimalbrueche();
    } catch (const platform::InputEnded&) {
    }
    std::vector<Shown> out;
    for (std::size_t w : result_waits) {
      const auto& s = driver().waits.at(w);
      std::string bar = s.text(11, 6, 40);
      // Leading blanks stay because they carry the position of the bar; trailing ones go. On an
      // entirely blank row npos + 1 wraps to 0 and the whole string is erased.
      bar.erase(bar.find_last_not_of(' ') + 1);
      out.push_back({bar, stripped(s.text(12, 6, 23)), stripped(s.text(12, 29, 50)),
                     stripped(s.text(14, 29, 50))});
    }
    return out;
  }
};

TEST_F(Dezimalbrueche, TheBarStandsOverThePeriod) {
  const auto shown =
      run({{"0.1", "6"}, {"-0.1", "6"}, {"2", "3"}, {"1.25", "142857"}, {"0", "09"}});
  ASSERT_EQ(shown.size(), 5u);
  // Three blanks put the bar over the fourth character of 0.16, the 6. The parts add up as 9/90 +
  // 6/90 = 15/90 = 1/6.
  EXPECT_EQ(shown[0].bar, "   _");
  EXPECT_EQ(shown[0].digits, "0.16");
  EXPECT_EQ(shown[0].parts, "= 1 / 10  +  6 / 90");
  EXPECT_EQ(shown[0].result, "= 1 / 6");
  EXPECT_EQ(shown[1].digits, "-0.16");
  EXPECT_EQ(shown[1].parts, "= -1 / 10  -  6 / 90");
  EXPECT_EQ(shown[1].result, "= -1 / 6");
  EXPECT_EQ(shown[2].digits, "2.3");
  EXPECT_EQ(shown[2].parts, "= 2 / 1  +  3 / 9");
  EXPECT_EQ(shown[2].result, "= 7 / 3");
  EXPECT_EQ(shown[3].bar, "    ______");
  EXPECT_EQ(shown[3].digits, "1.25142857");
  EXPECT_EQ(shown[3].result, "= 219 / 175");  // 1.25 + 1/700
  EXPECT_EQ(shown[4].digits, "0.9") << "a period's leading zeros are lost";
  EXPECT_EQ(shown[4].result, "= 1 / 1");
  // Wait 7 follows the six keys of the first entry and its Space, so this is the mask offered for
  // the second number.
  EXPECT_EQ(stripped(driver().waits.at(7).text(7, 6, 40)),
            "Nichtperiodischer Teil :             0.1")
      << "the mask shows the last entries";
}

TEST_F(Dezimalbrueche, AFractionTooLongForItsDigitsEndsWithTheOverflow) {
  start(platform::Adapter::ega, "0.123456<Down>123456789012345<PgDn>");
  algebra::initialize();
  // Stays 0 if the keys run out without an error, which lets the comparison below fail instead of
  // passing unnoticed. Before reduction the exact denominator would be 10^6 * (10^15 - 1), about
  // 10^21.
  int error = 0;
  try {
    algebra::dezimalbrueche();
  } catch (const runtime::Error& e) {
    error = e.number();
  } catch (const platform::InputEnded&) {
  }
  EXPECT_EQ(error, runtime::kOverflow);
}

TEST_F(Dezimalbrueche, FractionsAgreeWithExactRationals) {
  std::mt19937 rng(84);
  std::vector<std::pair<std::string, std::string>> inputs;
  std::vector<mpq_class> expected;
  for (int i = 0; i < 40; ++i) {
    // x below 10 with up to 4 decimals, the last not 0; a period of up to 5 digits.
    const int k = static_cast<int>(rng() % 5);
    std::string x = std::to_string(rng() % 10);
    if (k > 0) {
      x += ".";
      // A final 0 would be ambiguous once x is taken as a number: 0.10 followed by period 6 reads
      // 0.1066..., but 0.1 followed by it reads 0.166...
      for (int j = 0; j < k; ++j)
        x += static_cast<char>('0' + (j + 1 == k ? 1 + rng() % 9 : rng() % 10));
    }
    const bool negative = rng() % 3 == 0 && x != "0";
    // Made from a number, the period has no leading zeros, which the mask would drop.
    const std::string p = std::to_string(1 + rng() % 99999);
    mpz_class ten_k = 1;
    for (int j = 0; j < k; ++j) ten_k *= 10;
    // A period of m digits that begins after k decimals is worth p / ((10^m - 1) * 10^k); for 0.1
    // and 6 that is 6 / (9 * 10).
    mpz_class nines = 1;
    for (std::size_t j = 0; j < p.size(); ++j) nines *= 10;
    nines -= 1;
    std::string digits = x;
    if (k > 0) digits.erase(digits.find('.'), 1);
    // Removing the point can leave a leading zero, as 0.1 becomes 01. The explicit base 10 stops
    // GMP from reading such a string as octal.
    mpq_class value(mpz_class(digits, 10), ten_k);
    value += mpq_class(mpz_class(p, 10), nines * ten_k);
    // The comparison is between printed texts, so the expected value has to be in lowest terms
    // too.
    value.canonicalize();
    // The sign covers the period as well: -0.1 with period 6 is -1/6, not -1/10 + 6/90.
    expected.push_back(negative ? mpq_class(-value) : value);
    inputs.push_back({negative ? "-" + x : x, p});
  }
  const auto shown = run(inputs);
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const mpq_class& e = expected[i];
    EXPECT_EQ(shown[i].result, "= " + e.get_num().get_str() + " / " + e.get_den().get_str())
        << inputs[i].first << " period " << inputs[i].second;
  }
}

}  // namespace
