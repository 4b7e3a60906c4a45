// The curve sampler on a real coordinate system: where it samples, what it evaluates,
// where it leaves gaps and how ESC stops it; the range page driven from the menu.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"
#include "support/fresh_machine.hpp"
#include "support/headless_run.hpp"
#include "support/screen_text.hpp"
#include "trees/trees.hpp"

namespace {

using analysis::detail::state;
using testing_support::error_of;

struct Sample {
  double x;
  bool defined;
  double v;
};

class Sampler : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::start_iolib(platform::Adapter::ega);
    graflib::initialize();
    grid::initialize();
    trees::initialize();
    analysis::initialize();
  }
  // A coordinate system in the drawing page's window 2.
  static void system(double xl, double xr, double scale, double resolution) {
    iolib::graphik("Test");
    grid::grid(xl, xr, -10, 10, scale, 2);
    state().scale = scale;
    state().resolution = resolution;
  }
  static std::vector<Sample> samples(int order, const std::string& term, double p = 0) {
    std::vector<Sample> out;
    analysis::detail::sample_curve(order, term, p, [&](double x, bool d, double v) {
      out.push_back({x, d, v});
    });
    return out;
  }
  static int canvas_width() {
    iolib::gotocanvas();
    return platform::pc().video.window_width();
  }
};

TEST_F(Sampler, CountAndStepFollowTheCanvasWidthAndResolution) {
  for (double r : {0.0, 1.0, 2.0, 3.0, 7.0}) {
    system(-10, 10, 0, r);
    const double hp = canvas_width();
    const double n = std::min(hp / 8 * std::pow(2.0, r), hp);
    const std::vector<Sample> s = samples(0, "x");
    EXPECT_DOUBLE_EQ(state().samples, n) << r;
    // From the first tick to the last in steps of 20 / n, the last one at the end.
    ASSERT_EQ(s.size(), static_cast<std::size_t>(std::ceil(n)) + 1) << r;
    EXPECT_EQ(s.front().x, -10);
    EXPECT_EQ(s.back().x, 10);
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
      EXPECT_NEAR(s[i].x - s[i - 1].x, 20 / n, 1e-12) << r;
  }
}

TEST_F(Sampler, ALogarithmicXAxisIsSampledGeometricallyFromTheFirstDecade) {
  // -10 .. 1000 on a logarithmic axis becomes 0.1 .. 1000.
  system(-10, 1000, 2, 1);
  const std::vector<Sample> s = samples(0, "log(x)");
  ASSERT_GT(s.size(), 3u);
  EXPECT_NEAR(s.front().x, 0.1, 1e-15);
  EXPECT_NEAR(s.back().x, 1000, 1e-9);
  const double factor = s[1].x / s[0].x;
  EXPECT_NEAR(factor, std::pow(10.0, 4 / state().samples), 1e-12);
  for (std::size_t i = 1; i + 1 < s.size(); ++i) EXPECT_NEAR(s[i].x / s[i - 1].x, factor, 1e-12);
}

TEST_F(Sampler, ValuesAgreeWithDirectEvaluationOnRandomTerms) {
  std::mt19937 rng(15);
  std::uniform_int_distribution<int> c(-9, 9);
  for (int round = 0; round < 40; ++round) {
    const int a = c(rng), b = c(rng), d = c(rng), e = c(rng);
    system(-5 + c(rng) * 0.5, 6 + c(rng), 0, round % 4);
    const std::string term = "(" + std::to_string(a) + ")*sin((" + std::to_string(b) + ")*x)+(" +
                             std::to_string(d) + ")*x^2/(" + std::to_string(e) + "+abs(x))";
    for (const Sample& s : samples(0, term)) {
      const double direct = a * std::sin(b * s.x) + d * s.x * s.x / (e + std::fabs(s.x));
      if (e + std::fabs(s.x) == 0) {
        EXPECT_FALSE(s.defined) << term << " at " << s.x;
        continue;
      }
      ASSERT_TRUE(s.defined) << term << " at " << s.x;
      ASSERT_NEAR(s.v, direct, 1e-9 * std::max(1.0, std::fabs(direct))) << term << " at " << s.x;
    }
  }
}

TEST_F(Sampler, TheParameterIsYAndTheDerivativesAreOfTheTerm) {
  system(-3, 3, 0, 1);
  for (const Sample& s : samples(0, "k*x", 2.5)) EXPECT_NEAR(s.v, 2.5 * s.x, 1e-9);
  for (const Sample& s : samples(0, "K+x", -1)) EXPECT_NEAR(s.v, s.x - 1, 1e-9);
  for (const Sample& s : samples(1, "x^3")) EXPECT_NEAR(s.v, 3 * s.x * s.x, 1e-5);
  for (const Sample& s : samples(2, "x^3")) EXPECT_NEAR(s.v, 6 * s.x, 1e-2);
}

