// The worked steps of "Rechtwinklige Dreiecke" and "Dreiecke aus drei Größen", opened with
// F7 on their result pages: reviewed references of the triangle 3, 4, 5, the graphics page
// put back as it was, and the steps against the result page and against the triangle
// they were made from on random input.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "iolib/number_format.hpp"
#include "platform/machine.hpp"
#include "support/headless_run.hpp"
#include "support/reference_screen.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::expect_reference_screen;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::stripped;

const std::string kDreiecke1 = "<Right><Right><Enter>";
const std::string kDreiecke2 = "<Right><Right><Down><Enter>";

std::string area_row(const Screen& s, int row) { return stripped(s.text(row, 6, 73)); }

// The last n rows of the steps that are not blank, after End.
std::vector<std::string> last_step_lines(const Screen& s, std::size_t n) {
  std::vector<std::string> rows;
  for (int row = 22; row >= 4 && rows.size() < n; --row)
    if (!area_row(s, row).empty()) rows.insert(rows.begin(), area_row(s, row));
  return rows;
}

// The keys that type the values into the fields of a mask filled row by row with ENTER;
// fields without a value keep their 0.
std::string field_keys(const std::vector<std::string>& values) {
  std::string keys;
  for (std::size_t k = 0; k < values.size(); ++k)
    keys += values[k] + (k + 1 < values.size() ? "<Enter>" : "");
  return keys + "<PgDn>";
}

// A number typed with 4 decimals, the way the mask takes it.
std::string typed(double v) { return iolib::xstr_s(std::round(v * 10000) / 10000); }

struct Shown {
  Screen screen;
  std::vector<std::uint8_t> frame;
};
Shown shown(const std::string& keys) {
  Shown s{run_program(keys), {}};
  s.frame = platform::pc().video.frame();
  return s;
}

TEST(RightTriangleSteps, ReferenceOfTheLegs3And4) {
  expect_reference_screen(run_program(kDreiecke1 + "3<Enter>4<PgDn><F7>"),
                          "steps/dreieck_rechtwinklig_3_4.txt");
}

TEST(TriangleSteps, ReferenceOfTheSides3And4And5) {
  const std::string keys = kDreiecke2 + "3<Enter>4<Enter>5<PgDn><F7>";
  expect_reference_screen(run_program(keys), "steps/dreieck_345_seite1.txt");
  expect_reference_screen(run_program(keys + "<End>"), "steps/dreieck_345_ende.txt");
}

TEST(TriangleSteps, AnyKeyPutsTheGraphicsPageBackAsItWas) {
  const std::string pages[] = {
      kDreiecke1 + "3<Enter>4<PgDn>", kDreiecke2 + "3<Enter>4<Enter>5<PgDn>",
      kDreiecke2 + "3<Enter><Enter>5<Enter>30<PgDn>",         // the first of two solutions
      kDreiecke2 + "3<Enter><Enter>5<Enter>30<PgDn><Enter>",  // the second
  };
  for (const std::string& page : pages) {
    const Shown before = shown(page);
    EXPECT_EQ(before.screen.text(2, 51, 14), "F7 = Rechenweg") << page;
    for (const char* key : {"x", "<Esc>", "<Enter>"}) {
      const Shown after = shown(page + "<F7><PgDn>" + key);
      EXPECT_EQ(after.screen.rows, before.screen.rows) << page << key;
      EXPECT_EQ(after.screen.attrs, before.screen.attrs) << page << key;
      EXPECT_TRUE(after.frame == before.frame) << page << key;
    }
  }
  // The key after the steps is the page's own again: back to the mask with the values.
  const Screen mask = run_program(pages[0] + "<F7>x<Enter>");
  EXPECT_EQ(stripped(mask.text(13, 9, 60)), "a =        3        b =        4        c =        0");
  // Two solutions: the next key after the steps of the first shows the second.
  EXPECT_EQ(stripped(run_program(pages[2] + "<F7>x<Enter>").text(5, 39, 20)), "2. Lösung");
}

