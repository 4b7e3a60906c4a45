// "Lineare Gleichungssysteme" and "Gleichungen 4. Grades" driven from the menu.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

// Both key sequences open the same menu; the second item lies one step below the first.
const std::string kLinSys = "<Right><Down><Down><Down><Down><Enter>";
const std::string kGlei4 = "<Right><Down><Down><Down><Down><Down><Enter>";

TEST(LinSys, ShowsTheFormAndAsksForN) {
  const Screen s = run_program(kLinSys);
  EXPECT_EQ(s.text(2, 6, 36), "RECHNIKA : Lineare Gleichungssysteme");
  EXPECT_EQ(page_line(s, 4), "Berechnet wird die Lösung eines linearen Gleichungssystems der Form");
  EXPECT_EQ(page_line(s, 6), "          │  a(1,1)·x(1) + ... + a(1,n)·x(n) = b(1)  │");
  EXPECT_EQ(page_line(s, 8),
            "          │  a(n,1)·x(1) + ... + a(n,n)·x(n) = b(n)  │");  // row n, not column n
  EXPECT_EQ(page_line(s, 9), "          └                                          ┘");
  EXPECT_EQ(page_line(s, 10), "Anzahl der Gleichungen n =  0");
}

TEST(LinSys, SolvesAndReportsSingularSystems) {
  struct Case {
    const char* keys;
    int row;
    const char* shown;
  };
  const Case cases[] = {
      {"1<Enter>2<Enter>4<PgDn>", 21, "Lösungsvektor  x = ( 2 )"},
      {"2<Enter>1<Enter>1<Enter>2<Enter>1<Enter>-1<Enter>0<PgDn>", 21,
       "Lösungsvektor  x = ( 1, 1 )"},
      {"2<Enter>1<Enter>2<Enter>3<Enter>4<Enter>5<Enter>6<PgDn>", 21,
       "Lösungsvektor  x = ( -1, 2 )"},
      {"2<Enter>1<Enter>1<Enter>1<Enter>2<Enter>2<Enter>2<PgDn>", 21, " keine eindeutige Lösung"},
      {"1<Enter><PgDn>", 21, " keine eindeutige Lösung"},  // the all-zero system
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kLinSys + c.keys);
    EXPECT_EQ(trimmed(s.text(c.row, 6, 73)), c.shown) << c.keys;
  }
  const Screen s = run_program(kLinSys + "2<Enter>1<Enter>1<Enter>1<Enter>2<Enter>2<Enter>2<PgDn>");
  EXPECT_EQ(s.attr(21, 7), 112);  // the message box in class "i"
  EXPECT_EQ(page_line(s, 11),
            "              1              1  =               1");  // the system stays shown
}

// The keys of a system: n, then the n x (n + 1) numbers row by row, then PgDn.
std::string system_keys(int n, const std::vector<std::string>& values) {
  std::string keys = std::to_string(n);
  for (const std::string& v : values) keys += "<Enter>" + v;
  return keys + "<PgDn>";
}

// n times f on the diagonal, every right-hand side 1.
std::vector<std::string> scaled_identity(int n, const std::string& f) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n + 1; ++j) v.push_back(j == i ? f : j == n + 1 ? "1" : "0");
  return v;
}

std::string repeated(const std::string& component, int n) {
  std::string out;
  for (int j = 1; j <= n; ++j) out += (j > 1 ? ", " : "") + component;
  return out;
}