TEST_F(Sampler, UndefinedPointsAreGapsAndAMalformedTermDrawsNothing) {
  system(-10, 10, 0, 3);
  int undefined = 0;
  for (const Sample& s : samples(0, "sqr(x)")) {
    EXPECT_EQ(s.defined, s.x >= 0) << s.x;
    undefined += !s.defined;
  }
  EXPECT_GT(undefined, 100);
  // A derivative is undefined where the term is undefined beside the point.
  for (const Sample& s : samples(1, "sqr(x)")) {
    if (std::fabs(s.x) > 0.01) {
      EXPECT_EQ(s.defined, s.x > 0) << s.x;
    }
  }
  EXPECT_TRUE(samples(0, "(x)+()").empty());
  state().samples = -1;
  EXPECT_TRUE(samples(0, "sin(").empty());
  EXPECT_EQ(state().samples, -1);  // nothing sampled, the count of the last curve stays
}

TEST_F(Sampler, EscWaitingStopsTheCurveAtOnce) {
  system(-10, 10, 0, 3);
  platform::pc().keyboard.push(platform::key::esc);
  std::size_t visited = 0;
  EXPECT_EQ(error_of([&] {
              analysis::detail::sample_curve(0, "x", 0, [&](double, bool, double) { ++visited; });
            }),
            runtime::kEsc);
  EXPECT_EQ(visited, 1u);
  // Another key is taken and the curve goes on.
  platform::pc().keyboard.push('a');
  EXPECT_GT(samples(0, "x").size(), 100u);
  EXPECT_FALSE(platform::pc().key_waiting());
}

// The range page on a record, driven by the key script; the key that left it, or 0 when
// the script ran out first.
int run_range(runtime::NumArray& record, std::string_view script) {
  auto parsed = frontend::headless::parse_key_script(script);
  frontend::headless::HeadlessDriver driver(std::move(parsed.groups));
  platform::pc().driver = &driver;
  int key = 0;
  try {
    analysis::detail::range(record, "Test", key);
  } catch (const platform::InputEnded&) {
    key = 0;
  }
  platform::pc().driver = nullptr;
  return key;
}

TEST_F(Sampler, RangePageKeepsItsEntriesAndSetsTheCurrentScaleAndResolution) {
  runtime::NumArray& a = state().range_a;
  EXPECT_EQ(run_range(a, "2<Enter>50<Enter>-1<Enter>1<Enter>3<Enter>2<PgDn>"), platform::key::pgdn);
  EXPECT_EQ(a.elements(), (std::vector<double>{2, 50, -1, 1, 3, 2}));
  EXPECT_EQ(state().scale, 3);
  EXPECT_EQ(state().resolution, 2);
  // The same page on record B starts from B's entries.
  EXPECT_EQ(run_range(state().range_b, "<PgUp>"), platform::key::pgup);
  EXPECT_EQ(state().range_b.elements(), (std::vector<double>{-1, 1, -1, 1, 0, 0}));
  EXPECT_EQ(state().scale, 0);
  EXPECT_EQ(state().resolution, 0);
}

TEST_F(Sampler, RangePageRefusesScaleCodesAboveThree) {
  runtime::NumArray& a = state().range_a;
  // PgDn with scale 4 runs the mask again from its first field.
  EXPECT_EQ(run_range(a, "<End><Up>4<PgDn>"), 0);
  const testing_support::Screen s = testing_support::screen_of(platform::pc().video);
  EXPECT_EQ(testing_support::trimmed(s.text(4, 6, 70)),
            "Bestimmen Sie den Zeichenbereich, die Art der Skalierung und die");
  EXPECT_EQ(testing_support::trimmed(s.text(16, 6, 60)),
            "┌─────────── Skalierung ───────────┐ ┌───── Auflösung ─────┐");
  EXPECT_EQ(s.attr(7, 45), 112);
  EXPECT_EQ(s.text(13, 26, 23), "Skalierung :         4 ");
  // PgUp leaves with the code the record had; a code 0-3 is taken.
  a(5) = 2;
  EXPECT_EQ(run_range(a, "<End><Up>4<PgDn><PgUp>"), platform::key::pgup);
  EXPECT_EQ(a(5), 2);
  EXPECT_EQ(run_range(a, "<End><Up>4<PgDn><End><Up>1<PgDn>"), platform::key::pgdn);
  EXPECT_EQ(a(5), 1);
  EXPECT_EQ(state().scale, 1);
}

}  // namespace
