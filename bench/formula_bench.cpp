// The formula evaluator against muParser: the same terms, compiled once, evaluated at
// the same argument values. One evaluation per iteration.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "trees/trees.hpp"

#ifdef RECHNIKA_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

struct Term {
  std::string name;      // the term as the user types it
  std::string muparser;  // the same term in muParser's notation
};

// (((2*x+1)*x-2)*x+3)...: 15 products and 15 sums.
Term polynomial() {
  std::string p = "2";
  for (int k = 1; k <= 15; ++k) p = "(" + p + ")*x" + (k % 2 != 0 ? "+" : "-") + std::to_string(k);
  return {p, p};
}

const std::array<Term, 6>& terms() {
  static const std::array<Term, 6> kTerms = {{
      {"x^2", "x^2"},
      {"3*x^2-sin(2*x)+pi", "3*x^2-sin(2*x)+pi"},
      {"(x^2/sin(2*pi/y))-x/2", "(x^2/sin(2*pi/y))-x/2"},
      {"sqr(abs(x))*exp(-x)", "sqrt(abs(x))*exp(-x)"},
      {"1/(1+x^2)", "1/(1+x^2)"},
      polynomial(),
  }};
  return kTerms;
}

// Arguments spread over a plotter's range; y stays away from the poles of sin(2*pi/y).
struct Arguments {
  std::array<double, 64> x{}, y{};
  Arguments() {
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] = -3.0 + 6.0 * static_cast<double>(i) / 63.0 + 0.001;
      y[i] = 0.7 + 0.03 * static_cast<double>(i);
    }
  }
};
const Arguments kArgs;

void ours(benchmark::State& state, const Term& term) {
  trees::initialize();
  int nv = 0, ok = 0;
  trees::formula(term.name, nv, ok);
  if (ok != 1) {
    state.SkipWithError("term not compiled");
    return;
  }
  std::size_t i = 0;
  double r = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 63;
    trees::value(kArgs.x[k], kArgs.y[k], 0, r, ok);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(ok);
  }
}

#ifdef RECHNIKA_HAVE_MUPARSER
void peer(benchmark::State& state, const Term& term) {
  mu::Parser parser;
  double x = 0, y = 1;
  parser.DefineVar("x", &x);
  parser.DefineVar("y", &y);
  parser.DefineConst("pi", 3.1415926535898);
  parser.SetExpr(term.muparser);
  // Both sides must compute the same numbers.
  trees::initialize();
  int nv = 0, ok = 0;
  trees::formula(term.name, nv, ok);
  for (std::size_t k = 0; k < kArgs.x.size(); ++k) {
    x = kArgs.x[k];
    y = kArgs.y[k];
    double r = 0;
    trees::value(x, y, 0, r, ok);
    const double v = parser.Eval();
    if (ok != 1 || std::fabs(r - v) > 1e-9 * std::fmax(1.0, std::fabs(v))) {
      state.SkipWithError("muParser computes another value");
      return;
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 63;
    x = kArgs.x[k];
    y = kArgs.y[k];
    benchmark::DoNotOptimize(parser.Eval());
  }
}
#endif

const bool kRegistered = [] {
  for (const Term& term : terms()) {
    const std::string name =
        "formula/" + (term.name.size() > 40 ? std::string("polynomial30") : term.name);
    benchmark::RegisterBenchmark((name + "/ours").c_str(), ours, term)
        ->Unit(benchmark::kNanosecond);
#ifdef RECHNIKA_HAVE_MUPARSER
    benchmark::RegisterBenchmark((name + "/muParser").c_str(), peer, term)
        ->Unit(benchmark::kNanosecond);
#endif
  }
  return true;
}();

}  // namespace
