// The four calculators driven from the menu: the stack keys, the operations of each kind,
// the error display in the x row, the help page and the stacks kept between visits.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <mpfr.h>

#include <random>
#include <string>

#include "algebra/algebra.hpp"
#include "platform/keys.hpp"
#include "support/error_of.hpp"
#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::kInverse;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::stripped;

// Keys that open a calculator from the menu: right once, then down six, seven, eight or nine
// entries, then Enter. The counts follow the order of the menu, so moving an entry there means
// changing them here.
const std::string kHuge = "<Right>" + std::string() + "<Down><Down><Down><Down><Down><Down><Enter>";
const std::string kBruch = "<Right><Down><Down><Down><Down><Down><Down><Down><Enter>";
const std::string kSys = "<Right><Down><Down><Down><Down><Down><Down><Down><Down><Enter>";
const std::string kCmplx = "<Right><Down><Down><Down><Down><Down><Down><Down><Down><Down><Enter>";

// The contents of a register row (6 t, 9 z, 12 y, 15 x) between its frame's sides.
std::string reg(const Screen& s, int row) { return stripped(s.text(row, 7, 68)); }
// The digits of a positional register (column 30 on) and its decimal value (column 8).
std::string digits(const Screen& s, int row) { return stripped(s.text(row, 30, 44)); }
// The 17 columns end at column 24, before the digits field that starts at 30.
std::string decimal(const Screen& s, int row) { return stripped(s.text(row, 8, 17)); }
// The fraction of a fraction register (column 39 on) and its decimal value.
std::string fraction(const Screen& s, int row) { return stripped(s.text(row, 39, 35)); }

TEST(Scrollen, TheStackKeys) {
  namespace key = platform::key;
  const struct {
    int key;
    // Enter copies x upwards and drops the old t, up brings t into x and shifts the others one
    // register on, and down is the inverse of up.
    const char* after;  // x y z t
  } cases[] = {
      {key::enter, "xxyz"}, {'X', "yxzt"}, {'x', "yxzt"}, {key::up, "txyz"}, {key::down, "yztx"},
  };
  for (const auto& c : cases) {
    std::string x = "x", y = "y", z = "z", t = "t";
    algebra::scrollen(x, y, z, t, c.key);
    EXPECT_EQ(x + y + z + t, c.after) << c.key;
  }
  std::string x = "x", y = "y", z = "z", t = "t";
  // A key that is no stack key must raise 10004 before any register has changed, hence the second
  // look at the strings.
  EXPECT_EQ(testing_support::error_of([&] { algebra::scrollen(x, y, z, t, '+'); }), 10004);
  EXPECT_EQ(x + y + z + t, "xyzt");
}

// The sum comes first, 12 + 5 = 17, and then 4 * 17 = 68. A number typed after Enter replaces the
// copy that Enter left in x.
TEST(Calculators, TheExampleOfTheHelpPageGives68InEveryKind) {
  const std::string example = "4<Enter>12<Enter>5+*";
  EXPECT_EQ(reg(run_program(kHuge + example), 15), "68");
  // This calculator opens in base 2, so base 10 is set before the decimal digits are typed.
  const Screen sys = run_program(kSys + "<C-B>10<Enter>" + example);
  EXPECT_EQ(digits(sys, 15), "68");
  EXPECT_EQ(decimal(sys, 15), "68");
  EXPECT_EQ(fraction(run_program(kBruch + example), 15), "68 / 1");
  EXPECT_EQ(stripped(run_program(kCmplx + example).text(15, 8, 20)), "│x│=68");
}

TEST(Calculators, UpThenDownRestoresTheStack) {
  const Screen s = run_program(kHuge + "1<Enter>2<Enter>3<Enter>4<Up><Down>");
  EXPECT_EQ(reg(s, 6), "1");
  EXPECT_EQ(reg(s, 9), "2");
  EXPECT_EQ(reg(s, 12), "3");
  EXPECT_EQ(reg(s, 15), "4");
  // The state between the two keys is checked as well; otherwise two keys that did nothing would
  // pass. The 1 goes from t to x and the other three move up a register.
  const Screen up = run_program(kHuge + "1<Enter>2<Enter>3<Enter>4<Up>");
  EXPECT_EQ(reg(up, 6), "2");
  EXPECT_EQ(reg(up, 9), "3");
  EXPECT_EQ(reg(up, 12), "4");
  EXPECT_EQ(reg(up, 15), "1");
  const Screen swap = run_program(kHuge + "1<Enter>2x");
  EXPECT_EQ(reg(swap, 12), "2");
  EXPECT_EQ(reg(swap, 15), "1");
}