TEST(TriangleSteps, TheHardcopyKeysPrintTheStepsAndLeaveThemStanding) {
  const std::string steps = kDreiecke1 + "3<Enter>4<PgDn><F7>";
  const Screen shown = run_program(steps);
  const std::string printer = ::testing::TempDir() + "triangle_steps.prn";
  for (const char* key : {"<F9>", "<F10>"}) {
    std::remove(printer.c_str());
    EXPECT_EQ(run_program(steps + key, platform::Adapter::ega, printer).rows, shown.rows) << key;
    std::ifstream in(printer, std::ios::binary);
    const std::string printed((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // The screen as code page 437 text: the title and a step with its numbers.
    EXPECT_NE(printed.find("RECHNIKA : Rechenweg"), std::string::npos) << key;
    EXPECT_NE(printed.find("c = \xFB(a\xFD + b\xFD) = \xFB(3\xFD + 4\xFD) = 5"), std::string::npos)
        << key;
  }
  std::remove(printer.c_str());
  // After the hardcopy, a key still returns to the result page as it was.
  EXPECT_EQ(
      run_program(kDreiecke1 + "3<Enter>4<PgDn><F7><F9>x", platform::Adapter::ega, printer).rows,
      run_program(kDreiecke1 + "3<Enter>4<PgDn>").rows);
  std::remove(printer.c_str());
}

// The nine quantities of the right triangle with the legs a and b, in the order of the
// mask: a, b, c, p, q, h, α, ß, A.
std::vector<double> right_triangle(double a, double b) {
  const long double c = std::hypot(static_cast<long double>(a), static_cast<long double>(b));
  const long double p = a * static_cast<long double>(a) / c, q = c - p;
  const long double degrees = 180 / std::acos(-1.0L);
  return {a,
          b,
          static_cast<double>(c),
          static_cast<double>(p),
          static_cast<double>(q),
          static_cast<double>(a * static_cast<long double>(b) / c),
          static_cast<double>(std::atan2(static_cast<long double>(a), static_cast<long double>(b)) *
                              degrees),
          static_cast<double>(std::atan2(static_cast<long double>(b), static_cast<long double>(a)) *
                              degrees),
          a * b / 2};
}

// The value at the end of each step line "    x = ... = 5" or "≈ 36.8699°" by its name,
// also where the numbers stand on lines of their own below, beginning with "=" or "≈".
std::map<std::string, double> step_values(const std::vector<std::string>& rows) {
  std::map<std::string, double> values;
  std::string name;
  for (const std::string& r : rows) {
    if (r.rfind("    ", 0) != 0) continue;
    const std::string text = r.substr(r.find_first_not_of(' '));
    const bool continued = text.starts_with("= ") || text.starts_with("≈ ");
    if (!continued) {
      const auto equals = text.find(" = ");
      if (equals == std::string::npos) continue;
      name = text.substr(0, equals);
    }
    const auto last = r.find_last_of(' ');
    const std::string before = r.substr(0, last);
    if (!(before.ends_with(" =") || before.ends_with(" ≈"))) continue;
    std::string number = r.substr(last + 1);
    if (number.ends_with("°")) number.erase(number.size() - std::string("°").size());
    values[name] = std::stod(number);
  }
  return values;
}

// Whether a row holds a number with more than four decimals (binary noise such as
// 0.30000000000000004 would).
bool has_noise(const std::string& row) {
  return std::regex_search(row, std::regex(R"(\d\.\d{5,})"));
}

// All rows of the steps, paged through with PgDn.
std::vector<std::string> all_step_rows(const std::string& keys) {
  std::vector<std::string> rows;
  std::string paging;
  for (int page = 0; page < 4; ++page, paging += "<PgDn>") {
    const Screen s = run_program(keys + "<F7>" + paging);
    for (int row = 4; row <= 22; ++row) rows.push_back(s.text(row, 6, 73));
  }
  for (std::string& r : rows) r.erase(r.find_last_not_of(' ') + 1);
  return rows;
}

TEST(RightTriangleSteps, EndInThePageAndComputeTheTriangleForRandomPairs) {
  const char* const names[] = {"a", "b", "c", "p", "q", "h", "α", "ß", "A"};
  // The pairs that fix one right triangle, as indices into the mask.
  const std::vector<std::pair<int, int>> pairs = {
      {0, 1}, {0, 2}, {0, 3}, {0, 5}, {1, 2}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4},
      {3, 5}, {4, 5}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {0, 7}, {1, 7}, {2, 7},
      {3, 7}, {4, 7}, {5, 7}, {0, 8}, {1, 8}, {2, 8}, {5, 8}, {6, 8}, {7, 8}};
  std::mt19937 random(345);
  std::uniform_real_distribution<double> leg(1, 20);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Where the pair does not tell the legs apart (c, h and A), the program takes the
    // shorter part p next to B, so a <= b.
    double a = leg(random), b = leg(random);
    const bool mirror =
        pairs[i] == std::pair{2, 5} || pairs[i] == std::pair{2, 8} || pairs[i] == std::pair{5, 8};
    if (mirror && a > b) std::swap(a, b);
    const std::vector<double> t = right_triangle(a, b);
    std::vector<std::string> values(9, "0");
    values[static_cast<std::size_t>(pairs[i].first)] =
        typed(t[static_cast<std::size_t>(pairs[i].first)]);
    values[static_cast<std::size_t>(pairs[i].second)] =
        typed(t[static_cast<std::size_t>(pairs[i].second)]);
    const std::string keys = kDreiecke1 + field_keys(values);
    const Screen page = run_program(keys);
    const std::string context =
        std::string(names[pairs[i].first]) + ", " + names[pairs[i].second] + ": " + keys;
    ASSERT_EQ(stripped(page.text(19, 6, 40)), "") << context;  // solved
    // The last three rows are the three rows of results of the page.
    const std::vector<std::string> end = last_step_lines(run_program(keys + "<F7><End>"), 3);
    ASSERT_EQ(end.size(), 3u) << context;
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(end[static_cast<std::size_t>(r)], stripped(page.text(13 + 2 * r, 9, 60)))
          << context;
    // Every quantity the steps compute is that of the triangle (the pair was typed to 4
    // decimals).
    const std::vector<std::string> rows = all_step_rows(keys);
    for (const std::string& r : rows) EXPECT_FALSE(has_noise(r)) << context << ": " << r;
    const std::map<std::string, double> computed = step_values(rows);
    EXPECT_EQ(computed.size(), 7u) << context;
    for (std::size_t k = 0; k < 9; ++k) {
      const auto it = computed.find(names[k]);
      if (it != computed.end()) {
        EXPECT_NEAR(it->second, t[k], 2e-3 * t[k] + 2e-4) << context << ": " << names[k];
      }
    }
  }
}

