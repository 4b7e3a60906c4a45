#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "trees/state.hpp"
#include "trees_fixture.hpp"

namespace trees_test {
namespace {

using trees::detail::listcode;

struct SyntaxCase {
  std::string_view term;
  bool accepted;
};

class FormulaSyntax : public TreesTest, public ::testing::WithParamInterface<SyntaxCase> {};

// A term spelt as a test name: letters and digits as they stand, every other character
// by its name ("2^-x" is 2CaretMinusx), the empty term "Empty".
std::string spelt(std::string_view term) {
  static const struct {
    char c;
    const char* name;
  } kNames[] = {{' ', "Blank"}, {'\t', "Tab"},  {'(', "Open"},  {')', "Close"},
                {'+', "Plus"},  {'-', "Minus"}, {'*', "Times"}, {'/', "Over"},
                {'^', "Caret"}, {'.', "Point"}, {',', "Comma"}, {'\0', "Nul"}};
  std::string name;
  for (const char c : term) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 128 && std::isalnum(u)) {
      name += c;
      continue;
    }
    const auto* n =
        std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& k) { return k.c == c; });
    if (n != std::end(kNames)) {
      name += n->name;
    } else {
      static const char* const kHex = "0123456789ABCDEF";
      name += std::string("Byte") + kHex[u >> 4] + kHex[u & 15];
    }
  }
  return name.empty() ? "Empty" : name;
}

// A case is named by its term, in the test list and in CTest's.
std::string name_of(const ::testing::TestParamInfo<SyntaxCase>& info) {
  return spelt(info.param.term);
}
void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << spelt(c.term); }

TEST_P(FormulaSyntax, AcceptsOrRejects) {
  const SyntaxCase& c = GetParam();
  const Compiled got = compile(c.term);
  EXPECT_EQ(got.ok, c.accepted ? 1 : 0) << '"' << c.term << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Terms, FormulaSyntax,
    ::testing::Values(
        // No implicit multiplication.
        SyntaxCase{"2x", false}, SyntaxCase{"x(2)", false}, SyntaxCase{"2*x", true},
        SyntaxCase{"x y", false}, SyntaxCase{"2 3", false}, SyntaxCase{"(x)(x)", false},
        // Letter case and blanks.
        SyntaxCase{"SIN(X)", true}, SyntaxCase{"sin x", false}, SyntaxCase{"sin (x)", true},
        SyntaxCase{" x  +  1 ", true}, SyntaxCase{"s in(x)", false}, SyntaxCase{"1 .5", false},
        SyntaxCase{"x\t+1", false},
        // Names.
        SyntaxCase{"asin(x)", true}, SyntaxCase{"asi(x)", false}, SyntaxCase{"asinh(x)", false},
        SyntaxCase{"pi", true}, SyntaxCase{"p", false}, SyntaxCase{"pi*x", true},
        SyntaxCase{"pix", false}, SyntaxCase{"sinx", false}, SyntaxCase{"sqrt(x)", false},
        SyntaxCase{"foo(x)", false}, SyntaxCase{"ab", false}, SyntaxCase{"e", false},
        SyntaxCase{"abs(sqr(exp(sin(cos(tan(cot(sec(csc(atn(log(x)))))))))))", true},
        // Numbers.
        SyntaxCase{"1e3", true}, SyntaxCase{"1.5e-2", true}, SyntaxCase{".5", true},
        SyntaxCase{"3.", true}, SyntaxCase{"1E+3", true}, SyntaxCase{"1.2.3", false},
        SyntaxCase{"1e", false}, SyntaxCase{"1e+", false}, SyntaxCase{".", false},
        SyntaxCase{"1e999", false}, SyntaxCase{"2exp(x)", false},
        // Signs and operators.
        SyntaxCase{"x*-2", true}, SyntaxCase{"--x", true}, SyntaxCase{"+x", true},
        SyntaxCase{"2^-x", true}, SyntaxCase{"x**2", false}, SyntaxCase{"x+", false},
        SyntaxCase{"*x", false}, SyntaxCase{"x^", false},
        // Parentheses.
        SyntaxCase{"", false}, SyntaxCase{"()", false}, SyntaxCase{"x*()", false},
        SyntaxCase{"(x", false}, SyntaxCase{"x)", false}, SyntaxCase{")x(", false},
        SyntaxCase{"((x))", true}, SyntaxCase{"sin()", false}, SyntaxCase{"sin(", false},
        SyntaxCase{"sin", false}, SyntaxCase{"abs(x", false},
        // Characters outside the grammar, code page 437 letters among them.
        SyntaxCase{"x+\x84", false}, SyntaxCase{"x,1", false}, SyntaxCase{"w", false},
        SyntaxCase{std::string_view("x\0", 2), false}),
    name_of);