// After 7 Enter 8 Enter the registers are x = 8, y = 8, z = 7. Had Esc taken the 9, x would show 9
// on the second visit.
TEST(Calculators, StacksAreKeptBetweenVisits) {
  const Screen s = run_program(kHuge + "7<Enter>8<Enter>9<Esc><Enter>");
  EXPECT_EQ(reg(s, 9), "7");
  EXPECT_EQ(reg(s, 12), "8");
  EXPECT_EQ(reg(s, 15), "8") << "ESC leaves at once: the 9 being typed is not taken";
  // The menu comes back on the entry just left, so one step down opens the fractions. With a
  // shared stack y would hold the 7 there.
  const Screen other = run_program(kHuge + "7<Enter><Esc><Down><Enter>");
  EXPECT_EQ(fraction(other, 12), "0 / 1") << "each calculator has its own stack";
}

TEST(Calculators, TheHelpPageComesAndGoes) {
  const Screen page = run_program(kHuge + "5<F2>");
  EXPECT_EQ(page.text(2, 6, 22), "RECHNIKA : UPN-Rechner");
  EXPECT_EQ(stripped(page.text(14, 6, 73)),
            "Beispiel:  4 │ENTER│ 12 │ENTER│ 5 │+│ │*│   entspricht  4∙(12 + 5) =");
  // Row 17 carries help text here and the drawing of the keys in the calculator, so the check
  // below on the same row proves that the panel is drawn again.
  EXPECT_EQ(stripped(page.text(17, 6, 73)),
            "Zwischenergebnisse werden werden in vier Stapelregistern gehalten, die");
  const Screen back = run_program(kHuge + "5<F2><Space>");
  EXPECT_EQ(back.text(2, 6, 24), "RECHNIKA : Große Zahlen ");
  EXPECT_EQ(reg(back, 15), "5");
  EXPECT_EQ(back.text(17, 6, 20), "╔═══╦═══╗  ╔═══════╗");
}

TEST(Calculators, EscLeavesFromAnErrorToo) {
  // 501! leaves the overflow on display. A single Esc must then reach the menu, where the
  // calculator's entry is still the highlighted one.
  const Screen s = run_program(kHuge + "501!<Esc>");
  EXPECT_EQ(s.text(17, 11, 19), "TR für große Zahlen");
  EXPECT_EQ(s.attr(17, 11), kInverse);
}

// --- positional systems ---------------------------------------------------------------

TEST(PositionalCalculator, Operations) {
  // clang-format off
  const struct {
    // The operations take y as the left operand and x as the right one: 3 Enter 5 - is 3 - 5,
    // shown as 0, and 7 Enter 2 / drops the remainder.
    const char* keys;
    const char* x;
  } cases[] = {
      {"3<Enter>5-", "0"},  // differences are never negative
      {"7<Enter>2/", "3"},
      {"7<Enter>2^", "49"},
      {"12<Enter>3*", "36"},
      {"FF<Enter>1+", "1"},  // F is no digit in base 10
  };
  // clang-format on
  for (const auto& c : cases) {
    const Screen s = run_program(kSys + "<C-B>10<Enter>" + c.keys);
    // In base 10 the digits and the decimal value must be the same text.
    EXPECT_EQ(digits(s, 15), c.x) << c.keys;
    EXPECT_EQ(decimal(s, 15), c.x) << c.keys;
  }
}

// The 68 is still being typed when the base changes, so it must be read in the old base: 68 = 64 +
// 4 gives 1000100, and the 5 in y becomes 101. In base 16, ff + 1 = 256 shows as 100, and asking
// for base 99 leaves it so.
TEST(PositionalCalculator, ANewBaseRewritesEveryRegister) {
  const Screen s = run_program(kSys + "<C-B>10<Enter>5<Enter>68<C-B>2<Enter>");
  EXPECT_EQ(digits(s, 15), "1000100");
  EXPECT_EQ(decimal(s, 15), "68");
  EXPECT_EQ(digits(s, 12), "101");
  const Screen hex = run_program(kSys + "<C-B>16<Enter>ff<Enter>1+<C-B>99<Enter>");
  EXPECT_EQ(digits(hex, 15), "100");
  EXPECT_EQ(hex.text(18, 53, 3), " 16") << "a base above 16 is taken as 16";
}

