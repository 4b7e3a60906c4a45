// "Lineare Gleichungssysteme" and "Gleichungen 4. Grades" driven from the menu.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.hpp"

namespace {

using testing_support::run_program;
using testing_support::Screen;

// Both key sequences open the same menu; the second item lies one step below the first.
const std::string kLinSys = "<Right><Down><Down><Down><Down><Enter>";
const std::string kGlei4 = "<Right><Down><Down><Down><Down><Down><Enter>";

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
// is erased and the result is empty. The checks for blank rows depend on this.
std::string trimmed(std::string t) { return t.erase(t.find_last_not_of(' ') + 1); }
// Screen row r from column 6 to the frame, without trailing blanks.
std::string line(const Screen& s, int r) { return trimmed(s.text(r, 6, 73)); }

TEST(LinSys, ShowsTheFormAndAsksForN) {
  const Screen s = run_program(kLinSys);
  EXPECT_EQ(s.text(2, 6, 36), "RECHNIKA : Lineare Gleichungssysteme");
  EXPECT_EQ(line(s, 4), "Berechnet wird die Lösung eines linearen Gleichungssystems der Form");
  EXPECT_EQ(line(s, 6), "          │  a(1,1)·x(1) + ... + a(1,n)·x(n) = b(1)  │");
  EXPECT_EQ(line(s, 9), "          └                                          ┘");
  EXPECT_EQ(line(s, 10), "Anzahl der Gleichungen n =  0");
}

TEST(LinSys, SolvesAndReportsSingularSystems) {
  struct Case {
    const char* keys;
    int row;
    const char* shown;
  };
  // The keys give n, then the system row by row with the right side last in its row. So 1 2 3 / 4
  // 5 6 means x + 2y = 3 and 4x + 5y = 6, solved by (-1, 2). In the fourth case the second row is
  // twice the first, which leaves no unique solution.
  const Case cases[] = {
      {"1<Enter>2<Enter>4<PgDn>", 21, "Lösungsvektor  x = ( 2 )"},
      {"2<Enter>1<Enter>1<Enter>2<Enter>1<Enter>-1<Enter>0<PgDn>", 21, "Lösungsvektor  x = ( 1, 1 )"},
      {"2<Enter>1<Enter>2<Enter>3<Enter>4<Enter>5<Enter>6<PgDn>", 21, "Lösungsvektor  x = ( -1, 2 )"},
      {"2<Enter>1<Enter>1<Enter>1<Enter>2<Enter>2<Enter>2<PgDn>", 21, " keine eindeutige Lösung"},
      {"1<Enter><PgDn>", 21, " keine eindeutige Lösung"},  // the all-zero system
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kLinSys + c.keys);
    EXPECT_EQ(trimmed(s.text(c.row, 6, 73)), c.shown) << c.keys;
  }
  // The dependent system is run once more to look at the message's attribute and at the grid,
  // which the table above does not cover.
  const Screen s = run_program(kLinSys + "2<Enter>1<Enter>1<Enter>1<Enter>2<Enter>2<Enter>2<PgDn>");
  EXPECT_EQ(s.attr(21, 7), 112);  // the message box in class "i"
  EXPECT_EQ(line(s, 11), "              1              1  =               1");  // the system stays shown
}

TEST(LinSys, TheGridFollowsN) {
  const Screen two = run_program(kLinSys + "2<Enter>");
  EXPECT_EQ(trimmed(two.text(11, 7, 60)), "             0              0  =               0");
  EXPECT_EQ(trimmed(two.text(13, 7, 60)), "             0              0  =               0");
  EXPECT_EQ(line(two, 10), "");  // the question is gone
  const Screen nine = run_program(kLinSys + "9<Enter>");
  for (int row = 11; row <= 19; ++row)
    EXPECT_EQ(trimmed(nine.text(row, 7, 65)), "    0     0     0     0     0     0     0     0     0  =      0") << row;
  EXPECT_EQ(line(nine, 20), "");
}

TEST(LinSys, KeepsTheMatrixBetweenVisitsInRowMajorOrder) {
  // 1 2 3 / 4 5 6 with n = 2, then a visit with n = 3 and one with n = 2 again.
  const std::string first = kLinSys + "2<Enter>1<Enter>2<Enter>3<Enter>4<Enter>5<Enter>6<PgDn><Esc>";
  // A row holds n + 1 numbers, so the six stored values 1 to 6 are dealt out anew for n = 3: four
  // go to the first row, 5 and 6 open the second, and zeros fill the rest.
  Screen s = run_program(first + "<Enter>3<Enter>");
  EXPECT_EQ(line(s, 11), "              1              2              3  =               4");
  EXPECT_EQ(line(s, 13), "              5              6              0  =               0");
  EXPECT_EQ(line(s, 15), "              0              0              0  =               0");
  // This run replays the first visit and goes straight to n = 2, so it does not pass through the n
  // = 3 visit above.
  s = run_program(first + "<Enter>2<Enter>");
  EXPECT_EQ(line(s, 11), "              1              2  =               3");
  EXPECT_EQ(line(s, 13), "              4              5  =               6");
}

// Another menu path must reach the same form; 3x = 1 also shows a solution cut to six decimals.
TEST(LinSys, IsAlsoTheFirstItemOfLinAlgebra) {
  const Screen s = run_program("<Left><Left><Enter>1<Enter>3<Enter>1<PgDn>");
  EXPECT_EQ(s.text(2, 6, 36), "RECHNIKA : Lineare Gleichungssysteme");
  EXPECT_EQ(line(s, 21), "Lösungsvektor  x = ( 0.333333 )");
}

TEST(Glei4, PrintsTheSolutionsAscending) {
  struct Case {
    const char* keys;  // a to e
    const char* shown;
  };
  // A Tab with nothing typed leaves that coefficient at 0, so the first case is x^2 - 1 = 0 and
  // the third is 5 = 0, which has no solution. (x + 1)^4 in the fourth has one fourfold root,
  // listed once. The fifth is 2(x - 1)(x - 2)(x - 3)(x - 4). Non-negative roots carry a blank
  // where the minus sign would stand.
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
    EXPECT_EQ(line(s, 12), c.shown) << c.keys;
  }
}

// With every coefficient 0 there is no equation to solve, so PgDn must leave the solution line
// blank and the mask showing its zeros.
TEST(Glei4, ShowsTheFormAndReopensTheMaskForAllZero) {
  const Screen s = run_program(kGlei4 + "<PgDn>");
  EXPECT_EQ(s.text(2, 6, 33), "RECHNIKA : Gleichungen  4. Grades");
  EXPECT_EQ(line(s, 4), "Berechnet werden die Lösungen einer Gleichung der Form :");
  EXPECT_EQ(line(s, 6), "          a·x^4 + b·x^3 + c·x^2 + d·x + e = 0");
  EXPECT_EQ(line(s, 9), "a=0           b=0           c=0           d=0           e=0");
  EXPECT_EQ(line(s, 12), "");
}

// After the first result, Enter returns to the mask and four Tabs lead to e, where -4 replaces -1.
// The c = 1 kept from before makes this x^2 - 4 = 0, hence -2 and 2.
TEST(Glei4, TheNextEquationStartsFromTheLastOne) {
  const Screen s = run_program(kGlei4 + "<Tab><Tab>1<Tab><Tab>-1<PgDn><Enter><Tab><Tab><Tab><Tab>-4<PgDn>");
  EXPECT_EQ(line(s, 9), "a=0           b=0           c=1           d=0           e=-4");
  EXPECT_EQ(line(s, 12), "Lösungsmenge  L = { -2 ,  2  }");
}

}  // namespace
