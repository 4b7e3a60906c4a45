// The space geometry paragraphs driven from the menu: the pages they show, the messages
// of their impossible cases, and reference drawings.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/headless_run.hpp"
#include "support/reference_image.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

// GEOMETRIE, then item k (1-based).
std::string item(int k) {
  // The first <Right><Right> opens the menu column, and k - 1 <Down> keys walk to the entry:
  // item(1) needs none, item(7) presses <Down> six times.
  std::string keys = "<Right><Right>";
  for (int i = 1; i < k; ++i) keys += "<Down>";
  return keys + "<Enter>";
}
// The numbers are positions in the menu, so an entry added or moved ahead of these shifts the keys
// of the ones behind it, and the tests would then open the wrong paragraph.
const std::string kEbene = item(7), kKugel = item(8), kGeraden = item(9), kEbenen = item(10),
                  kKugeln = item(11), kEbeneKugel = item(12);

// Window 1's row r (screen row r + 3), the columns left of the drawing.
std::string left(const Screen& s, int r) { return trimmed(s.text(r + 3, 6, 40)); }
// The whole width of window 1's row r.
std::string wide(const Screen& s, int r) { return trimmed(s.text(r + 3, 6, 73)); }

// Whether some screen row holds the text.
bool shows(const Screen& s, const std::string& text) {
  // The search goes row by row over the full width, drawing included, so a text that wraps onto a
  // second row is not found.
  for (int r = 1; r <= 25; ++r)
    if (s.text(r, 1, 80).find(text) != std::string::npos) return true;
  return false;
}

// Numbers typed one after the other, each ended with ENTER.
std::string typed(std::initializer_list<const char*> numbers) {
  // The last number gets its <Enter> too, and nothing here closes the mask: callers append <PgDn>
  // themselves.
  std::string keys;
  for (const char* n : numbers) keys += std::string(n) + "<Enter>";
  return keys;
}

// The distances follow from |d| divided by the length of the normal: 1/√3 = 0.5774, 0.5/√3 =
// 0.2887, 1/√2 = 0.7071. An axis whose coefficient is 0 has no trace point, so y - z = 0 lists Sy
// and Sz without Sx, and z = 1 leaves Sz alone.
TEST(Ebene, EquationDistanceAndTracePoints) {
  struct Case {
    const char* what;
    // Nine numbers, the x, y and z of A, then of B, then of C.
    std::string points;
    const char* given;
    // The equation writes .5 without the leading zero and keeps two blanks after the equals sign,
    // while the point lists write 0.5; both spellings are part of the expectation.
    const char* equation;
    const char* distance;
    const char* traces;
    // The label of the axis scale, looked for on the whole screen because left() reads no further
    // than column 45.
    const char* scale;
  } cases[] = {
      {"unit points", typed({"1", "0", "0", "0", "1", "0", "0", "0", "1"}),
       "A(1/0/0), B(0/1/0), C(0/0/1)", "x + y + z =  1", "d = 0.5774",
       "Sx(1/0/0), Sy(0/1/0), Sz(0/0/1)", "1 Skalenstrich = 1 LE"},
      {"half points", typed({".5", "0", "0", "0", ".5", "0", "0", "0", ".5"}),
       "A(0.5/0/0), B(0/0.5/0), C(0/0/0.5)", "x + y + z =  .5", "d = 0.2887",
       "Sx(0.5/0/0), Sy(0/0.5/0), Sz(0/0/0.5)", "1 Skalenstrich = .4 LE"},
      {"through the origin", typed({"0", "0", "0", "1", "0", "0", "0", "1", "1"}),
       "A(0/0/0), B(1/0/0), C(0/1/1)", "y - z =  0", "d = 0", "Sy(0/0/0), Sz(0/0/0)",
       "1 Skalenstrich = .2 LE"},
      {"z = 1", typed({"0", "0", "1", "1", "0", "1", "0", "1", "1"}),
       "A(0/0/1), B(1/0/1), C(0/1/1)", "z =  1", "d = 1", "Sz(0/0/1)", "1 Skalenstrich = 1 LE"},
      {"parallel to the z axis", typed({"1", "0", "0", "0", "1", "0", "1", "0", "1"}),
       "A(1/0/0), B(0/1/0), C(1/0/1)", "x + y =  1", "d = 0.7071", "Sx(1/0/0), Sy(0/1/0),",
       "1 Skalenstrich = 1 LE"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kEbene + c.points + "<PgDn>");
    EXPECT_EQ(s.text(2, 6, 34), "RECHNIKA : Ebene durch drei Punkte") << c.what;
    EXPECT_EQ(left(s, 1), "Ebene durch die Punkte:") << c.what;
    EXPECT_EQ(left(s, 2), c.given) << c.what;
    EXPECT_EQ(left(s, 4), "Punkt-Richtungs-Form:") << c.what;
    EXPECT_EQ(left(s, 11), "Koordinatengleichung:") << c.what;
    EXPECT_EQ(left(s, 12), c.equation) << c.what;
    EXPECT_EQ(left(s, 15), "Abstand vom Ursprung:") << c.what;
    EXPECT_EQ(left(s, 16), c.distance) << c.what;
    EXPECT_EQ(left(s, 18), "Spurpunkte:") << c.what;
    EXPECT_EQ(left(s, 19), c.traces) << c.what;
    EXPECT_TRUE(shows(s, c.scale)) << c.what;
  }
}