TEST(PositionalCalculator, TheBaseStandsBehindTheColonOfThePanel) {
  const Screen s = run_program(kSys);
  EXPECT_EQ(stripped(s.text(18, 30, 46)), "║ Aktuelle Basis ist :   2                   ║");
}

TEST(PositionalCalculator, AResultAbove10To15IsAnOverflowThatKeepsTheStack) {
  // The product is just under 10^16. Before the multiplication x = 10000, y = 999999999999 and z =
  // 1.
  const std::string keys = kSys + "<C-B>10<Enter>1<Enter>999999999999<Enter>10000*";
  const Screen shown = run_program(keys);
  EXPECT_EQ(stripped(shown.text(15, 30, 44)), "Overflow.");
  // The digits field covers columns 30 to 73, so the full stop of the message stands in its last
  // cell.
  EXPECT_EQ(shown.text(15, 73, 1), ".") << "right-aligned in the digits' field";
  EXPECT_EQ(shown.attr(15, 70), kInverse);
  // The key that dismisses the message leaves 0 in x. y and z are where they were, which shows
  // that the failed operation did not take its operands off the stack.
  const Screen after = run_program(keys + "<Space>");
  EXPECT_EQ(digits(after, 15), "0");
  EXPECT_EQ(digits(after, 12), "999999999999");
  EXPECT_EQ(digits(after, 9), "1");
}

// --- huge numbers -----------------------------------------------------------------------

TEST(HugeCalculator, FactorialsAndTheirLimit) {
  EXPECT_EQ(reg(run_program(kHuge + "10!"), 15), "3 628 800");
  // The f key gives the factorial too. The last digit shown is rounded: 100! goes on with ...670
  // 049 07, which becomes ...670 049 1.
  EXPECT_EQ(reg(run_program(kHuge + "100f"), 15),
            "9.332 621 544 394 415 268 169 923 885 626 670 049 1 ∙10^157");
  const Screen too_big = run_program(kHuge + "501!");
  EXPECT_EQ(reg(too_big, 15), "Overflow.");
  EXPECT_EQ(too_big.attr(15, 73), kInverse);
  EXPECT_EQ(reg(run_program(kHuge + "501!<Space>"), 15), "0");
}

// sqrt(2) to `places` decimals, rounded, by MPFR.
std::string root_two(int places) {
  mpfr_t r;
  // 400 bits are about 120 decimal digits, far more than the 46 places asked for, so the rounding
  // in the print decides the last digit.
  mpfr_init2(r, 400);
  mpfr_sqrt_ui(r, 2, MPFR_RNDN);
  // Room for "1.", the places and the closing zero, that is for up to 197 places; a longer result
  // would be cut off.
  char buf[200];
  mpfr_snprintf(buf, sizeof buf, "%.*Rf", places, r);
  mpfr_clear(r);
  return buf;
}

// Groups the decimals in threes counted from the point, so 1.41421 becomes "1.414 21". Pre: number
// contains a point.
std::string grouped_decimals(const std::string& number) {
  const auto point = number.find('.');
  std::string out = number.substr(0, point + 1);
  const std::string f = number.substr(point + 1);
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (i > 0 && i % 3 == 0) out += ' ';
    out += f[i];
  }
  return out;
}

TEST(HugeCalculator, AHalfAsExponentTakesTheGeneralPower) {
  // 0.5 is not whole: the power goes through exp and log with 60 decimals, of which the
  // display shows 46.
  EXPECT_EQ(reg(run_program(kHuge + "2<Enter>.5^"), 15), grouped_decimals(root_two(46)));
  // The root key must agree with the power to the last digit shown. The whole exponent in the next
  // check has to give 1 024 exactly, with no decimals left over from a logarithm.
  EXPECT_EQ(reg(run_program(kHuge + "2w"), 15), grouped_decimals(root_two(46)));
  EXPECT_EQ(reg(run_program(kHuge + "2<Enter>10^"), 15), "1 024");
}

