// The exact linear systems: a 9 x 9 system of typed decimals, an inverse of order 10, and
// the widest rows the exact way accepts; beside them the same systems on GMP (the peers:
// its fractions, and the same fraction-free elimination on its whole numbers) and a
// floating-point elimination (the floor).

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "mat1/exact_matrix.hpp"

namespace {

// Solves the same random linear systems in four ways: by mat1::exact_solve, and by Gauss-Jordan
// elimination on GMP fractions, on GMP whole numbers and on doubles. make builds a system outside
// the timed loop, as doubles in m, indexed from 1, and as exact fractions in exact, indexed from
// 0. Columns beyond the n-th are right-hand sides. The three eliminations written here overwrite
// their matrix, so every iteration starts from a fresh copy, whose cost is part of the time.
struct System {
  runtime::NumArray m;
  std::vector<std::vector<mpq_class>> exact;
};

// n rows of n + k decimals with `digits` significant digits at `places` decimals; with
// `wide`, each row spans nearly the 400 decimals the exact way takes: its diagonal number
// about 10^195, the others about 10^-186.
System make(int n, int k, int digits, int places, bool wide) {
  // The fixed seed gives every way the same numbers for the same arguments; without it the times
  // would belong to different systems.
  std::mt19937_64 rng(19);
  std::uniform_int_distribution<int> digit(0, 9);
  System s{runtime::NumArray({1, n}, {1, n + k}), {}};
  for (int i = 1; i <= n; ++i) {
    std::vector<mpq_class> row;
    for (int j = 1; j <= n + k; ++j) {
      std::string text = digit(rng) < 5 ? "-" : "";
      // The leading digit is 1 to 9 (a drawn 0 or 9 gives '1', 8 gives '9'), so no entry is zero
      // and each has its full count of significant digits.
      text += static_cast<char>('1' + digit(rng) % 9);
      for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + digit(rng));
      // With 6 digits and 2 places, 123456 gets e-2 and means 1234.56. In the wide case with 8
      // places the exponents are 172 and -208: 15 digits reach up to 10^187, and 187 + 208 = 395.
      const int exponent = (wide ? (j == i ? 180 : -200) : 0) - places;  // a row spans 395 decimals
      text += "e" + std::to_string(exponent);
      s.m(i, j) = std::stod(text);
      // The fraction comes from the decimal text, not from the double, which for a number like
      // 1234.56 is only the nearest binary value.
      mpz_class mantissa(text.substr(0, text.find('e')), 10), scale;
      mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
      row.push_back(exponent < 0 ? mpq_class(mantissa, scale) : mpq_class(mantissa * scale));
      // GMP's fraction arithmetic needs reduced operands, and building from numerator and
      // denominator does not reduce: 123456/100 becomes 30864/25 here.
      row.back().canonicalize();
    }
    s.exact.push_back(row);
  }
  return s;
}

void ours(benchmark::State& state, int n, int k, int digits, int places, bool wide) {
  const System s = make(n, k, digits, places, wide);
  runtime::NumArray x;
  for (auto _ : state) benchmark::DoNotOptimize(mat1::exact_solve(s.m, x));
}

void gmp(benchmark::State& state, int n, int k, int digits, int places, bool wide) {
  const System s = make(n, k, digits, places, wide);
  for (auto _ : state) {
    auto a = s.exact;
    const auto un = static_cast<std::size_t>(n);
    for (std::size_t c = 0; c < un; ++c) {
      // Exact arithmetic has no rounding to limit, so the first nonzero pivot will do. The scan
      // relies on finding one, which an invertible matrix guarantees.
      std::size_t p = c;
      while (a[p][c] == 0) ++p;
      std::swap(a[p], a[c]);
      for (std::size_t i = 0; i < un; ++i) {
        if (i == c) continue;
        // The factor is stored before the row changes, because the first pass, j = c, already
        // turns a[i][c] into 0. Rows above the pivot are cleared too, so no back substitution
        // follows.
        const mpq_class f = a[i][c] / a[c][c];
        for (std::size_t j = c; j < a[i].size(); ++j) a[i][j] -= f * a[c][j];
      }
    }
    std::vector<double> x;
    for (std::size_t i = 0; i < un; ++i)
      for (std::size_t j = un; j < a[i].size(); ++j)
        x.push_back(mpq_class(a[i][j] / a[i][i]).get_d());
    benchmark::DoNotOptimize(x.data());
  }
}