// With A as the base point the page takes the directions A - B = (1/-1/0) and A - C = (1/0/-1),
// not B - A and C - A. The signs in the brackets depend on that choice, and the bracket widens by
// one column to hold them.
TEST(Ebene, PointDirectionFormOfTheUnitPoints) {
  const Screen s =
      run_program(kEbene + typed({"1", "0", "0", "0", "1", "0", "0", "0", "1"}) + "<PgDn>");
  EXPECT_EQ(left(s, 5), "     ┌ ┐     ┌  ┐     ┌  ┐");
  EXPECT_EQ(left(s, 6), " ->  │1│     │ 1│     │ 1│");
  EXPECT_EQ(left(s, 7), " x = │0│ + r∙│-1│ + s∙│ 0│");
  EXPECT_EQ(left(s, 8), "     │0│     │ 0│     │-1│");
  EXPECT_EQ(left(s, 9), "     └ ┘     └  ┘     └  ┘");
  // The image check is given no screen, just the reference's name, so it has to follow the run
  // whose drawing it means, before another run_program replaces it.
  testing_png::expect_screen_matches("geo2_ebene_ega.png");
}

// The three points are 1, 2 and 3 times (1/1/1), so A - B and A - C are multiples of one another
// and span no plane.
TEST(Ebene, CollinearPointsAreRefusedAndKept) {
  const std::string points = typed({"1", "1", "1", "2", "2", "2", "3", "3", "3"});
  const Screen message = run_program(kEbene + points + "<PgDn>");
  EXPECT_TRUE(shows(message, "Die Punkte liegen auf einer Geraden"));
  // After a key the mask runs again with the points as typed.
  const Screen again = run_program(kEbene + points + "<PgDn><Enter>");
  EXPECT_FALSE(shows(again, "Die Punkte liegen auf einer Geraden"));
  EXPECT_TRUE(shows(again, "Drei Raumpunkte, die nicht auf einer Geraden liegen, bestimmen genau"));
  EXPECT_TRUE(shows(again, "3"));
}

// The four points all have distance 1 from the origin, which gives the centre (0/0/0). The number
// after the equals sign is the square of the radius, matching the exponent 2 that stands on the
// top row of the bracket.
TEST(Kugel, UnitSphereThroughFourPoints) {
  const Screen s = run_program(
      kKugel + typed({"1", "0", "0", "-1", "0", "0", "0", "1", "0", "0", "0", "1"}) + "<PgDn>",
      platform::Adapter::cga);
  EXPECT_EQ(left(s, 1), "Kugel durch die Punkte:");
  EXPECT_EQ(left(s, 2), "    A(1/0/0)");
  EXPECT_EQ(left(s, 3), "    B(-1/0/0)");
  EXPECT_EQ(left(s, 5), "    D(0/0/1)");
  EXPECT_EQ(left(s, 7), "    ┌      ┌ ┐ ┐2");
  EXPECT_EQ(left(s, 8), "    │ ->   │0│ │");
  EXPECT_EQ(left(s, 9), "K : │ x  - │0│ │ = 1");
  EXPECT_EQ(left(s, 11), "    └      └ ┘ ┘");
  testing_png::expect_screen_matches("geo2_kugel_cga.png");
}

