// Long numbers: their display in digit groups (checked against exact rationals), their
// entry into a field, the factorial (against GMP), and the complex tangent and arc
// tangent (against std::complex in long double).

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <complex>
#include <random>
#include <string>
#include <vector>

#include "complib/complib.hpp"
#include "hugelib/hugelib.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"
#include "support/screen_snapshots.hpp"

namespace {

using testing_support::error_of;
namespace key = platform::key;

// Groups are counted from the point outwards in both directions, so 1234567.891234 is cut into 1
// 234 567 and 891 234. Leading zeros go, a missing zero before the point is supplied, and an empty
// text counts as 0. Trailing zeros of the decimals go too, but the point stays: 3.000 becomes
// "3.".
TEST(LongS, GroupsTheDigitsFromThePoint) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"1234567.891234", "1 234 567.891 234"},
      {"-0.12345", "-0.123 45"},
      {"0", "0"},
      {"", "0"},
      {"007", "7"},
      {".5", "0.5"},
      {"-.25", "-0.25"},
      {"12.500", "12.5"},
      {"3.000", "3."},
      {"3.", "3."},
      {"1234", "1 234"},
      {"123456", "123 456"},
      {"0.000001", "0.000 001"},
      // 48 characters stand as they are.
      {"123456789012345678901234567890123456789012345678",
       "123 456 789 012 345 678 901 234 567 890 123 456 789 012 345 678"},
      // 49 digits: one digit, 37 decimals, the power of ten.
      {"1234567890123456789012345678901234567890123456789",
       "1.234 567 890 123 456 789 012 345 678 901 234 567 9 ∙10^48"},
      // A point in place 48: the same form, the point's place giving the power.
      {"12345678901234567890123456789012345678901234567.89",
       "1.234 567 890 123 456 789 012 345 678 901 234 567 9 ∙10^46"},
      // A point further left: the first 48 characters, rounded at the 49th.
      {"0.1234567890123456789012345678901234567890123456789",
       "0.123 456 789 012 345 678 901 234 567 890 123 456 789 012 345 7"},
      {"9.99999999999999999999999999999999999999999999999999", "10."},
      {"-99999999999999999999999999999999999999999999999999", "-1. ∙10^50"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::cp437::to_utf8(mat1::long_s(c.text)), c.shown) << c.text;
}

// 100! has 158 digits, far beyond 48, so one digit, 37 decimals and 10^157 are left. The decimals
// go on with 0490 and then 7, so the last one shown is rounded up to 1.
TEST(LongS, AFactorialOfAHundredShowsItsPowerOfTen) {
  hugelib::initialize();
  EXPECT_EQ(
      platform::cp437::to_utf8(mat1::long_s(hugelib::out_s(mat1::fak_s(hugelib::in_s("100"))))),
      "9.332 621 544 394 415 268 169 923 885 626 670 049 1 ∙10^157");
}

// The value a shown text stands for, read without its blanks.
mpq_class shown_value(const std::string& shown, int& exponent) {
  std::string s;
  for (char c : shown)
    if (c != ' ') s += c;
  // The power is handed back on its own and not multiplied into the result; 0 tells the caller
  // that the text shows none.
  exponent = 0;
  if (const auto dot = s.find('\xF9'); dot != std::string::npos) {
    exponent = std::stoi(s.substr(dot + 4));  // behind "\xF9" "10^"
    s.resize(dot);
  }
  const bool negative = s.front() == '-';
  if (negative) s.erase(0, 1);
  const auto point = s.find('.');
  std::string digits = s;
  int places = 0;
  if (point != std::string::npos) {
    digits.erase(point, 1);
    places = static_cast<int>(s.size() - point - 1);
  }
  mpz_class ten_to = 1;
  for (int i = 0; i < places; ++i) ten_to *= 10;
  // The check comes before the conversion because mpz_class throws on text that is not a number. A
  // lone point leaves no digits and is caught here too.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    ADD_FAILURE() << "not a shown number: " << shown;
    return 0;
  }
  mpq_class v(mpz_class(digits, 10), ten_to);
  v.canonicalize();
  return negative ? mpq_class(-v) : v;
}

mpq_class power_of_ten(int e) {
  mpz_class p = 1;
  for (int i = 0; i < std::abs(e); ++i) p *= 10;
  mpq_class q = e >= 0 ? mpq_class(p) : mpq_class(1, p);
  q.canonicalize();
  return q;
}

