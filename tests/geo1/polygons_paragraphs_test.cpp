// "Vielecke", "Abbildungen" and "Koordinatensysteme" driven from the menu.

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
const std::string kVielecke = kGeometrie + "<Down><Down><Down><Enter>";
const std::string kAbbildungen = kGeometrie + "<Down><Down><Down><Down><Enter>";
const std::string kKoordinaten = kGeometrie + "<Down><Down><Down><Down><Down><Enter>";

// Window 1's text on screen row r (columns 6 to 35, left of the drawing).
std::string left(const Screen& s, int r) { return trimmed(s.text(r, 6, 30)); }

// The points as typed into the mask, x and y of each with ENTER between.
std::string points(std::initializer_list<const char*> coordinates) {
  std::string keys;
  for (const char* c : coordinates) keys += std::string(c) + "<Enter>";
  return keys;
}

TEST(Vielecke, UnitSquareBothWays) {
  struct Case {
    const char* name;
    std::string keys;
    const char* area;
  };
  const Case cases[] = {
      {"counter-clockwise", points({"0", "0", "1", "0", "1", "1", "0", "1"}), "Fläche = 1"},
      {"clockwise", points({"0", "0", "0", "1", "1", "1", "1", "0"}), "Fläche =-1"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kVielecke + c.keys + "<PgDn>");
    EXPECT_EQ(s.text(2, 6, 21), "RECHNIKA : Vielecke  ") << c.name;
    EXPECT_EQ(left(s, 5), "Ecken :") << c.name;
    EXPECT_EQ(left(s, 6), "        A(0/0)") << c.name;
    EXPECT_EQ(left(s, 9), c.name == std::string("clockwise") ? "        D(1/0)" : "        D(0/1)")
        << c.name;
    EXPECT_EQ(left(s, 11), c.area) << c.name;
    EXPECT_EQ(left(s, 13), "Umfang = 4") << c.name;
    EXPECT_EQ(left(s, 15), "S(0.5/0.5)") << c.name;
  }
}

TEST(Vielecke, LastCornerIsTheLastPointAwayFromTheOriginAmongTheFirstTwelve) {
  // A triangle, then point 13 (seven rows down the second column), which is not looked at.
  std::string down;
  for (int i = 0; i < 9; ++i) down += "<Down>";
  const Screen s = run_program(kVielecke + points({"0", "0", "4", "0", "4", "3"}) + down +
                               "7<Enter>7<Enter><PgDn>");
  EXPECT_EQ(left(s, 8), "        C(4/3)");
  EXPECT_EQ(left(s, 9), "");
  EXPECT_EQ(left(s, 10), "Fläche = 6");
  EXPECT_EQ(left(s, 12), "Umfang = 12");
  EXPECT_EQ(left(s, 14), "S(2.67/1)");
}

TEST(Vielecke, HatchesAConcavePolygon) {
  // An arrow head, listed clockwise: the area is negative, the hatching stays inside.
  const std::string keys = points({"-2", "-1", "0", "3", "2", "-1", "0", "0.5"});
  const Screen s = run_program(kVielecke + keys + "<PgDn>");
  EXPECT_EQ(left(s, 11), "Fläche =-5");
  testing_png::expect_screen_matches("geo1_vielecke_ega.png");
}

TEST(Vielecke, TooFewPointsKeepTheMaskOpen) {
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case cases[] = {
      {"one point", points({"1", "1"})},
      // Point 13 stands in the second column of the mask: seven points down from A.
      {"only point 13",
       "<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>5<Enter>5<Enter>"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kVielecke + c.keys + "<PgDn>");
    EXPECT_EQ(page_line(s, 4), "Berechnet werden Fläche, Umfang und Schwerpunkt eines n-Ecks.")
        << c.name;
    EXPECT_EQ(s.attr(8, 10 + 3), 112) << c.name;  // the mask runs again from point A
  }
}

// The triangle (1/0), (2/0), (1/1) of every test of the mappings.
const std::string kTriangle = points({"1", "0", "2", "0", "1", "1"}) + "<PgDn>";

TEST(Abbildungen, ImagesUnderEveryKindOfMapping) {
  struct Case {
    const char* name;
    const char* chain;
    const char* description;
    const char* image;
  };
  const Case cases[] = {
      {"rotation by 90 about the origin", "D0<Enter>0<Enter>90<Enter>", "um Z(0/0) mit α=90°",
       "A(0/1) B(0/2) C(-1/1)"},
      {"translation", "V1<Enter>-2<Enter>", "um dx= 1  und dy=-2", "A(2/-2) B(3/-2) C(2/-1)"},
      {"reflection in a vertical line", "G1<Enter>0<Enter>1<Enter>5<Enter>", "an P(1/0) Q(1/5)",
       "A(1/0) B(0/0) C(1/1)"},
      {"reflection in y = x", "G0<Enter>0<Enter>1<Enter>1<Enter>", "an P(0/0) Q(1/1)",
       "A(0/1) B(0/2) C(1/1)"},
      {"point reflection", "P1<Enter>1<Enter>", "an Z(1/1)", "A(1/2) B(0/2) C(1/1)"},
      {"dilation", "Z1<Enter>0<Enter>3<Enter>", "an Z(1/0) mit k=3", "A(1/0) B(4/0) C(1/3)"},
      {"shear along the x axis by 45", "S0<Enter>0<Enter>1<Enter>0<Enter>45<Enter>",
       "an P(0/0) Q(1/0) mit α=45°", "A(1/0) B(2/0) C(0/1)"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kAbbildungen + kTriangle + c.chain + "<PgDn>");
    EXPECT_EQ(left(s, 4), "Urbild:") << c.name;
    EXPECT_EQ(left(s, 5), "A(1/0) B(2/0) C(1/1)") << c.name;
    EXPECT_EQ(left(s, 8), c.description) << c.name;
    EXPECT_EQ(left(s, 9), c.image) << c.name;
  }
}