TEST(Kugel, CentreRoundedToTwoDecimals) {
  // Through (0/0/0), (1/0/0), (0/1/0), (0/0/1): centre (0.5/0.5/0.5), r^2 = 0.75.
  const Screen s = run_program(
      kKugel + typed({"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "1"}) + "<PgDn>");
  EXPECT_EQ(left(s, 8), "    │ ->   │.5│ │");
  EXPECT_EQ(left(s, 9), "K : │ x  - │.5│ │ = .75");
}

// Three points on one line share a plane with whatever fourth point is typed, so that case ends in
// the same message. In the second case the first three points lie in x + y + z = 1, and so does
// (1/1/-1), since 1 + 1 - 1 = 1.
TEST(Kugel, PointsInOnePlaneAreRefused) {
  struct Case {
    const char* what;
    std::string points;
  } cases[] = {
      {"three collinear", typed({"0", "0", "0", "1", "1", "1", "2", "2", "2", "5", "-1", "3"})},
      {"four in a plane", typed({"1", "0", "0", "0", "1", "0", "0", "0", "1", "1", "1", "-1"})},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kKugel + c.points + "<PgDn>");
    EXPECT_TRUE(shows(s, "Die Punkte liegen in einer Ebene")) << c.what;
  }
}

// P, u, Q, v typed into the mask, which runs component by component across the vectors.
std::string lines(const double (&v)[4][3]) {
  // The outer loop runs over the components and the inner one over the vectors, so the x of P, u,
  // Q and v come first. {0,0,0}, {1,0,0}, {0,1,0}, {0,1,0} is typed as 0 1 0 0, then 0 0 1 1, then
  // 0 0 0 0. Swapping the loops would fill the mask with other lines.
  std::string keys;
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 4; ++k) {
      const double x = v[k][j];
      // std::to_string of a double writes six decimals, so a whole value goes through int to be
      // typed as 1 instead of 1.000000. The cast needs values within the range of int.
      keys += (x == static_cast<int>(x) ? std::to_string(static_cast<int>(x)) : std::to_string(x)) +
              "<Enter>";
    }
  // Unlike typed(), this already ends with <PgDn>, so callers add nothing to show the result.
  return keys + "<PgDn>";
}

// g is the x axis. h starts at (0/1/0) with direction (0/1/0) and reaches the origin at s = -1,
// while g is there at r = 0. Both lines pass through the origin, hence the two distances of 0.
TEST(SchnittVonZweiGeraden, MeetingInTheOrigin) {
  const Screen s = run_program(kGeraden + lines({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}}));
  EXPECT_EQ(wide(s, 12), "Schnittpunkt von g und h : S(0/0/0)   ( r=0, s=-1 )");
  EXPECT_EQ(wide(s, 14), "Winkel zwischen g und h  : 90°");
  EXPECT_EQ(wide(s, 16), "Abstände zum Ursprung    : d(g,O) =0 ,  d(h,O) =0");
}

// A direction of length 0 is reported for the line it belongs to. The anti-parallel case has v =
// -2u, so the test for parallel lines must not depend on the sign of the factor. The skew lines
// are the x axis and a line along y at height z = 1.
TEST(SchnittVonZweiGeraden, TheMessagesOfLinesThatDoNotMeet) {
  struct Case {
    const char* what;
    // The vectors in the order lines() expects: P and u of g, then Q and v of h.
    double v[4][3];
    const char* message;
  } cases[] = {
      {"g without direction", {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}}, "Gerade g unbestimmt"},
      {"h without direction", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, "Gerade h unbestimmt"},
      {"parallel", {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {2, 2, 2}}, "Die Geraden sind parallel"},
      {"anti-parallel",
       {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {-2, -2, -2}},
       "Die Geraden sind parallel"},
      {"skew", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, "Die Geraden sind windschief"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kGeraden + lines(c.v));
    EXPECT_TRUE(shows(s, c.message)) << c.what;
    EXPECT_FALSE(shows(s, "Schnittpunkt von g und h")) << c.what;
  }
}

TEST(SchnittVonZweiGeraden, ParallelProjectionOfTheChosenCoordinatesEndsInTheErrorBox) {
  // The lines meet in the origin, but in x and y both directions read (1, 1).
  const Screen s = run_program(kGeraden + lines({{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 1}}));
  EXPECT_FALSE(shows(s, "Schnittpunkt von g und h"));
  EXPECT_TRUE(shows(s, "Division by zero."));
}