TEST_F(TreesTest, VariableCountIsTheHighestLetterUsed) {
  const struct {
    std::string_view term;
    int nv;
  } cases[] = {{"x^2", 1}, {"z", 3}, {"y*2", 2}, {"x+z", 3}, {"2*pi", 0}, {"Y", 2}};
  for (const auto& c : cases) {
    const Compiled got = compile(c.term);
    EXPECT_EQ(got.ok, 1) << c.term;
    EXPECT_EQ(got.nv, c.nv) << c.term;
  }
}

TEST_F(TreesTest, RejectedTermLeavesTheVariableCountAlone) {
  int nv = 7, ok = 7;
  trees::formula("x+", nv, ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(nv, 7);
}

// The postfix program shows how the compiler grouped a term.
TEST_F(TreesTest, PostfixProgramShowsTheGrouping) {
  const struct {
    std::string_view term;
    std::string_view postfix;
  } cases[] = {
      {"3*x^2-sin(2*x)+pi", "3 x 2 ^ * 2 x * sin - 3.14159 +"},
      {"-x^2", "x 2 ^ neg"},
      {"-x*2", "x neg 2 *"},
      {"-x*y", "x neg y *"},
      {"x*-2", "x 2 neg *"},
      {"2^3^2", "2 3 ^ 2 ^"},
      {"x-y-z", "x y - z -"},
      {"x/y/z", "x y / z /"},
      {"x-y*z", "x y z * -"},
      {"sin(x)^2", "x sin 2 ^"},
      {"2^-x^2", "2 x 2 ^ neg ^"},
      {"2^-x*3", "2 x neg ^ 3 *"},
      {"+x", "x pos"},
      {"asin(x)", "x asin"},
      // A sign under a function or a power still waits for the power.
      {"-sin(x)^2", "x sin 2 ^ neg"},
      {"-x^2^2", "x 2 ^ 2 ^ neg"},
      {"-(x)^2", "x 2 ^ neg"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(compile(c.term).ok, 1) << c.term;
    EXPECT_EQ(listcode(), c.postfix) << c.term;
  }
}

// More than 255 constants and more than 248 items: each constant keeps its own index.
TEST_F(TreesTest, LongTermsKeepEveryConstant) {
  std::string term = "0";
  double sum = 0;
  for (int k = 1; k <= 1500; ++k) {
    term += "+" + std::to_string(k % 97) + "*x";
    sum += k % 97;
  }
  ASSERT_GT(term.size(), 6000u);
  const Evaluated e = eval_term(term, 0.5);
  EXPECT_EQ(e.ok, 1);
  EXPECT_EQ(e.r, sum * 0.5);
}

TEST_F(TreesTest, DeepNestingCompilesOrIsRefused) {
  const std::size_t n = 100000;
  // Parentheses need no nodes: compiled.
  const Evaluated parens = eval_term(std::string(n, '(') + "x" + std::string(n, ')'), 2);
  EXPECT_EQ(parens.ok, 1);
  EXPECT_EQ(parens.r, 2);
  // One node per sign: beyond the 16-bit node numbers, refused.
  EXPECT_EQ(compile(std::string(n, '-') + "x").ok, 0);
  // Malformed long inputs end in time too.
  EXPECT_EQ(compile(std::string(n, '(') + "x").ok, 0);
  EXPECT_EQ(compile(std::string(n, 's') + "x").ok, 0);
  EXPECT_EQ(compile(std::string(n, '1') + "." + std::string(n, '1') + ".").ok, 0);
  // Within the node numbers, a chain of signs tens of thousands deep still evaluates.
  const Evaluated signs = eval_term(std::string(60001, '-') + "x", 2);
  EXPECT_EQ(signs.ok, 1);
  EXPECT_EQ(signs.r, -2);
  std::string nested;
  for (int k = 0; k < 20000; ++k) nested += "sin(";
  nested += "x" + std::string(20000, ')');
  EXPECT_EQ(compile(nested).ok, 1);
}

TEST_F(TreesTest, TermsBeyondTheNodeNumbersAreRefused) {
  // Nodes 4 to 65535 are free: 32765 additions of x need 65531 of them, 32766 need 65533.
  std::string term = "x";
  for (int k = 0; k < 32765; ++k) term += "+x";
  EXPECT_EQ(compile(term).ok, 1);
  EXPECT_EQ(eval(1).r, 32766);
  term += "+x";
  EXPECT_EQ(compile(term).ok, 0);
  EXPECT_EQ(eval(1).ok, 0);
}

}  // namespace
}  // namespace trees_test