TEST(TriangleSteps, EndInThePageAndComputeTheTriangleForRandomInput) {
  const char* const names[] = {"a", "b", "c", "alpha", "beta", "gamma"};
  // The three fields given: three sides, two sides and an angle, a side and two angles.
  const std::vector<std::vector<int>> kinds = {{0, 1, 2}, {1, 2, 3}, {0, 2, 4}, {0, 1, 5},
                                               {0, 3, 4}, {1, 3, 5}, {2, 4, 5}, {0, 1, 3},
                                               {1, 2, 4}, {0, 2, 3}};
  std::mt19937 random(180);
  std::uniform_real_distribution<double> angle(15, 140), length(1, 15);
  const double degree = std::acos(-1.0) / 180;
  for (int i = 0; i < 30; ++i) {
    const double alpha = angle(random),
                 beta = std::uniform_real_distribution<double>(10, 165 - alpha)(random);
    const double gamma = 180 - alpha - beta, ratio = length(random);
    const std::vector<double> t = {ratio * std::sin(alpha * degree),
                                   ratio * std::sin(beta * degree),
                                   ratio * std::sin(gamma * degree),
                                   alpha,
                                   beta,
                                   gamma};
    std::vector<std::string> values(6, "0");
    std::string context;
    for (int k : kinds[static_cast<std::size_t>(i) % kinds.size()]) {
      values[static_cast<std::size_t>(k)] = typed(t[static_cast<std::size_t>(k)]);
      context += std::string(names[k]) + " = " + values[static_cast<std::size_t>(k)] + " ";
    }
    const std::string keys = kDreiecke2 + field_keys(values);
    // Two sides and an angle opposite the shorter give two triangles: each page's steps
    // end in that page, and one of them is the triangle made from.
    std::vector<std::string> solutions = {keys};
    if (stripped(run_program(keys).text(5, 39, 20)) == "1. Lösung")
      solutions.push_back(keys + "<Enter>");
    const double s = (t[0] + t[1] + t[2]) / 2;
    const double area = std::sqrt(s * (s - t[0]) * (s - t[1]) * (s - t[2]));
    const std::map<std::string, double> want = {
        {"u", 2 * s}, {"F", area}, {"R", t[0] * t[1] * t[2] / (4 * area)}, {"r", area / s}};
    int matching = 0;
    for (const std::string& solution : solutions) {
      const Screen page = run_program(solution);
      ASSERT_EQ(stripped(page.text(22, 6, 30)).rfind("Umfang=", 0), 0u) << context;
      // The last rows: the page's sides, angles, perimeter and area.
      const std::vector<std::string> end = last_step_lines(run_program(solution + "<F7><End>"), 3);
      ASSERT_EQ(end.size(), 3u) << context;
      EXPECT_EQ(end[0], stripped(page.text(6, 6, 30))) << context;
      EXPECT_EQ(end[1], stripped(page.text(8, 6, 30))) << context;
      EXPECT_EQ(end[2], stripped(page.text(22, 6, 30))) << context;
      // Perimeter, area and radii against the triangle made from (the names may have been
      // turned round, which leaves those alone).
      const std::vector<std::string> rows = all_step_rows(solution);
      for (const std::string& r : rows) EXPECT_FALSE(has_noise(r)) << context << ": " << r;
      const std::map<std::string, double> computed = step_values(rows);
      bool same = true;
      for (const auto& [name, value] : want) {
        ASSERT_EQ(computed.count(name), 1u) << context << name;
        same = same && std::fabs(computed.at(name) - value) <= 2e-3 * value + 2e-4;
      }
      matching += same;
    }
    EXPECT_EQ(matching, 1) << context;
  }
}

}  // namespace
