// "Rechtwinklige Dreiecke", "Dreiecke aus drei Größen" and "Dreiecke aus drei Punkten"
// driven from the menu.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.hpp"
#include "support/reference_image.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

const std::string kGeometrie = "<Right><Right>";
const std::string kDreiecke1 = kGeometrie + "<Enter>";
const std::string kDreiecke2 = kGeometrie + "<Down><Enter>";
const std::string kDreiecke3 = kGeometrie + "<Down><Down><Enter>";

// Window 1's text on screen row r, left of the drawing.
std::string left(const Screen& s, int r, int n = 30) { return trimmed(s.text(r, 6, n)); }
// The note at the top of the canvas: what stands right of the frame's left edge.
std::string canvas_note(const Screen& s) { return trimmed(s.text(5, 39, 20)); }
// Whether the screen cell stands in the highlight bar of a graphics page: the bar fills
// the cell's background, whose top-left pixel no glyph sets.
bool in_highlight_bar(int row, int col) {
  const platform::Video& v = platform::pc().video;
  const platform::Geometry g = v.geometry();
  return v.frame_pixel((col - 1) * g.cell_w, (row - 1) * g.cell_h) != 0;
}
// The mask of the right triangle from its first column, column 4 of window 1.
std::string mask_line(const Screen& s, int r) { return trimmed(s.text(r, 9, 60)); }

TEST(Dreiecke1, RightTriangleFromItsLegs) {
  const Screen s = run_program(kDreiecke1 + "3<Enter>4<PgDn>");
  EXPECT_EQ(s.text(2, 6, 33), "RECHNIKA : Rechtwinklige Dreiecke");
  EXPECT_EQ(page_line(s, 4), "Berechnet werden die  neun  Größen                C");
  EXPECT_EQ(mask_line(s, 13), "a = 3cm             b = 4cm             c = 5cm");
  EXPECT_EQ(mask_line(s, 15), "p = 1.8cm           q = 3.2cm           h = 2.4cm");
  EXPECT_EQ(mask_line(s, 17), "α = 36.87°          ß = 53.13°          A = 6cm²");
  EXPECT_EQ(page_line(s, 23),
            "Weiter mit PgDn                                             ESC = Menü");
  // A key goes back to the mask, which shows the two given values only.
  const Screen back = run_program(kDreiecke1 + "3<Enter>4<PgDn><Enter>");
  EXPECT_EQ(mask_line(back, 13), "a =        3        b =        4        c =        0");
  EXPECT_EQ(mask_line(back, 15), "p =        0        q =        0        h =        0");
}

