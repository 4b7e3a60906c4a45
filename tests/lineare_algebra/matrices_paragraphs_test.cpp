// "Matrizeninversion" and "Matrizenmultiplikation" driven from the menu, and the grid
// a computed matrix is shown in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iolib/iolib.hpp"
#include "lineare_algebra/lineare_algebra.hpp"
#include "support/fresh_machine.hpp"
#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;

// Plays key scripts through the whole program and compares lines of the final screen with the
// expected text; the last fixture calls the grid output directly instead. A script walks the menu
// to a paragraph, enters the order, then the elements, and may go on with further keys. Since a
// run begins at the menu again, a later state is reached by replaying the longer script, not by
// continuing an earlier screen.
const std::string kMatinv = "<Left><Left><Down><Down><Down><Down><Down><Enter>";
const std::string kMatmult = "<Left><Left><Down><Down><Down><Down><Down><Down><Enter>";

// The elements row by row, each followed by ENTER, then PgDn.
std::string typed(const std::vector<const char*>& elements) {
  // {"1", "2"} becomes "1<Enter>2<Enter><PgDn>". The order is not part of it, so callers put that
  // in front.
  std::string keys;
  for (const char* e : elements) keys += std::string(e) + "<Enter>";
  return keys + "<PgDn>";
}

TEST(Matinv, InverseRankAndDeterminant) {
  struct Case {
    const char* order;
    std::vector<const char*> elements;
    std::vector<const char*> rows;  // screen rows 10, 12, ... from column 6
    const char* summary;
  };
  // For 4, 7, 2, 6 the determinant is 24 - 14 = 10 and the inverse (6, -7, -2, 4) / 10, hence 0.6,
  // -0.7, -0.2 and 0.4. The blanks in the rows count: they pin the right-aligned columns.
  const Case cases[] = {
      {"3",
       {"1", "0", "0", "0", "1", "0", "0", "0", "1"},
       {"               1                0                0",
        "               0                1                0",
        "               0                0                1"},
       "Ordnung =3  Rang =3  Determinante =1"},
      {"2",
       {"4", "7", "2", "6"},
       {"             0.6             -0.7", "            -0.2              0.4"},
       "Ordnung =2  Rang =2  Determinante =10"},
      {"2",
       {"1", "2", "3", "4"},
       {"              -2                1", "             1.5             -0.5"},
       "Ordnung =2  Rang =2  Determinante =-2"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kMatinv + c.order + "<Enter>" + typed(c.elements));
    EXPECT_EQ(page_line(s, 8), "Inverse Matrix :") << c.summary;
    for (std::size_t k = 0; k < c.rows.size(); ++k)
      EXPECT_EQ(page_line(s, 10 + 2 * static_cast<int>(k)), c.rows[k]) << c.summary << " row " << k;
    EXPECT_EQ(page_line(s, 21), c.summary);
  }
}

TEST(Matinv, ASingularMatrixIsRefusedAndStillSummarised) {
  // The second row is twice the first, which gives rank 1 and determinant 0.
  const std::string keys = kMatinv + "2<Enter>" + typed({"1", "2", "2", "4"});
  Screen s = run_program(keys);
  EXPECT_EQ(page_line(s, 21), " Matrix nicht invertierbar");
  EXPECT_EQ(s.attr(21, 7), 112);
  // The message holds the bottom line until a key is pressed; one more ENTER brings the summary to
  // the same row 21.
  s = run_program(keys + "<Enter>");
  EXPECT_EQ(page_line(s, 21), "Ordnung =2  Rang =1  Determinante =0");
  // The heading tells the two outcomes apart: after an inversion it reads "Inverse Matrix :".
  EXPECT_EQ(page_line(s, 8), "Matrix :");
  EXPECT_EQ(page_line(s, 10), "               1                2");  // the input stays
}