// The two planes typed into the mask: a, b, c, d of each.
std::string planes(std::initializer_list<const char*> coefficients) {
  // Eight numbers, with d on the right-hand side of the equation: 1, 0, 0, 1 means x = 1.
  return typed(coefficients) + "<PgDn>";
}

// The line runs parallel to the z axis through (1/2/0), so its distance from the origin is √(1 +
// 4) = 2.2361.
TEST(SchnittVonZweiEbenen, AxisPlanesAndFractions) {
  const Screen s = run_program(kEbenen + planes({"1", "0", "0", "1", "0", "1", "0", "2"}));
  EXPECT_EQ(left(s, 1), "Gegeben sind die beiden Ebenen:");
  EXPECT_EQ(left(s, 3), "E1 : x = 1");
  EXPECT_EQ(left(s, 5), "E2 : y = 2");
  EXPECT_EQ(left(s, 7), "Schnittgerade der Ebenen:");
  EXPECT_EQ(left(s, 8), "     ┌ ┐     ┌ ┐");
  EXPECT_EQ(left(s, 9), " ->  │1│     │0│");
  EXPECT_EQ(left(s, 10), " x = │2│ + r∙│0│");
  EXPECT_EQ(left(s, 11), "     │0│     │1│");
  EXPECT_EQ(left(s, 14), "Abstand vom Ursprung:");
  EXPECT_EQ(left(s, 15), "d =2.2361");
  EXPECT_EQ(left(s, 17), "Schnittwinkel der Ebenen:");
  EXPECT_EQ(left(s, 18), "α =90°");

  // 2x = 1 and 3y = 1 meet in x = 1/2, y = 1/3, which the vector shows as fractions; a whole
  // number is centred in the wider column. The distance is √(1/4 + 1/9) = 0.6009.
  const Screen f = run_program(kEbenen + planes({"2", "0", "0", "1", "0", "3", "0", "1"}));
  EXPECT_EQ(left(f, 3), "E1 : 2x = 1");
  EXPECT_EQ(left(f, 9), " ->  │1/2│     │0│");
  EXPECT_EQ(left(f, 10), " x = │1/3│ + r∙│0│");
  EXPECT_EQ(left(f, 11), "     │ 0 │     │1│");
  EXPECT_EQ(left(f, 15), "d =0.6009");
}

// The second normal is -2 times the first, but 5 is not -2 times 1, so these are two different
// planes with no common point.
TEST(SchnittVonZweiEbenen, ParallelPlanesAreRefused) {
  const Screen s = run_program(kEbenen + planes({"1", "1", "1", "1", "-2", "-2", "-2", "5"}));
  EXPECT_TRUE(shows(s, "Die beiden Ebenen sind parallel"));
}

// With equal radii the circle lies halfway between the centres, at x = 1, and its radius is √(2² -
// 1²) = 1.73.
TEST(SchnittVonZweiKugeln, TheCircleOfTwoEqualSpheres) {
  // The second sphere typed first would make no difference: the larger one comes first.
  const Screen s = run_program(kKugeln + typed({"0", "0", "0", "2", "2", "0", "0", "2"}) + "<PgDn>",
                               platform::Adapter::hercules);
  EXPECT_EQ(left(s, 1), "Gegeben sind die beiden Kugeln:");
  EXPECT_EQ(left(s, 3), "k1 : M(0/0/0),  r = 2");
  EXPECT_EQ(left(s, 5), "k2 : M(2/0/0),  r = 2");
  EXPECT_EQ(left(s, 8), "Schnittkreis:");
  EXPECT_EQ(left(s, 10), "M(1/0/0),  r =1.73");
  EXPECT_EQ(left(s, 13), "Schnittebene:");
  EXPECT_EQ(left(s, 15), "E : x = 1");
  testing_png::expect_screen_matches("geo2_kugeln_hercules.png");
}