TEST(LinSys, SingularExactlyWhenTheDeterminantIsZero) {
  struct Case {
    int n;
    std::vector<std::string> values;
    const char* shown;  // row 21 from column 6
  };
  const Case cases[] = {
      // The third row is the sum of the first two: refused, not a solution near 1e15.
      {3,
       {"-4", "9", "-9", "1", "6", "8", "-1", "-1", "2", "17", "-10", "5"},
       " keine eindeutige Lösung"},
      // Small coefficients are no reason to refuse.
      {2,
       {".0000001", "0", "1", "0", ".0000001", "1"},
       "Lösungsvektor  x = ( 10000000, 10000000 )"},
      {3, scaled_identity(3, ".00001"), "Lösungsvektor  x = ( 100000, 100000, 100000 )"},
      // Whole solutions are shown whole, not as "2." or "1.".
      {3,
       {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"},
       "Lösungsvektor  x = ( 2, 3, -1 )"},
      {2, {"1", "2", "5", "3", "4", "11"}, "Lösungsvektor  x = ( 1, 2 )"},
      {2, {".1", ".2", ".5", ".3", ".4", "1.1"}, "Lösungsvektor  x = ( 1, 2 )"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kLinSys + system_keys(c.n, c.values));
    EXPECT_EQ(trimmed(s.text(21, 6, 73)), c.shown) << ::testing::PrintToString(c.values);
  }
  // 0.01 times the identity of order 9: nine times 100.
  const Screen s = run_program(kLinSys + system_keys(9, scaled_identity(9, ".01")));
  EXPECT_EQ(page_line(s, 21), "Lösungsvektor  x = ( " + repeated("100", 9) + " )");
}

TEST(LinSys, ALongSolutionBreaksBetweenComponentsOnly) {
  // 11 on the diagonal, 1 elsewhere, right-hand sides 1 .. 9.
  std::vector<std::string> values;
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 10; ++j)
      values.push_back(j == 10 ? std::to_string(i) : j == i ? "11" : "1");
  Screen s = run_program(kLinSys + system_keys(9, values));
  EXPECT_EQ(page_line(s, 20), "");
  EXPECT_EQ(page_line(s, 21), "Lösungsvektor  x = ( -0.136842, -3.68421e-2, 6.31579e-2, 0.163158,");
  EXPECT_EQ(page_line(s, 22), "0.263158, 0.363158, 0.463158, 0.563158, 0.663158 )");

  // x(i) + 9999 x(i + 1) = 0, x(9) = 9999: long components that take three rows, which
  // start on row 20 and end above the frame; the next round clears them.
  values.clear();
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 10; ++j)
      values.push_back(j == i                 ? "1"
                       : j == i + 1 && j <= 9 ? "9999"
                       : j == 10 && i == 9    ? "9999"
                                              : "0");
  s = run_program(kLinSys + system_keys(9, values));
  EXPECT_EQ(page_line(s, 20),
            "Lösungsvektor  x = ( ***************, -***************, ***************,");
  EXPECT_EQ(page_line(s, 21), "-***************, ***************, -***************, 999700029999,");
  EXPECT_EQ(page_line(s, 22), "-99980001, 9999 )");
  s = run_program(kLinSys + system_keys(9, values) + "<Enter>");
  for (int row : {20, 21, 22})
    EXPECT_EQ(trimmed(s.text(row, 3, 76)), "") << row;  // inside the frame
}

// Random systems of two to four equations typed as decimals: regular ones built with whole
// solutions (A = L U with unit triangular L and U, rows scaled by powers of ten) must show
// exactly those numbers; singular ones (a row the sum of two others, or a multiple of
// another) must be refused.
TEST(LinSys, RandomSystemsAreSolvedWholeOrRefused) {
  std::mt19937 rng(14);
  std::uniform_int_distribution<int> size(2, 4), small(-3, 3), digit(-9, 9), whole(-50, 50),
      places(0, 3);
  auto decimal = [](long long m, int k) {  // m / 10^k as typed
    std::string t = std::to_string(m < 0 ? -m : m);
    if (k > 0) {
      t.insert(0, static_cast<std::size_t>(std::max(0, k + 1 - static_cast<int>(t.size()))), '0');
      t.insert(t.size() - static_cast<std::size_t>(k), ".");
    }
    return (m < 0 ? "-" : "") + t;
  };
  for (int round = 0; round < 40; ++round) {
    const int n = size(rng);
    const auto un = static_cast<std::size_t>(n);
    std::vector<std::vector<long long>> a(un, std::vector<long long>(un + 1, 0));
    std::vector<long long> x(un);
    const bool singular = round % 2 == 1;
    if (!singular) {
      std::vector<std::vector<long long>> l(un, std::vector<long long>(un, 0)), u = l;
      for (std::size_t i = 0; i < un; ++i)
        for (std::size_t j = 0; j < un; ++j) {
          l[i][j] = i == j ? 1 : i > j ? small(rng) : 0;
          u[i][j] = i == j ? 1 : i < j ? small(rng) : 0;
        }
      for (std::size_t i = 0; i < un; ++i)
        for (std::size_t j = 0; j < un; ++j)
          for (std::size_t k = 0; k < un; ++k) a[i][j] += l[i][k] * u[k][j];
      for (long long& v : x) v = whole(rng);
      for (std::size_t i = 0; i < un; ++i)
        for (std::size_t j = 0; j < un; ++j) a[i][un] += a[i][j] * x[j];
    } else {
      for (auto& row : a)
        for (long long& v : row) v = digit(rng);
      if (round % 4 == 1 && n >= 3) {  // the last row the sum of the first two, b changed or not
        for (std::size_t j = 0; j < un; ++j) a[un - 1][j] = a[0][j] + a[1][j];
        a[un - 1][un] = a[0][un] + a[1][un] + (rng() % 2);
      } else {  // the second row a multiple of the first
        const long long f = small(rng);
        for (std::size_t j = 0; j < un; ++j) a[1][j] = f * a[0][j];
      }
    }
    std::vector<std::string> values;
    for (const auto& row : a) {
      const int k = places(rng);  // the whole row times 10^-k
      for (long long v : row) values.push_back(decimal(v, k));
    }
    const Screen s = run_program(kLinSys + system_keys(n, values));
    std::string want = " keine eindeutige Lösung";
    if (!singular) {
      want = "Lösungsvektor  x = ( ";
      for (std::size_t j = 0; j < un; ++j) want += (j > 0 ? ", " : "") + std::to_string(x[j]);
      want += " )";
    }
    EXPECT_EQ(trimmed(s.text(21, 6, 73)), want) << ::testing::PrintToString(values);
  }
}