TEST(HugeCalculator, LongWholeNumbersAgreeWithGmp) {
  // A fixed seed gives the same operands on every run, so a failure can be repeated.
  std::mt19937_64 rng(31);
  const auto random_digits = [&](int n) {
    // The first digit is 1 to 9: a leading zero would shorten the number below the n digits asked
    // for.
    std::string s(1, static_cast<char>('1' + rng() % 9));
    while (static_cast<int>(s.size()) < n) s += static_cast<char>('0' + rng() % 10);
    return s;
  };
  for (int i = 0; i < 12; ++i) {
    // One operand small enough for the routines with a small factor now and then.
    const std::string y = random_digits(1 + static_cast<int>(rng() % 24));
    const std::string x = i % 3 == 0 ? random_digits(1 + static_cast<int>(rng() % 6))
                                     : random_digits(1 + static_cast<int>(rng() % 24));
    // Twelve rounds give each operation four times. With at most 24 digits per operand a product
    // has at most 48, or 63 characters with its blanks, which fits the 68 columns that reg reads.
    const char op = "+-*"[i % 3];
    const mpz_class a(y, 10), b(x, 10);
    // GMP's operators return expression types that differ from each other, so each branch is
    // converted to mpz_class to give the conditional one common type.
    const mpz_class expected = op == '+'   ? mpz_class(a + b)
                               : op == '-' ? mpz_class(a - b)
                                           : mpz_class(a * b);
    std::string text = expected.get_str();
    std::string want;
    // The sign is taken off first so that it does not count as a digit. Groups are formed from the
    // right: with 7 digits a blank goes before positions 1 and 4, as in 3 628 800.
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (k > 0 && (text.size() - k) % 3 == 0) want += ' ';
      want += text[k];
    }
    EXPECT_EQ(reg(run_program(kHuge + y + "<Enter>" + x + op), 15), (negative ? "-" : "") + want)
        << y << op << x;
  }
}

// --- complex numbers ----------------------------------------------------------------------

TEST(ComplexCalculator, TheSquareRootOfI) {
  // Space moves to the imaginary part, so the 1 makes x = i. Its root is (1 + i)/√2, with both
  // parts 0.707107 and modulus 1; the second run squares i to get -1.
  const Screen s = run_program(kCmplx + "<Space>1w");
  EXPECT_EQ(stripped(s.text(15, 8, 66)),
            "│x│=1                Real(x)=0.707107        Im(x)=0.707107");
  const Screen squared = run_program(kCmplx + "<Space>1<Enter>*");
  EXPECT_EQ(stripped(squared.text(15, 8, 66)),
            "│x│=1                Real(x)=-1              Im(x)=0");
}

TEST(ComplexCalculator, BlankSwitchesBetweenTheParts) {
  // Column 59 lies in the field of the imaginary part and column 37 in that of the real part; the
  // inverse attribute marks the one being edited.
  EXPECT_EQ(run_program(kCmplx + "<Space>").attr(15, 59), kInverse);
  EXPECT_EQ(run_program(kCmplx + "<Space>").attr(15, 37), 14);
  EXPECT_EQ(run_program(kCmplx + "<Space><Space>").attr(15, 37), kInverse);
  // Tab switches the parts as Space does: 3 + 4i has the modulus 5.
  const Screen s = run_program(kCmplx + "3<Tab>4<Enter>");
  EXPECT_EQ(stripped(s.text(12, 8, 66)), "│y│=5                Real(y)=3               Im(y)=4");
}

TEST(ComplexCalculator, ErrorsShowInTheXRow) {
  const Screen s = run_program(kCmplx + "1<Enter>0/");
  EXPECT_EQ(reg(s, 15), "Division by 0");
  EXPECT_EQ(s.attr(15, 73), kInverse);
  // After the message x is 0 and the dividend 1 is still in y, as with the overflow of the
  // positional calculator.
  const Screen after = run_program(kCmplx + "1<Enter>0/<Space>");
  EXPECT_EQ(stripped(after.text(15, 8, 66)),
            "│x│=0                Real(x)=0               Im(x)=0");
  EXPECT_EQ(stripped(after.text(12, 8, 66)),
            "│y│=1                Real(y)=1               Im(y)=0");
  // x is 0 in a calculator just opened, so l fails without any entry.
  EXPECT_EQ(reg(run_program(kCmplx + "l"), 15), "Cang of 0");
}

