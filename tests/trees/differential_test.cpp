// Random well-formed terms, evaluated by the module and by a direct recursive evaluation
// of the same text.

#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "runtime/number_text.hpp"
#include "trees/rounding.hpp"
#include "trees/state.hpp"
#include "trees_fixture.hpp"

namespace trees_test {
namespace {

// A term of the grammar, with blanks and capitals here and there.
class TermMaker {
 public:
  explicit TermMaker(unsigned seed) : rng_(seed) {}

  std::string term(int depth) {
    if (depth == 0 || pick(10) < 3) return leaf();
    switch (pick(9)) {
      case 0: return sign() + term(depth - 1);
      case 1: return "(" + term(depth - 1) + ")";
      case 2:
      case 3: return function() + blank() + "(" + term(depth - 1) + ")";
      default: return term(depth - 1) + blank() + binary() + blank() + term(depth - 1);
    }
  }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::string cased(std::string s) {
    if (pick(5) == 0) {
      for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
  }
  std::string blank() { return pick(4) == 0 ? " " : ""; }
  std::string sign() { return pick(3) == 0 ? "+" : "-"; }
  std::string binary() {
    static constexpr const char* kOps[] = {"+", "-", "*", "/", "^"};
    return kOps[pick(5)];
  }
  std::string function() {
    static constexpr const char* kNames[] = {"abs", "sqr", "exp", "sin", "cos",  "tan",
                                             "cot", "sec", "csc", "atn", "asin", "log"};
    return cased(kNames[pick(12)]);
  }
  std::string leaf() {
    static constexpr const char* kLeaves[] = {"x",   "y",     "z",    "x",  "2", "3", "0.5",
                                              ".25", "1.5e1", "1e-3", "pi", "7", "2", "0"};
    return cased(kLeaves[pick(14)]);
  }

  std::mt19937 rng_;
};

// Recursive descent over the text, computing as it goes:
//   sum      -> product {("+" | "-") product}
//   product  -> factor {("*" | "/") factor}
//   factor   -> ("+" | "-") factor | power
//   power    -> atom {"^" exponent}
//   exponent -> ("+" | "-") factor | atom
//   atom     -> number | "pi" | "x" | "y" | "z" | name "(" sum ")" | "(" sum ")"
// A sign binds less tightly than "^" and more tightly than the other operators; a signed
// exponent takes the whole power chain after it (2^-x^2 = 2^(-(x^2))).
class Reference {
 public:
  Reference(std::string_view text, double x, double y, double z) : x_(x), y_(y), z_(z) {
    for (const char c : text) {
      if (c != ' ') t_.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }

  // The value, or nothing where some step is undefined.
  std::optional<double> evaluate() {
    const double v = sum();
    EXPECT_EQ(i_, t_.size()) << "reference parser stopped early in " << t_;
    if (failed_) return std::nullopt;
    return v;
  }

 private:
  char peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
  double checked(double v) {
    if (!std::isfinite(v)) failed_ = true;
    return v;
  }

  double sum() {
    double v = product();
    while (peek() == '+' || peek() == '-') {
      const char op = t_[i_++];
      const double b = product();
      v = checked(op == '+' ? v + b : v - b);
    }
    return v;
  }
  double product() {
    double v = factor();
    while (peek() == '*' || peek() == '/') {
      const char op = t_[i_++];
      const double b = factor();
      v = checked(op == '*' ? v * b : v / b);
    }
    return v;
  }
  double factor() {
    if (peek() == '+' || peek() == '-') {
      const char op = t_[i_++];
      const double a = factor();
      return op == '+' ? a : -a;
    }
    return power();
  }
  double power() {
    double v = atom();
    while (peek() == '^') {
      ++i_;
      double b = 0;
      if (peek() == '+' || peek() == '-') {
        b = factor();
      } else {
        b = atom();
      }
      v = checked(std::pow(v, b));
    }
    return v;
  }
  double atom() {
    const char c = peek();
    if (c == '(') {
      ++i_;
      const double v = sum();
      ++i_;  // ")"
      return v;
    }
    if (c == 'x' || c == 'y' || c == 'z') {
      ++i_;
      return c == 'x' ? x_ : c == 'y' ? y_ : z_;
    }
    if (t_.compare(i_, 2, "pi") == 0) {
      i_ += 2;
      return 3.1415926535898;
    }
    if (std::isalpha(static_cast<unsigned char>(c))) {
      const std::size_t open = t_.find('(', i_);
      const std::string name = t_.substr(i_, open - i_);
      i_ = open;
      return function(name, atom());
    }
    std::size_t used = 0;
    const double v = std::stod(t_.substr(i_), &used);
    i_ += used;
    return v;
  }
  double bounded(double v) {
    if (!(std::fabs(v) <= 1e10)) failed_ = true;
    return v;
  }
  double function(const std::string& name, double a) {
    if (name == "abs") return std::fabs(a);
    if (name == "sqr") return checked(std::sqrt(a));
    if (name == "exp") return checked(std::exp(a));
    if (name == "sin") return std::sin(a);
    if (name == "cos") return std::cos(a);
    if (name == "tan") return bounded(std::tan(a));
    if (name == "cot") return bounded(1 / std::tan(a));
    if (name == "sec") return bounded(1 / std::cos(a));
    if (name == "csc") return bounded(1 / std::sin(a));
    if (name == "atn") return std::atan(a);
    if (name == "asin") return checked(std::asin(a));
    if (name == "log") return bounded(std::log(a));
    ADD_FAILURE() << "unknown function " << name;
    return 0;
  }

  std::string t_;
  std::size_t i_ = 0;
  double x_, y_, z_;
  bool failed_ = false;
};

constexpr double kPoints[][3] = {
    {0.7, -1.3, 2.1}, {-2.5, 0.4, -0.9}, {3, 2, 1}, {0, 1, -1}, {1.25, -0.5, 0.125},
};

TEST_F(TreesTest, RandomTermsAgreeWithADirectEvaluation) {
  TermMaker maker(2024);
  int both_defined = 0, compared = 0;
  for (int n = 0; n < 3000; ++n) {
    const std::string term = maker.term(5);
    ASSERT_EQ(compile(term).ok, 1) << term;
    for (const auto& p : kPoints) {
      ++compared;
      const Evaluated ours = eval(p[0], p[1], p[2]);
      const std::optional<double> ref = Reference(term, p[0], p[1], p[2]).evaluate();
      if (ours.ok != 1 || !ref) continue;
      ++both_defined;
      // Both compute in doubles, with different library routines here and there (pow
      // against the exact square, asin against the arc tangent form): a few units in
      // the last place, which an ill-conditioned term may magnify.
      const double want = trees::detail::round10(*ref);
      const double tolerance = 1.5e-10 + 1e-9 * std::fabs(want);
      EXPECT_NEAR(ours.r, want, tolerance)
          << term << " at " << p[0] << ", " << p[1] << ", " << p[2];
    }
  }
  // Most random terms must be defined at most points, or the test proves little.
  EXPECT_GT(both_defined, compared / 2);
}

// Folding constants and fusing steps must not change a single result: the program built
// with them and the plain program agree exactly, failures included.
TEST_F(TreesTest, FoldedProgramEqualsThePlainProgram) {
  TermMaker maker(99);
  for (int n = 0; n < 3000; ++n) {
    const std::string term = maker.term(6);
    Evaluated plain[std::size(kPoints)], folded[std::size(kPoints)];
    trees::detail::state().fold = false;
    ASSERT_EQ(compile(term).ok, 1) << term;
    for (std::size_t k = 0; k < std::size(kPoints); ++k)
      plain[k] = eval(kPoints[k][0], kPoints[k][1], kPoints[k][2]);
    trees::detail::state().fold = true;
    ASSERT_EQ(compile(term).ok, 1) << term;
    for (std::size_t k = 0; k < std::size(kPoints); ++k) {
      folded[k] = eval(kPoints[k][0], kPoints[k][1], kPoints[k][2]);
      EXPECT_EQ(folded[k].ok, plain[k].ok) << term;
      if (std::isnan(plain[k].r)) continue;
      EXPECT_EQ(folded[k].r, plain[k].r) << term;
    }
  }
}

// Arguments for the short terms below: any bit pattern (NaN, infinities and subnormals
// among them), plain values of a plotter's range, values near a half of the 10th place
// and near the bounds of the rounding's fast paths, and a table of edge values.
class ArgumentMaker {
 public:
  explicit ArgumentMaker(unsigned seed) : rng_(seed) {}