TEST(Abbildungen, ChainOfMappingsMapsEachImageOn) {
  const std::string chain = "D0<Enter>0<Enter>90<Enter>2<Enter>V1<Enter>1<Enter>3<Enter>";
  const Screen s = run_program(kAbbildungen + kTriangle + chain + "<PgDn>");
  EXPECT_EQ(left(s, 7), "Drehung:");
  EXPECT_EQ(left(s, 9), "A(0/1) B(0/2) C(-1/1)");
  EXPECT_EQ(left(s, 11), "Verschiebung:");
  EXPECT_EQ(left(s, 13), "A(1/2) B(1/3) C(0/2)");
}

TEST(Abbildungen, PagesAndAChainWithoutMappings) {
  // No mapping: PgDn keeps the mask open, PgUp goes back to the polygon.
  Screen s = run_program(kAbbildungen + kTriangle + "<PgDn>");
  EXPECT_EQ(page_line(s, 4),
            "Bestimmen Sie nun die Abbildungen, denen das n_Eck unterworfen und die");
  EXPECT_EQ(s.attr(16, 6), 112);  // the kind field of the first mapping is edited again
  s = run_program(kAbbildungen + kTriangle + "<PgUp>");
  EXPECT_EQ(page_line(s, 4), "Geben Sie zunächst das n_Eck ein, das Sie abbilden wollen.");
  // The drawing page: PgUp goes back to the chain, any other key to the polygon, which
  // is shown again.
  const std::string drawn = kAbbildungen + kTriangle + "V1<Enter>1<Enter><PgDn>";
  s = run_program(drawn + "<PgUp>");
  EXPECT_EQ(trimmed(s.text(16, 6, 70)),
            "V: Verschiebung um dx=       1 und dy=        1 .................   1");
  s = run_program(drawn + "<Enter>");
  EXPECT_EQ(trimmed(s.text(10, 10, 30)), "B (        2/        0)");
}

TEST(Abbildungen, DrawsEachImageInItsLineStyle) {
  // A triangle off the grid lines under four mappings: rotated (dashed), reflected in the
  // origin (dotted), reflected in y = x - 1 (dash-dot) and sheared (solid).
  const std::string triangle = points({"1", "0.5", "3", "1", "1.5", "2"}) + "<PgDn>";
  const std::string chain =
      "D0<Enter>0<Enter>90<Enter>2<Enter>"
      "Z0<Enter>0<Enter>-1<Enter>3<Enter>"
      "G0<Enter>-1<Enter>1<Enter>0<Enter>4<Enter>"
      "S0<Enter>0<Enter>1<Enter>0<Enter>30<Enter>1<Enter>";
  const Screen s = run_program(kAbbildungen + triangle + chain + "<PgDn>");
  EXPECT_EQ(left(s, 4), "Urbild:");
  EXPECT_EQ(left(s, 9), "A(-0.5/1) B(-1/3) C(-2/1.5)");
  EXPECT_EQ(left(s, 13), "A(0.5/-1) B(1/-3) C(2/-1.5)");
  EXPECT_EQ(left(s, 17), "A(0/-0.5) B(-2/0) C(-0.5/1)");
  EXPECT_EQ(left(s, 21), "A(0.29/-0.5) B(-2/0)");
  EXPECT_EQ(left(s, 22), "C(-1.08/1)");  // a point is never broken
  testing_png::expect_screen_matches("geo1_abbildungen_ega.png");
}

TEST(Koordinatensysteme, BothConversionsOnEveryKey) {
  struct Case {
    const char* name;
    const char* keys;
    int row;
    const char* shown;
  };
  const Case cases[] = {
      {"r = 2, β = 90", "2<Enter>90<Enter>", 7,
       "r =        2   ß =       90°   -->    x =        0   y =        2"},
      {"x = -1, y = 0", "<Down>-1<Enter>0<Enter>", 12,
       "x =       -1   y =        0    -->    r =        1   ß =      180°"},
      {"x = 0, y = -2", "<Down>0<Enter>-2<Enter>", 12,
       "x =        0   y =       -2    -->    r =        2   ß =      270°"},
      {"r = 1, β = 45", "1<Enter>45<Enter>", 7,
       "r =        1   ß =       45°   -->    x =   0.7071   y =   0.7071"},
      // Recomputed as soon as the field is left, whichever key leaves it.
      {"x = 3 then up", "<Down>3<Up>", 12,
       "x =        3   y =        0    -->    r =        3   ß =        0°"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kKoordinaten + c.keys);
    EXPECT_EQ(trimmed(s.text(c.row, 6, 73)), c.shown) << c.name;
  }
  const Screen s = run_program(kKoordinaten);
  EXPECT_EQ(page_line(s, 5), "Umwandlung von Polarkoordinaten in kartesische Koordinaten :");
  EXPECT_EQ(page_line(s, 10), "Umwandlung von kartesischen Koordinaten in Polarkoordinaten :");
  EXPECT_EQ(s.attr(7, 10), 112);  // r is edited first
  EXPECT_EQ(s.attr(7, 48), 30);   // the results in class "m"
}

}  // namespace