// --- fractions ---------------------------------------------------------------------------

TEST(FractionCalculator, SumsAndReducedEntries) {
  // Tab goes from the numerator to the denominator: 1/2 + 1/3 = 5/6.
  const Screen s = run_program(kBruch + "1<Tab>2<Enter>1<Tab>3+");
  EXPECT_EQ(fraction(s, 15), "5 / 6");
  EXPECT_EQ(stripped(s.text(15, 8, 30)), "0.83333333333333");
  const Screen reduced = run_program(kBruch + "2<Tab>4<Enter>");
  // Enter reduces the entry before copying it, so both registers show 1/2.
  EXPECT_EQ(fraction(reduced, 12), "1 / 2");
  EXPECT_EQ(fraction(reduced, 15), "1 / 2");
}

TEST(FractionCalculator, TheNumeratorsSignChangesWithV) {
  // 3/4 ENTER, then 5 Tab 7 Tab V +: 3/4 + (-5/7).
  const Screen s = run_program(kBruch + "3<Tab>4<Enter>5<Tab>7<Tab>V+");
  // The second Tab returns to the numerator, so V acts on the 5: 21/28 - 20/28 = 1/28.
  EXPECT_EQ(fraction(s, 15), "1 / 28");
  const Screen shown = run_program(kBruch + "3<Tab>4<Enter>5<Tab>7<Tab>V");
  EXPECT_EQ(fraction(shown, 15), "-5 / 7") << "the numerator field shows its sign while edited";
  // The decimal value is there once Tab leaves the denominator, without Enter.
  const Screen value = run_program(kBruch + "3<Tab>4<Tab>");
  EXPECT_EQ(stripped(value.text(15, 8, 30)), "0.75");
}

TEST(FractionCalculator, AnOverflowIsCentredInTheXRow) {
  const Screen s = run_program(kBruch + "999999999999999<Enter>*");
  EXPECT_EQ(stripped(s.text(15, 39, 35)), "Overflow.");
  // The nine characters of the message in a field of 35 leave 13 blanks on either side, so it
  // covers columns 52 to 60, and the attribute is read at its last character.
  EXPECT_EQ(s.text(15, 39, 13), "             ");
  EXPECT_EQ(s.attr(15, 60), kInverse);
  EXPECT_EQ(fraction(run_program(kBruch + "999999999999999<Enter>*<Space>"), 15), "0 / 1");
}

TEST(FractionCalculator, ResultsAgreeWithExactRationals) {
  std::mt19937 rng(8);
  for (int i = 0; i < 16; ++i) {
    // Denominators run from 1 to 999 and are never zero; numerators run from -1000 to 999, so p2
    // can be 0 and a division by it is skipped.
    const long p1 = static_cast<long>(rng() % 2000) - 1000, q1 = 1 + static_cast<long>(rng() % 999);
    const long p2 = static_cast<long>(rng() % 2000) - 1000, q2 = 1 + static_cast<long>(rng() % 999);
    const char op = "+-*/"[i % 4];
    if (op == '/' && p2 == 0) continue;
    mpq_class a(p1, q1), b(p2, q2);
    // GMP's rational arithmetic expects reduced operands, and the constructor does not reduce. The
    // result is then reduced with a positive denominator, the form the display uses, including "0
    // / 1" for zero.
    a.canonicalize();
    b.canonicalize();
    const mpq_class r = op == '+'   ? mpq_class(a + b)
                        : op == '-' ? mpq_class(a - b)
                        : op == '*' ? mpq_class(a * b)
                                    : mpq_class(a / b);
    // The sign is typed as V after the digits, while the numerator is still being edited: -3/4 is
    // entered as 3V, Tab, 4.
    const auto entry = [](long p, long q) {
      return std::to_string(std::labs(p)) + (p < 0 ? "V" : "") + "<Tab>" + std::to_string(q);
    };
    const Screen s = run_program(kBruch + entry(p1, q1) + "<Enter>" + entry(p2, q2) + op);
    EXPECT_EQ(fraction(s, 15), r.get_num().get_str() + " / " + r.get_den().get_str())
        << p1 << "/" << q1 << " " << op << " " << p2 << "/" << q2;
  }
}

}  // namespace