  double next() {
    switch (rng_() % 5) {
      case 0: {
        const std::uint64_t bits = rng_();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
      }
      case 1: return std::uniform_real_distribution<double>(-10, 10)(rng_);
      case 2: {
        // k + 0.5 units of the 10th place, a few units in the last place off.
        const auto k = static_cast<double>(rng_() % 100000000000000);
        double v = (k + 0.5) / 1e10;
        for (int n = static_cast<int>(rng_() % 5); n > 0; --n) v = std::nextafter(v, 0.0);
        return rng_() % 2 != 0 ? -v : v;
      }
      case 3: {
        // Just below or above 2^k for k from -40 to 30.
        const double p = std::ldexp(1.0, static_cast<int>(rng_() % 71) - 40);
        return rng_() % 2 != 0 ? std::nextafter(p, 0.0) : std::nextafter(p, 2 * p);
      }
      default: return kEdges[rng_() % std::size(kEdges)];
    }
  }

 private:
  static constexpr double kInf = std::numeric_limits<double>::infinity();
  static constexpr double kEdges[] = {
      0,      -0.0,    1,       -1,       2,       0.5,    -2.5,        kInf,
      -kInf,  NAN,     DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, 1.34078e154, 0x1p17,
      0x1p19, -0x1p17, 1e10,    1e-10,    5e-11,   3,      0x1p511,     -0x1p512,
  };
  std::mt19937_64 rng_;
};

// The reference for a term of one operation: ok where both operands and the result are
// finite, the result rounded by the program's general rounding through decimal digits.
struct ShortTerm {
  const char* text;
  double (*compute)(double x, double y, double z);
};
// clang-format off
constexpr ShortTerm kShortTerms[] = {
    {"x", [](double x, double, double) { return x; }},
    {"z", [](double, double, double z) { return z; }},
    {"x^2", [](double x, double, double) { return x * x; }},
    {"y^2", [](double, double y, double) { return y * y; }},
    {"z ^ 2", [](double, double, double z) { return z * z; }},
    {"x+y", [](double x, double y, double) { return x + y; }},
    {"z+x", [](double x, double, double z) { return z + x; }},
    {"x-y", [](double x, double y, double) { return x - y; }},
    {"x*z", [](double x, double, double z) { return x * z; }},
    {"y*y", [](double, double y, double) { return y * y; }},
    {"x/y", [](double x, double y, double) { return x / y; }},
    {"z/x", [](double x, double, double z) { return z / x; }},
    {"x/x", [](double x, double, double) { return x / x; }},
    {"2*x", [](double x, double, double) { return 2 * x; }},
    {"x*1e300", [](double x, double, double) { return x * 1e300; }},
    {"y-1.5", [](double, double y, double) { return y - 1.5; }},
    {"pi-x", [](double x, double, double) { return 3.1415926535898 - x; }},
    {"x/3", [](double x, double, double) { return x / 3; }},
    {"3/y", [](double, double y, double) { return 3 / y; }},
    {"1e-300/z", [](double, double, double z) { return 1e-300 / z; }},
    {"-x", [](double x, double, double) { return 0 - x; }},
    {"7", [](double, double, double) { return 7.0; }},
    {"1/0", [](double, double, double) { return 1.0 / 0.0; }},
    {"1e200^2", [](double, double, double) { return 1e200 * 1e200; }},
};
// clang-format on

std::uint64_t bits_of(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Terms of one operation take their own short way through the evaluator; they must give
// exactly what the plain program gives (the square there is a power, the operands come
// through the stack) and what the reference gives, failures included.
TEST_F(TreesTest, OneOperationTermsEqualThePlainProgramAndTheDigits) {
  ArgumentMaker args(20270102);
  for (const ShortTerm& term : kShortTerms) {
    for (int n = 0; n < 3000; ++n) {
      const double x = args.next(), y = args.next(), z = args.next();
      trees::detail::state().fold = true;
      ASSERT_EQ(compile(term.text).ok, 1) << term.text;
      const Evaluated fast = eval(x, y, z);
      trees::detail::state().fold = false;
      ASSERT_EQ(compile(term.text).ok, 1) << term.text;
      const Evaluated plain = eval(x, y, z);
      trees::detail::state().fold = true;
      ASSERT_EQ(fast.ok, plain.ok)
          << term.text << std::hexfloat << " at " << x << ", " << y << ", " << z;
      ASSERT_EQ(bits_of(fast.r), bits_of(plain.r))
          << term.text << std::hexfloat << " at " << x << ", " << y << ", " << z;
      // The operands a term does not read may be anything.
      const double v = term.compute(x, y, z);
      const std::string_view text = term.text;
      const bool reads_ok = (text.find('x') == std::string_view::npos || std::isfinite(x)) &&
                            (text.find('y') == std::string_view::npos || std::isfinite(y)) &&
                            (text.find('z') == std::string_view::npos || std::isfinite(z));
      const bool want_ok = reads_ok && std::isfinite(v);
      ASSERT_EQ(fast.ok, want_ok ? 1 : 0)
          << term.text << std::hexfloat << " at " << x << ", " << y << ", " << z;
      if (!want_ok) {
        EXPECT_EQ(fast.r, kUntouched);
        continue;
      }
      const double want = runtime::to_double(runtime::round_places(runtime::to_decimal(v), 10));
      ASSERT_EQ(fast.r, want) << term.text << std::hexfloat << " at " << x << ", " << y << ", " << z
                              << ": " << v;
    }
  }
}

}  // namespace
}  // namespace trees_test