TEST(Dreiecke1, EveryPairThatFixesATriangle) {
  // The 3-4-5 triangle from pairs of its values, each entered at its field: the keys go
  // to the field by row and column.
  struct Case {
    const char* pair;
    const char* keys;
  };
  // clang-format off
  const Case cases[] = {
      {"c, p", "<Right><Right>5<Down><Left><Left>1.8"},
      {"c, h", "<Right><Right>5<Down>2.4"},
      {"p, q", "<Down>1.8<Enter>3.2"},
      {"b, h", "<Right>4<Down><Right>2.4"},
      {"a, α", "3<Down><Down>36.869897645844"},
      {"c, ß", "<Right><Right>5<Down><Down><Left>53.130102354156"},
      {"A, h", "<Down><Right><Right>2.4<Down>6"},
      {"α, A", "<Down><Down>36.869897645844<Right><Right>6"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Screen s = run_program(kDreiecke1 + c.keys + "<PgDn>");
    EXPECT_EQ(mask_line(s, 13), "a = 3cm             b = 4cm             c = 5cm") << c.pair;
    EXPECT_EQ(mask_line(s, 15), "p = 1.8cm           q = 3.2cm           h = 2.4cm") << c.pair;
    EXPECT_EQ(mask_line(s, 17), "α = 36.87°          ß = 53.13°          A = 6cm²") << c.pair;
  }
}

TEST(Dreiecke1, PairsWithoutOneSolution) {
  struct Case {
    const char* name;
    const char* keys;
  };
  const Case cases[] = {
      {"c = 5 with h = 3 (the height is too long)", "<Right><Right>5<Down>3"},
      {"a with q (a pair not solved)", "3<Down><Right>3.2"},
      {"α with ß", "<Down><Down>30<Enter>60"},
      {"c shorter than a", "2<Enter><Enter>1"},
      {"an angle of 90", "3<Down><Down>90"},
      {"p longer than c", "<Right><Right>2<Down><Left><Left>3"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kDreiecke1 + c.keys + "<PgDn>");
    EXPECT_EQ(left(s, 19, 40), "Keine oder keine eindeutige Lösung") << c.name;
    // A key takes the message away; the mask runs again with the values kept.
    const Screen after = run_program(kDreiecke1 + c.keys + "<PgDn><Enter>");
    EXPECT_EQ(left(after, 19, 40), "") << c.name;
    EXPECT_TRUE(in_highlight_bar(13, 13)) << c.name;  // field a edited
  }
}

TEST(Dreiecke1, ThreeValuesKeepTheMaskOpenWithoutAMessage) {
  const Screen s = run_program(kDreiecke1 + "3<Enter>4<Enter>5<PgDn>");
  EXPECT_EQ(mask_line(s, 13), "a =        3        b =        4        c =        5");
  EXPECT_EQ(left(s, 19, 40), "");
  EXPECT_TRUE(in_highlight_bar(13, 13));
  EXPECT_FALSE(in_highlight_bar(13, 33));
}

TEST(Dreiecke2, SideSideSide345) {
  const Screen s = run_program(kDreiecke2 + "3<Enter>4<Enter>5<PgDn>");
  EXPECT_EQ(s.text(2, 6, 35), "RECHNIKA : Dreiecke aus drei Größen");
  EXPECT_EQ(left(s, 4), "A(1/1) B(6/1) C(4.2/3.4)");
  EXPECT_EQ(left(s, 6), "Seiten   3.00   4.00    5.00");
  EXPECT_EQ(left(s, 8), "Winkel   36.9°  53.1°   90.0°");
  EXPECT_EQ(left(s, 10), "Höhen    4.00   3.00    2.40");
  EXPECT_EQ(left(s, 12), "S'halb   4.27   3.61    2.50");
  EXPECT_EQ(left(s, 14), "W'halb   4.22   3.35    2.42");
  // The circumcentre in the middle of c, from (1/1) to (6/1).
  EXPECT_EQ(left(s, 17), "Umkreis R= 2.5   M(3.5/1)");
  EXPECT_EQ(left(s, 19), "Inkreis r=  1    O(4/2)");
  EXPECT_EQ(left(s, 22), "Umfang=  12    Fläche=  6");
  testing_png::expect_screen_matches("geo1_dreieck_345_ega.png");
}

TEST(Dreiecke2, EachKindOfInput) {
  // The same triangle (sides 3, 4, 5) from every kind of three values.
  struct Case {
    const char* name;
    const char* keys;
    const char* corners;
  };
  const Case cases[] = {
      {"side, angle, side", "<Right>4<Enter>5<Enter>36.869897645844", "A(1/1) B(6/1) C(4.2/3.4)"},
      {"angle, side, angle", "<Right><Right>5<Enter>36.869897645844<Enter>53.130102354156",
       "A(1/1) B(6/1) C(4.2/3.4)"},
      {"side, angle, angle", "3<Down>36.869897645844<Enter>53.130102354156",
       "A(1/1) B(6/1) C(4.2/3.4)"},
      // Two sides and the angle at B: the names turn round until the angle is α.
      {"side, side, angle turned", "3<Enter><Enter>5<Down><Left>53.130102354156",
       "A(1/1) B(4/1) C(4/5)"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kDreiecke2 + c.keys + "<PgDn>");
    EXPECT_EQ(left(s, 4), c.corners) << c.name;
    EXPECT_EQ(left(s, 22), "Umfang=  12    Fläche=  6") << c.name;
  }
}

TEST(Dreiecke2, AmbiguousCaseShowsBothSolutionsInTurn) {
  // α = 30, a = 3, c = 5: b = 4.33 ± 1.66.
  const std::string keys = kDreiecke2 + "3<Enter><Enter>5<Enter>30<PgDn>";
  const Screen first = run_program(keys);
  EXPECT_EQ(canvas_note(first), "1. Lösung");
  EXPECT_EQ(left(first, 6), "Seiten   3.00   5.99    5.00");
  const Screen second = run_program(keys + "<Enter>");
  EXPECT_EQ(canvas_note(second), "2. Lösung");
  EXPECT_EQ(left(second, 6), "Seiten   3.00   2.67    5.00");
  EXPECT_EQ(left(second, 8), "Winkel   30.0°  26.4°  123.6°");
  const Screen again = run_program(keys + "<Enter> ");
  EXPECT_EQ(canvas_note(again), "1. Lösung");
  EXPECT_EQ(left(again, 6), "Seiten   3.00   5.99    5.00");
}

TEST(Dreiecke2, MessagesForWrongInput) {
  struct Case {
    const char* name;
    const char* keys;
    const char* message;
  };
  const Case cases[] = {
      {"three angles", "<Down>30<Enter>60<Enter>90", "Dreieck unbestimmt"},
      {"two values", "3<Enter>4", "Dreieck unbestimmt"},
      {"four values", "3<Enter>4<Enter>5<Enter>30", "Nur drei Größen eingeben"},
      {"sides against the triangle inequality", "1<Enter>2<Enter>5", "Keine Lösung"},
      {"two angles of 180 together", "2<Down>100<Enter>80", "Keine Lösung"},
      {"two angles of more than 180", "<Right>2<Down>120<Enter><Enter>70", "Keine Lösung"},
      {"an angle of 180", "2<Enter>3<Down>180", "Keine Lösung"},
      // SSW: the side opposite the obtuse angle is the shorter one.
      {"obtuse angle opposite the shorter side", "2<Enter><Enter>5<Enter>120", "Keine Lösung"},
      {"right angle opposite the shorter side", "2<Enter><Enter>5<Enter>90", "Keine Lösung"},
      // SSW: the side opposite α is shorter than the height on it.
      {"side too short to reach", "2<Enter><Enter>5<Enter>30", "Keine Lösung"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kDreiecke2 + c.keys + "<PgDn>");
    EXPECT_EQ(trimmed(s.text(15, 7, 30)), c.message) << c.name;
    EXPECT_EQ(s.attr(15, 6), 112) << c.name;
    // Back to the mask with the values kept.
    const Screen after = run_program(kDreiecke2 + c.keys + "<PgDn><Enter>");
    EXPECT_EQ(trimmed(after.text(15, 7, 30)), "") << c.name;
    EXPECT_EQ(after.text(2, 6, 35), "RECHNIKA : Dreiecke aus drei Größen") << c.name;
  }
}

TEST(Dreiecke3, TriangleFromItsCorners) {
  const Screen s = run_program(kDreiecke3 + "0<Enter>0<Enter>4<Enter>0<Enter>0<Enter>3<PgDn>");
  EXPECT_EQ(left(s, 4), "A(0/0) B(4/0) C(0/3)");
  EXPECT_EQ(left(s, 6), "Seiten   5.00   3.00    4.00");
  EXPECT_EQ(left(s, 8), "Winkel   90.0°  36.9°   53.1°");
  EXPECT_EQ(left(s, 17), "Umkreis R= 2.5   M(2/1.5)");
  EXPECT_EQ(left(s, 19), "Inkreis r=  1    O(1/1)");
}

TEST(Dreiecke3, CollinearPointsAreRefused) {
  const std::string keys = kDreiecke3 + "0<Enter>0<Enter>1<Enter>1<Enter>2<Enter>2<PgDn>";
  const Screen s = run_program(keys);
  EXPECT_EQ(trimmed(s.text(15, 7, 40)), "Die Punkte liegen auf einer Geraden");
  const Screen after = run_program(keys + "<Enter>");
  EXPECT_EQ(trimmed(after.text(15, 7, 40)), "");
  EXPECT_EQ(trimmed(after.text(8, 8, 40)), "A (        0/        0)");
  EXPECT_EQ(after.attr(8, 12), 112);  // the points again, from A
}

TEST(Dreiecke3, ObtuseTriangleOnCga) {
  // Both circles round at the CGA's tall pixels, the circumcircle clipped by the frame.
  run_program(kDreiecke3 + "0<Enter>0<Enter>6<Enter>0<Enter>1<Enter>1.5<PgDn>",
              platform::Adapter::cga);
  testing_png::expect_screen_matches("geo1_dreieck_stumpf_cga.png");
}

}  // namespace