// The same fraction-free elimination as ours, on GMP's whole numbers: the rows scaled
// to whole numbers once, outside the loop.
void gmp_fraction_free(benchmark::State& state, int n, int k, int digits, int places, bool wide) {
  const System s = make(n, k, digits, places, wide);
  std::vector<std::vector<mpz_class>> whole;
  for (const auto& row : s.exact) {
    // Multiplying a whole row, right-hand side included, by the common multiple of its
    // denominators leaves the solution unchanged and makes every entry whole.
    mpz_class common = 1;
    for (const mpq_class& v : row)
      mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), v.get_den().get_mpz_t());
    whole.emplace_back();
    for (const mpq_class& v : row)
      whole.back().push_back(mpz_class(v.get_num() * (common / v.get_den())));
  }
  for (auto _ : state) {
    auto a = whole;
    const auto un = static_cast<std::size_t>(n);
    // The divisor is the pivot of the step before; the first step has none and divides by 1.
    mpz_class previous = 1;
    for (std::size_t c = 0; c < un; ++c) {
      std::size_t p = c;
      while (a[p][c] == 0) ++p;
      std::swap(a[p], a[c]);
      for (std::size_t i = 0; i < un; ++i) {
        if (i == c) continue;
        for (std::size_t j = c + 1; j < a[i].size(); ++j) {
          // Rows (2 1 | 3) and (4 5 | 9): the first step turns the second into (0 6 | 6). In the
          // next, the first row's right side becomes (6*3 - 1*6) / 2 = 6. This division by the
          // previous pivot leaves no remainder, which mpz_divexact requires, and keeps the numbers
          // from growing needlessly.
          a[i][j] = a[c][c] * a[i][j] - a[i][c] * a[c][j];
          mpz_divexact(a[i][j].get_mpz_t(), a[i][j].get_mpz_t(), previous.get_mpz_t());
        }
        // Cleared only after the loop over j, since each of its passes still reads a[i][c].
        a[i][c] = 0;
      }
      // After the last step this pivot is the common divisor of all rows. Earlier diagonal entries
      // are not updated, as j starts right of c: in the example a[0][0] is still 2, while both
      // unknowns are 6 / 6 = 1.
      previous = a[c][c];
    }
    std::vector<double> x;
    for (std::size_t i = 0; i < un; ++i)
      for (std::size_t j = un; j < a[i].size(); ++j)
        x.push_back(mpq_class(a[i][j], previous).get_d());
    benchmark::DoNotOptimize(x.data());
  }
}

void floating(benchmark::State& state, int n, int k, int digits, int places, bool wide) {
  const System s = make(n, k, digits, places, wide);
  for (auto _ : state) {
    std::vector<std::vector<double>> a;
    for (int i = 1; i <= n; ++i) {
      a.emplace_back();
      for (int j = 1; j <= n + k; ++j) a.back().push_back(s.m(i, j));
    }
    const auto un = static_cast<std::size_t>(n);
    for (std::size_t c = 0; c < un; ++c) {
      // Doubles do round, so the largest entry of the column becomes the pivot, which keeps the
      // factors for the rows below at most 1 in size.
      std::size_t p = c;
      for (std::size_t i = c + 1; i < un; ++i)
        if (std::fabs(a[i][c]) > std::fabs(a[p][c])) p = i;
      std::swap(a[p], a[c]);
      for (std::size_t i = 0; i < un; ++i) {
        if (i == c) continue;
        const double f = a[i][c] / a[c][c];
        for (std::size_t j = c; j < a[i].size(); ++j) a[i][j] -= f * a[c][j];
      }
    }
    benchmark::DoNotOptimize(a.data());
  }
}

// The arguments are n, k, digits, places and wide; they must agree within a group for its times to
// be comparable.
BENCHMARK_CAPTURE(ours, lgs9, 9, 1, 6, 2, false)->Name("matrix/solve-9x9-typed/ours");
BENCHMARK_CAPTURE(gmp, lgs9, 9, 1, 6, 2, false)->Name("matrix/solve-9x9-typed/gmp-mpq");
BENCHMARK_CAPTURE(gmp_fraction_free, lgs9, 9, 1, 6, 2, false)
    ->Name("matrix/solve-9x9-typed/gmp-mpz-fraction-free");
BENCHMARK_CAPTURE(floating, lgs9, 9, 1, 6, 2, false)->Name("matrix/solve-9x9-typed/double");
// k = 10 gives ten right-hand columns, as many as an inverse of order 10 needs.
BENCHMARK_CAPTURE(ours, inverse10, 10, 10, 15, 8, false)
    ->Name("matrix/inverse-10x10-15digits/ours");
BENCHMARK_CAPTURE(gmp, inverse10, 10, 10, 15, 8, false)
    ->Name("matrix/inverse-10x10-15digits/gmp-mpq");
BENCHMARK_CAPTURE(gmp_fraction_free, inverse10, 10, 10, 15, 8, false)
    ->Name("matrix/inverse-10x10-15digits/gmp-mpz-fraction-free");
// In doubles, a factor of about 10^-194 / 10^186 would lie below the smallest positive value and
// become 0.
BENCHMARK_CAPTURE(ours, wide, 9, 1, 15, 8, true)->Name("matrix/solve-9x9-widest-rows/ours");
BENCHMARK_CAPTURE(gmp, wide, 9, 1, 15, 8, true)->Name("matrix/solve-9x9-widest-rows/gmp-mpq");
BENCHMARK_CAPTURE(gmp_fraction_free, wide, 9, 1, 15, 8, true)
    ->Name("matrix/solve-9x9-widest-rows/gmp-mpz-fraction-free");

}  // namespace