TEST(LinSys, TheGridFollowsN) {
  const Screen two = run_program(kLinSys + "2<Enter>");
  EXPECT_EQ(trimmed(two.text(11, 7, 60)), "             0              0  =               0");
  EXPECT_EQ(trimmed(two.text(13, 7, 60)), "             0              0  =               0");
  EXPECT_EQ(page_line(two, 10), "");  // the question is gone
  const Screen nine = run_program(kLinSys + "9<Enter>");
  for (int row = 11; row <= 19; ++row)
    EXPECT_EQ(trimmed(nine.text(row, 7, 65)),
              "    0     0     0     0     0     0     0     0     0  =      0")
        << row;
  EXPECT_EQ(page_line(nine, 20), "");
}

TEST(LinSys, KeepsTheMatrixBetweenVisitsInRowMajorOrder) {
  // 1 2 3 / 4 5 6 with n = 2, then a visit with n = 3 and one with n = 2 again.
  const std::string first =
      kLinSys + "2<Enter>1<Enter>2<Enter>3<Enter>4<Enter>5<Enter>6<PgDn><Esc>";
  Screen s = run_program(first + "<Enter>3<Enter>");
  EXPECT_EQ(page_line(s, 11), "              1              2              3  =               4");
  EXPECT_EQ(page_line(s, 13), "              5              6              0  =               0");
  EXPECT_EQ(page_line(s, 15), "              0              0              0  =               0");
  s = run_program(first + "<Enter>2<Enter>");
  EXPECT_EQ(page_line(s, 11), "              1              2  =               3");
  EXPECT_EQ(page_line(s, 13), "              4              5  =               6");
}

TEST(LinSys, IsAlsoTheFirstItemOfLinAlgebra) {
  const Screen s = run_program("<Left><Left><Enter>1<Enter>3<Enter>1<PgDn>");
  EXPECT_EQ(s.text(2, 6, 36), "RECHNIKA : Lineare Gleichungssysteme");
  EXPECT_EQ(page_line(s, 21), "Lösungsvektor  x = ( 0.333333 )");
}

TEST(Glei4, PrintsTheSolutionsAscending) {
  struct Case {
    const char* keys;  // a to e
    const char* shown;
  };
  const Case cases[] = {
      {"<Tab><Tab>1<Tab><Tab>-1", "Lösungsmenge  L = { -1 ,  1  }"},
      {"<Tab><Tab>1<Tab><Tab>1", "Lösungsmenge  L = {  }"},
      {"<Tab><Tab><Tab><Tab>5", "Lösungsmenge  L = {  }"},
      {"1<Tab>4<Tab>6<Tab>4<Tab>1", "Lösungsmenge  L = { -1  }"},
      {"2<Tab>-20<Tab>70<Tab>-100<Tab>48", "Lösungsmenge  L = {  1 ,  2 ,  3 ,  4  }"},
      {"1<Tab><Tab>-2", "Lösungsmenge  L = { -1.4142 ,  0 ,  1.4142  }"},  // x^4 - 2x^2 = 0
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kGlei4 + c.keys + "<PgDn>");
    EXPECT_EQ(page_line(s, 12), c.shown) << c.keys;
  }
}

TEST(Glei4, ShowsTheFormAndReopensTheMaskForAllZero) {
  const Screen s = run_program(kGlei4 + "<PgDn>");
  EXPECT_EQ(s.text(2, 6, 33), "RECHNIKA : Gleichungen  4. Grades");
  EXPECT_EQ(page_line(s, 4), "Berechnet werden die Lösungen einer Gleichung der Form :");
  EXPECT_EQ(page_line(s, 6), "          a·x^4 + b·x^3 + c·x^2 + d·x + e = 0");
  EXPECT_EQ(page_line(s, 9), "a=0           b=0           c=0           d=0           e=0");
  EXPECT_EQ(page_line(s, 12), "");
}

TEST(Glei4, TheNextEquationStartsFromTheLastOne) {
  const Screen s =
      run_program(kGlei4 + "<Tab><Tab>1<Tab><Tab>-1<PgDn><Enter><Tab><Tab><Tab><Tab>-4<PgDn>");
  EXPECT_EQ(page_line(s, 9), "a=0           b=0           c=1           d=0           e=-4");
  EXPECT_EQ(page_line(s, 12), "Lösungsmenge  L = { -2 ,  2  }");
}

}  // namespace