// Reads the shown text back as an exact fraction, which must lie within half a unit of the last
// place kept. The number of places kept is worked out here from the typed text and the shown
// power.
TEST(LongS, TheShownDigitsAreTheTextRoundedToThePlacesKept) {
  std::mt19937 rng(7);
  for (int i = 0; i < 600; ++i) {
    const int length = std::uniform_int_distribution<int>(1, 130)(rng);
    std::string digits;
    for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + rng() % 10);
    std::string text = digits;
    const auto point = rng() % 3 == 0 ? std::string::npos : rng() % (digits.size() + 1);
    if (point != std::string::npos) text.insert(point, ".");
    const bool negative = rng() % 2 == 0;
    if (negative) text.insert(0, "-");

    const std::string shown = mat1::long_s(text);
    // Groups of three around the point, a shorter group only at the outer ends.
    const std::string number = shown.substr(0, shown.find(" \xF9"));
    int exponent = 0;
    const mpq_class got = shown_value(shown, exponent);

    std::string plain = text.substr(negative ? 1 : 0);
    if (plain.front() == '.') plain.insert(0, "0");
    std::string exact = plain;
    if (exact.find('.') == std::string::npos) exact += ".";
    // This sets exponent back to 0, since the exact text has no power; that is why the shown power
    // is read a second time further down.
    mpq_class expected = shown_value((negative ? "-" : "") + exact, exponent = 0);
    // The unit of the last place kept: everything kept up to 48 characters, a mantissa
    // of 37 decimals beside a power of ten.
    int kept_places = 0;
    // A text of zeros only has no other character to find, so the limit keeps its last one: 000
    // becomes 0.
    const std::size_t lead_zeros = std::min(plain.find_first_not_of('0'), plain.size() - 1);
    // If the first character behind the zeros is the point, one zero is kept before it: 00.25
    // becomes 0.25, while 007.5 becomes 7.5. The step back cannot leave the text, because a
    // leading point was given its zero above.
    std::string stripped = plain.substr(plain[lead_zeros] == '.' ? lead_zeros - 1 : lead_zeros);
    const auto p = stripped.find('.');
    int shown_exponent = 0;
    shown_value(shown, shown_exponent);
    if (shown_exponent != 0) {
      // With 10^48 the last of the 37 decimals is worth 10^11, so the places come out as -11.
      kept_places = 37 - shown_exponent;
    } else if (stripped.size() > 48) {
      // The 48 characters include the point and the p digits before it: with "0." in front, 46
      // decimals remain.
      kept_places = 48 - static_cast<int>(p) - 1;
    } else {
      kept_places = p == std::string::npos ? 0 : static_cast<int>(stripped.size() - p - 1);
    }
    const mpq_class value = got * power_of_ten(shown_exponent);
    const mpq_class half_unit = power_of_ten(-kept_places) / 2;
    // A tie may be rounded either way and still pass, as its error is exactly half a unit.
    EXPECT_LE(abs(value - expected), half_unit) << text << " shown as " << shown;
    // Groups of three from the point, a shorter group only at the outer ends.
    const std::string body = number.substr(number.front() == '-' ? 1 : 0);
    const auto dot = body.find('.');
    // Lengths of the pieces between blanks: "1 234 567" gives 1, 3, 3. An empty part gives a
    // single 0, which the range checks below would refuse.
    const auto groups = [](const std::string& part) {
      std::vector<std::size_t> sizes;
      std::size_t from = 0;
      for (std::size_t blank; (blank = part.find(' ', from)) != std::string::npos; from = blank + 1)
        sizes.push_back(blank - from);
      sizes.push_back(part.size() - from);
      return sizes;
    };
    const auto whole = groups(body.substr(0, dot));
    for (std::size_t g = 0; g < whole.size(); ++g)
      EXPECT_TRUE(g == 0 ? whole[g] >= 1 && whole[g] <= 3 : whole[g] == 3) << shown;
    if (dot != std::string::npos && dot + 1 < body.size()) {
      const auto fraction = groups(body.substr(dot + 1));
      for (std::size_t g = 0; g < fraction.size(); ++g)
        EXPECT_TRUE(g + 1 == fraction.size() ? fraction[g] >= 1 && fraction[g] <= 3
                                             : fraction[g] == 3)
            << shown;
    }
  }
}

TEST(FakS, FactorialsAreExact) {
  hugelib::initialize();
  EXPECT_EQ(hugelib::out_s(mat1::fak_s(hugelib::in_s("10"))), "3628800");
  EXPECT_EQ(hugelib::out_s(mat1::fak_s(hugelib::in_s("0"))), "1");
  EXPECT_EQ(hugelib::out_s(mat1::fak_s(hugelib::in_s("1"))), "1");
  EXPECT_EQ(hugelib::out_s(mat1::fak_s(hugelib::in_s("4.000"))), "24");
  std::mt19937 rng(3);
  // 500 is the largest argument accepted; the next test has 501 refused. GMP gives the reference,
  // as the larger results are far beyond a double's digits.
  for (unsigned n : {2u, 25u, 99u, 100u, 257u, 499u, 500u, static_cast<unsigned>(rng() % 500),
                     static_cast<unsigned>(rng() % 500)}) {
    mpz_class f;
    mpz_fac_ui(f.get_mpz_t(), n);
    EXPECT_EQ(hugelib::out_s(mat1::fak_s(hugelib::in_s(std::to_string(n)))), f.get_str()) << n;
  }
}