TEST(Matinv, SingularExactlyWhenTheDeterminantIs) {
  // In doubles the first determinant came out as 1.1e-14 and let the matrix through to
  // a nonsense inverse.
  struct Case {
    const char* order;
    std::vector<const char*> elements;
    const char* summary;
  };
  // The first determinant is -14 + 49 - 35 = 0. In the second matrix the outer rows add up to
  // twice the middle one, which holds for the typed decimals but need not hold for their nearest
  // doubles.
  const Case cases[] = {
      {"3",
       {"-2", "7", "7", "3", "2", "7", "1", "-1", "0"},
       "Ordnung =3  Rang =2  Determinante =0"},
      {"3",
       {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"},
       "Ordnung =3  Rang =2  Determinante =0"},
      {"2", {"0", "0", "0", "0"}, "Ordnung =2  Rang =0  Determinante =0"},
  };
  for (const Case& c : cases) {
    const std::string keys = kMatinv + c.order + "<Enter>" + typed(c.elements);
    EXPECT_EQ(page_line(run_program(keys), 21), " Matrix nicht invertierbar") << c.summary;
    EXPECT_EQ(page_line(run_program(keys + "<Enter>"), 21), c.summary);
  }
  // A matrix close to singular, but not singular, is inverted.
  const Screen s = run_program(kMatinv + "2<Enter>" + typed({"1", "1", "1", "1.000001"}));
  // The determinant is 0.000001, so 1.000001 and -1 divided by it give these whole numbers.
  EXPECT_EQ(page_line(s, 10), "         1000001         -1000000");
  EXPECT_EQ(page_line(s, 21), "Ordnung =2  Rang =2  Determinante =.000001");
}

TEST(Matinv, OrdersOutsideTwoToTenAreAskedAgain) {
  // Values on both sides of the range, with its direct neighbours 1 and 11.
  for (const char* order : {"0", "1", "11", "99"}) {
    const Screen s = run_program(kMatinv + order + "<Enter>");
    EXPECT_EQ(s.attr(6, 39), 112) << order;  // the order field is still being edited
    // An empty row 10 shows that the element mask has not been opened.
    EXPECT_EQ(page_line(s, 10), "") << order;
  }
}

TEST(Matinv, KeepsTheOrderAndTheMatrixBetweenPassesAndVisits) {
  // One complete pass, including the ENTER that leaves its result. The scripts below continue from
  // there.
  const std::string first = kMatinv + "2<Enter>" + typed({"1", "2", "3", "4"}) + "<Enter>";
  // The next pass with the same order shows the same matrix.
  Screen s = run_program(first + "<Enter>");
  EXPECT_EQ(page_line(s, 6), "Ordnung der Matrix (max. 10) :   2");
  // What is kept is the typed matrix; the inverse would show -2 and 1 here.
  EXPECT_EQ(page_line(s, 10), "               1                2");
  EXPECT_EQ(page_line(s, 12), "               3                4");
  // So does a later visit.
  s = run_program(first + "<Esc><Enter><Enter>");
  EXPECT_EQ(page_line(s, 10), "               1                2");
  EXPECT_EQ(page_line(s, 12), "               3                4");
  // Order 3 flows the old values on in row-major order.
  s = run_program(first + "3<Enter>");
  // The four old values 1, 2, 3, 4 fill the new grid from the top left, so 3 moves up into the
  // first row and zeros follow the 4.
  EXPECT_EQ(page_line(s, 10), "               1                2                3");
  EXPECT_EQ(page_line(s, 12), "               4                0                0");
  EXPECT_EQ(page_line(s, 14), "               0                0                0");
}

TEST(Matmult, TheProductStandsInTheGridOfTheInput) {
  // The second matrix needs its own PgDn, which typed() supplies. The first element of the product
  // is 1 * 5 + 2 * 7 = 19, the last 3 * 6 + 4 * 8 = 50.
  const Screen s = run_program(kMatmult + "2<Enter>" + typed({"1", "2", "3", "4"}) +
                               typed({"5", "6", "7", "8"}));
  EXPECT_EQ(page_line(s, 9), "Produktmatrix:");
  EXPECT_EQ(page_line(s, 11), "              19               22");
  // The blank line between the rows is part of the layout for small orders; order 10 below has
  // none.
  EXPECT_EQ(page_line(s, 12), "");
  EXPECT_EQ(page_line(s, 13), "              43               50");
  EXPECT_EQ(page_line(s, 7), "Ordnung der Matrizen (max. 10) :   2");
}

TEST(Matmult, TheSecondMaskShowsTheSecondMatrix) {
  const Screen s = run_program(kMatmult + "2<Enter>" + typed({"1", "2", "3", "4"}));
  EXPECT_EQ(page_line(s, 9), "2. Matrix:");
  EXPECT_EQ(page_line(s, 11), "               0                0");
}

TEST(Matmult, OrderTenIsOneRowApart) {
  // No element is typed: both masks are left with their zeros, so the product is zero as well. Ten
  // rows from row 11 end at row 20; two apart they would need row 29 of a 25-row screen.
  const Screen s = run_program(kMatmult + "10<Enter><PgDn><PgDn>");
  for (int r = 11; r <= 20; ++r)
    EXPECT_EQ(page_line(s, r), "    0     0     0     0     0     0     0     0     0     0") << r;
}

// Works on a started iolib without menu or masks, so a test can hand over doubles such as 1e100
// directly.
class Mataus : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::start_iolib(platform::Adapter::ega);
    iolib::text("Matrizeninversion", 1);
  }
};

TEST_F(Mataus, NumbersTooLongForTheFieldTakeTheExponentImages) {
  struct Case {
    int order;
    double x;
    const char* shown;  // the first field, w + 1 characters
  };
  // clang-format off
  const Case cases[] = {
      {10, 123456789, "12e+7"},   // through all images to the last
      {10, 1234, " 1234"},
      {10, 0.5, "  0.5"},
      {10, 12345, "12e+3"},
      {10, -123456789, "-1e+8"},
      {10, 1e100, "*****"},  // too long even for the last image
      {3, 123456789, "       123456789"},
      {3, 1.0 / 3, "          0.3333"},
      {3, 1e20, " ***************"},  // more digits than a whole number text holds
      {5, 1e-9, "           0"},  // rounds to 0
  };
  // clang-format on
  for (const Case& c : cases) {
    runtime::NumArray m({1, c.order}, {1, c.order});
    // Just the first element is set, because just the first field is read back.
    m(1, 1) = c.x;
    lineare_algebra::mataus(10, 6, m);
    // The expected width follows from the order by whole-number division: 68 / 10 - 2 = 4, 68 / 5
    // - 2 = 11, and for order 3 the 20 is capped at 15. The text read is one character longer.
    const int w = std::min(68 / c.order - 2, 15);
    EXPECT_EQ(testing_support::cells_text(10, 6, w + 1), c.shown) << c.x;
  }
}

}  // namespace
