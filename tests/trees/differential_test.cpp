// Random well-formed terms, evaluated by the module and by a direct recursive evaluation
// of the same text.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <string_view>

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

}  // namespace
}  // namespace trees_test