TEST(FakS, RefusesWhatHasNoFactorial) {
  hugelib::initialize();
  EXPECT_EQ(error_of([] { mat1::fak_s(hugelib::in_s("501")); }), runtime::kOverflow);
  EXPECT_EQ(error_of([] { mat1::fak_s(hugelib::in_s("1e3")); }), 100) << "not a huge-number text";
  EXPECT_EQ(error_of([] { mat1::fak_s(hugelib::in_s("-1")); }), hugelib::kNotPositiveInteger);
  EXPECT_EQ(error_of([] { mat1::fak_s(hugelib::in_s("2.5")); }), hugelib::kNotPositiveInteger);
}

TEST(ComplexTangent, AgreesWithWideComplexArithmetic) {
  complib::initialize();
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> part(-3, 3);
  for (int i = 0; i < 300; ++i) {
    const double a = part(rng), b = part(rng);
    const std::complex<long double> z(a, b);
    const std::string zs = complib::comp_s(a, b);
    const std::string t = mat1::ctan_s(zs), u = mat1::catn_s(zs);
    // The error is divided by the size of the true value, so large tangents near a pole and small
    // ones near 0 are held to the same relative precision.
    EXPECT_LE(
        static_cast<double>(
            std::abs(std::complex<long double>(complib::real(t), complib::imag(t)) - std::tan(z)) /
            std::abs(std::tan(z))),
        1e-12)
        << a << " " << b;
    EXPECT_LE(
        static_cast<double>(
            std::abs(std::complex<long double>(complib::real(u), complib::imag(u)) - std::atan(z)) /
            std::abs(std::atan(z))),
        1e-12)
        << a << " " << b;
  }
  // The arc tangent is singular at i and -i, and the two points are reported by different errors.
  EXPECT_EQ(error_of([] { mat1::catn_s(complib::comp_s(0, -1)); }), complib::kDivisionByZero);
  EXPECT_EQ(error_of([] { mat1::catn_s(complib::comp_s(0, 1)); }), complib::kCangOfZero);
}

class Getlong : public testing_support::FreshMachine {
 protected:
  // Types the script into the field at row 10, column 5 starting from `text`.
  int type(const char* script, std::string& text) {
    start(platform::Adapter::ega, script);
    iolib::text("Eingabe", 0);
    return mat1::getlong(10, 5, "x = >###############", text);
  }
  // The image puts five characters before its 15 places, which therefore fill columns 10 to 24.
  // These are the last 11 of them, just wide enough for "1 234 567.5" set to the right.
  std::string field() { return testing_support::snapshot(video()).text(10, 14, 11); }
};

TEST_F(Getlong, EditsTheTextAndReturnsTheKeyThatEndedIt) {
  // A key that neither edits nor is ignored ends the entry and is returned, be it a letter, a sign
  // or a function key. The text comes back tidied: 12.00 as 12, 1230. as 1230, a second point
  // dropped, and 0 where no digit is left.
  const struct {
    const char* start;
    const char* script;
    const char* text;
    int key;
  } cases[] = {
      {"12", "345<Enter>", "345", key::enter},
      {"12", "<BS>3+", "3", '+'},  // the first digit replaces the text
      {"12", "<BS><BS>.3+", ".3", '+'},
      {"12", "<Del>-", "0", '-'},
      {"5", "1.2.5!", "1.25", '!'},
      {"5", ".5s", ".5", 's'},
      {"5", "12.00<Up>", "12", key::up},
      {"5", "1230.<Down>", "1230", key::down},
      {"5", "1234567890123456789w", "123456789012345", 'w'},  // cut to the field's 15 places
      {"7", "<BS><BS><F2>", "0", key::f2},
      {"7", "q<Right>9<C-Y>", "9", key::ctrl_y},  // other keys are ignored
      {"-4", "<BS><Enter>", "0", key::enter},
  };
  for (const auto& c : cases) {
    std::string text = c.start;
    EXPECT_EQ(type(c.script, text), c.key) << c.script;
    EXPECT_EQ(text, c.text) << c.script;
    // Keys left in the script would mean that the entry ended too early.
    EXPECT_TRUE(driver().used_up()) << c.script;
  }
}

TEST_F(Getlong, ShowsTheGroupedDigitsWhileTyping) {
  std::string text = "0";
  type("1234567.5<Enter>", text);
  const auto& waits = driver().waits;
  // One screen is kept at each wait for a key. The tenth, index 9, comes after the nine characters
  // are typed and before Enter; the check guards that index.
  ASSERT_GE(waits.size(), 10u);
  EXPECT_EQ(waits[9].text(10, 14, 11), "1 234 567.5");
  EXPECT_EQ(waits[9].at(10, 24).attr, 112);  // class "i" while typed
  EXPECT_EQ(field(), "1 234 567.5");
  EXPECT_EQ(video().text().at(10, 24).attr, 14);  // class "n" when it ends
}

}  // namespace