// The sphere with r = 1 is typed first and still appears as k2. The centres are 3 = 2 + 1 apart,
// so the spheres touch in (2/0/0), shown as a circle of radius 0.
TEST(SchnittVonZweiKugeln, LargerFirstTouchingAllowedApartRefused) {
  const Screen larger =
      run_program(kKugeln + typed({"3", "0", "0", "1", "0", "0", "0", "2"}) + "<PgDn>");
  EXPECT_EQ(left(larger, 3), "k1 : M(0/0/0),  r = 2");
  EXPECT_EQ(left(larger, 5), "k2 : M(3/0/0),  r = 1");
  EXPECT_EQ(left(larger, 10), "M(2/0/0),  r =0");
  // The first pair is 3 apart with radii adding up to 2. The second pair is one and the same
  // sphere typed twice, which has no single circle of intersection and gets the same message.
  for (const std::string& keys : {typed({"0", "0", "0", "1", "3", "0", "0", "1"}),
                                  typed({"1", "1", "1", "2", "1", "1", "1", "2"})}) {
    const Screen s = run_program(kKugeln + keys + "<PgDn>");
    EXPECT_TRUE(shows(s, "Die beiden Kugeln schneiden sich nicht")) << keys;
  }
}

// The mask takes a, b, c, d of the plane and then the centre and radius. The centre (0/0/1) lies
// at distance 1 = r from z = 0, so the sphere touches the plane in the origin.
TEST(SchnittVonEbeneUndKugel, TouchingAndMissing) {
  const Screen s =
      run_program(kEbeneKugel + typed({"0", "0", "1", "0", "0", "0", "1", "1"}) + "<PgDn>");
  EXPECT_EQ(left(s, 1), "Gegeben sind die Ebene");
  EXPECT_EQ(left(s, 3), "E : z = 0");
  EXPECT_EQ(left(s, 5), "und die Kugel");
  EXPECT_EQ(left(s, 8), "K : │ x  - │0│ │ = 1");
  EXPECT_EQ(left(s, 9), "    │      │1│ │");
  EXPECT_EQ(left(s, 13), "Schnittkreis von K und E :");
  EXPECT_EQ(left(s, 15), "M(0/0/0), r=0");
  // Centre at height 3 with radius 5: the circle's radius is √(25 - 9) = 4.
  const Screen cut =
      run_program(kEbeneKugel + typed({"0", "0", "1", "0", "0", "0", "3", "5"}) + "<PgDn>");
  EXPECT_EQ(left(cut, 15), "M(0/0/0), r=4");
  // The plane is 10/√3 ≈ 5.77 away from the centre, more than the radius 1.
  const Screen apart =
      run_program(kEbeneKugel + typed({"1", "1", "1", "10", "0", "0", "0", "1"}) + "<PgDn>");
  EXPECT_TRUE(shows(apart, "Ebene und Kugel schneiden sich nicht"));
}

// Both visits have to be in one key string: the second <Enter> opens the entry the menu still has
// selected, and no numbers are typed again, so what the mask shows comes from the first visit.
TEST(SpaceParagraphs, InputsAreKeptFromOneVisitToTheNext) {
  // Two spheres typed, the result left with ESC, the item opened again.
  const Screen s =
      run_program(kKugeln + typed({"0", "0", "0", "2", "2", "0", "0", "2"}) + "<PgDn><Esc><Enter>");
  EXPECT_EQ(trimmed(s.text(7, 6, 70)),
            "1. Kugel:  M (          0/         0/         0)   r =         2");
  EXPECT_EQ(trimmed(s.text(9, 6, 70)),
            "2. Kugel:  M (          2/         0/         0)   r =         2");
  // The lines' vectors likewise, after a refused pair (the menu keeps the item open).
  const Screen g = run_program(kGeraden + lines({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}) +
                               "<Enter><Esc><Enter>");
  // This row holds the y components of P, u, Q and v; of these just v has a 1, which also shows
  // that the vectors were not mixed up.
  EXPECT_EQ(trimmed(g.text(9, 6, 70)),
            "g: x = │        0│ + r∙│        0│, h: x = │        0│ + s∙│        1│");
}

TEST(SpaceParagraphs, PlaneWithoutNormalKeepsTheMaskOpen) {
  // a = b = c = 0: the mask simply runs again, no page and no message.
  const Screen s =
      run_program(kEbeneKugel + typed({"0", "0", "0", "1", "0", "0", "0", "1"}) + "<PgDn>");
  // The explanatory sentence belongs to the mask, so finding it shows that the mask is open.
  EXPECT_TRUE(shows(s, "Das Programm bestimmt den Schnittkreis einer Ebene mit einer Kugel."));
  EXPECT_FALSE(shows(s, "Schnittkreis von K und E"));
}

}  // namespace
