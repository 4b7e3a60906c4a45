// Exact determinants, ranks and linear systems: rows scaled to whole numbers, then
// fraction-free elimination (every division exact), with a floating-point way for the
// matrices whose rows span too many decimals.

#include "mat1/exact_matrix.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "mat1/big_integer.hpp"
#include "runtime/number_text.hpp"

namespace mat1 {
namespace {

using detail::BigInt;
using BigRows = std::vector<std::vector<BigInt>>;
using Rows = std::vector<std::vector<double>>;

struct Shape {
  int rows = 0, columns = 0;
};

Shape shape_of(const runtime::NumArray& m) { return {m.rows().count(), m.columns().count()}; }

Rows doubles_of(const runtime::NumArray& m) {
  const Shape s = shape_of(m);
  Rows a(static_cast<std::size_t>(s.rows),
         std::vector<double>(static_cast<std::size_t>(s.columns)));
  for (int i = 0; i < s.rows; ++i)
    for (int j = 0; j < s.columns; ++j)
      a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          m(m.rows().lower + i, m.columns().lower + j);
  return a;
}

// The rows as whole numbers: row i times 10^-scale[i]. Empty when a number is not finite
// or a row spans more than kExactRowDigits decimals.
struct Scaled {
  BigRows rows;
  std::vector<long> scale;
};

std::optional<Scaled> scaled(const Rows& a) {
  Scaled s;
  for (const std::vector<double>& row : a) {
    std::vector<runtime::Decimal> decimals;
    long lowest = std::numeric_limits<long>::max(), highest = std::numeric_limits<long>::min();
    for (double v : row) {
      if (!std::isfinite(v)) return std::nullopt;
      runtime::Decimal d = runtime::to_decimal(v);
      if (!d.digits.empty()) {
        lowest =
            std::min(lowest, static_cast<long>(d.exponent) - static_cast<long>(d.digits.size()));
        highest = std::max(highest, static_cast<long>(d.exponent));
      }
      decimals.push_back(std::move(d));
    }
    if (lowest == std::numeric_limits<long>::max()) lowest = highest = 0;  // a row of zeros
    if (highest - lowest > kExactRowDigits) return std::nullopt;
    std::vector<BigInt> whole;
    for (const runtime::Decimal& d : decimals) {
      if (d.digits.empty()) {
        whole.emplace_back();
        continue;
      }
      const long zeros = d.exponent - static_cast<long>(d.digits.size()) - lowest;
      const BigInt w = BigInt::from_digits(d.digits, static_cast<int>(zeros));
      whole.push_back(d.negative ? -w : w);
    }
    s.rows.push_back(std::move(whole));
    s.scale.push_back(lowest);
  }
  return s;
}

BigInt power_of_ten(long k) { return BigInt::from_digits("1", static_cast<int>(k)); }

// w * 10^k rounded once.
double times_power_of_ten(const BigInt& w, long k) {
  return k >= 0 ? to_double(w * power_of_ten(k), BigInt(1)) : to_double(w, power_of_ten(-k));
}

// Fraction-free elimination to row echelon form (the columns without a pivot skipped).
// Returns the rank; for a square matrix of full rank, det holds its determinant.
int echelon(BigRows& a, int columns, BigInt* det) {
  const int rows = static_cast<int>(a.size());
  BigInt previous(1);
  int rank = 0, sign = 1;
  for (int k = 0; k < columns && rank < rows; ++k) {
    const auto r = static_cast<std::size_t>(rank), col = static_cast<std::size_t>(k);
    std::size_t pivot = r;
    while (pivot < a.size() && a[pivot][col].is_zero()) ++pivot;
    if (pivot == a.size()) continue;
    if (pivot != r) {
      std::swap(a[pivot], a[r]);
      sign = -sign;
    }
    for (std::size_t i = r + 1; i < a.size(); ++i) {
      for (std::size_t j = col + 1; j < static_cast<std::size_t>(columns); ++j)
        a[i][j] = exact_quotient(a[r][col] * a[i][j] - a[i][col] * a[r][j], previous);
      a[i][col] = BigInt();
    }
    previous = a[r][col];
    ++rank;
  }
  if (det != nullptr) *det = rank == rows ? (sign < 0 ? -previous : previous) : BigInt();
  return rank;
}

// --- the floating-point way ---------------------------------------------------------------
// In long double, whose exponents reach far beyond the doubles', after every row and
// every column of the square part has been scaled by a power of two to a largest
// magnitude in [0.5, 1): exact scalings that change neither rank nor singularity.

using Wide = long double;
using WideRows = std::vector<std::vector<Wide>>;

struct Equilibrated {
  WideRows a;
  std::vector<int> column_shift;  // column j was multiplied by 2^column_shift[j]
  long shift = 0;                 // det(a) = det(original) * 2^shift (square part)
  bool finite = true;
};

// Rows scaled over all their columns, columns over the first `scaled_columns` only.
Equilibrated equilibrated(const Rows& rows, std::size_t scaled_columns) {
  Equilibrated e;
  for (const std::vector<double>& row : rows) {
    std::vector<Wide> w(row.begin(), row.end());
    Wide largest = 0;
    for (Wide v : w) {
      if (!std::isfinite(static_cast<double>(v))) e.finite = false;
      largest = std::max(largest, std::fabs(v));
    }
    if (largest > 0 && e.finite) {
      int k = 0;
      std::frexp(largest, &k);
      for (Wide& v : w) v = std::ldexp(v, -k);
      e.shift -= k;
    }
    e.a.push_back(std::move(w));
  }
  e.column_shift.assign(scaled_columns, 0);
  if (!e.finite) return e;
  for (std::size_t j = 0; j < scaled_columns; ++j) {
    Wide largest = 0;
    for (const std::vector<Wide>& row : e.a) largest = std::max(largest, std::fabs(row[j]));
    if (largest == 0) continue;
    int k = 0;
    std::frexp(largest, &k);
    for (std::vector<Wide>& row : e.a) row[j] = std::ldexp(row[j], -k);
    e.column_shift[j] = -k;
    e.shift -= k;
  }
  return e;
}

Wide norm(const std::vector<Wide>& row, std::size_t columns) {
  Wide sum = 0;
  for (std::size_t j = 0; j < columns; ++j) sum += row[j] * row[j];
  return std::sqrt(sum);
}

// Gaussian elimination of the first n columns with the largest pivot of each column,
// applied to all columns. Returns the determinant of the square part (0 at a zero pivot)
// and whether it is above kFloatTolerance * n times the product of the row norms.
struct FloatElimination {
  Wide det = 0;
  bool regular = false;
};

FloatElimination eliminate(WideRows& a, std::size_t n) {
  Wide bound = kFloatTolerance * static_cast<Wide>(n);
  for (const std::vector<Wide>& row : a) bound *= norm(row, n);
  Wide det = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
    if (a[pivot][k] == 0) return {};
    if (pivot != k) {
      std::swap(a[pivot], a[k]);
      det = -det;
    }
    det *= a[k][k];
    for (std::size_t i = k + 1; i < n; ++i) {
      const Wide f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < a[i].size(); ++j) a[i][j] -= f * a[k][j];
    }
  }
  return {det, std::fabs(det) > bound};
}

double to_double_clamped(Wide v) {
  if (std::fabs(v) > static_cast<Wide>(std::numeric_limits<double>::max()))
    return v < 0 ? -std::numeric_limits<double>::infinity()
                 : std::numeric_limits<double>::infinity();
  return static_cast<double>(v);
}

Determinant float_determinant(const Rows& rows) {
  Equilibrated e = equilibrated(rows, rows.size());
  if (!e.finite) return {0, 0, false};
  const FloatElimination r = eliminate(e.a, rows.size());
  if (!r.regular) return {0, 0, false};
  const Wide value = std::ldexp(r.det, static_cast<int>(-e.shift));
  return {r.det < 0 ? -1 : 1, to_double_clamped(value), false};
}

int float_rank(const Rows& rows, std::size_t columns) {
  Equilibrated e = equilibrated(rows, columns);
  if (!e.finite) return 0;
  WideRows& a = e.a;
  const Wide threshold = kFloatTolerance * static_cast<Wide>(std::max(a.size(), columns));
  std::size_t rank = 0;
  for (std::size_t k = 0; k < columns && rank < a.size(); ++k) {
    std::size_t pivot = rank;
    for (std::size_t i = rank + 1; i < a.size(); ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
    if (!(std::fabs(a[pivot][k]) > threshold)) continue;
    std::swap(a[pivot], a[rank]);
    for (std::size_t i = rank + 1; i < a.size(); ++i) {
      const Wide f = a[i][k] / a[rank][k];
      for (std::size_t j = k; j < columns; ++j) a[i][j] -= f * a[rank][j];
    }
    ++rank;
  }
  return static_cast<int>(rank);
}

void store(const std::vector<std::vector<double>>& solution, int n, int k, runtime::NumArray& x) {
  if (k == 1)
    x.redim({1, n});
  else
    x.redim({1, n}, {1, k});
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < k; ++c) {
      const double v = solution[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
      if (k == 1)
        x(i + 1) = v;
      else
        x(i + 1, c + 1) = v;
    }
}

bool float_solve(const Rows& rows, int n, int k, runtime::NumArray& x) {
  const auto un = static_cast<std::size_t>(n);
  Equilibrated e = equilibrated(rows, un);
  if (!e.finite) return false;
  WideRows& a = e.a;
  if (!eliminate(a, un).regular) return false;
  // A C y = b with the column scaling C: x = C y.
  std::vector<std::vector<double>> solution(un, std::vector<double>(static_cast<std::size_t>(k)));
  std::vector<Wide> y(un);
  for (std::size_t c = 0; c < static_cast<std::size_t>(k); ++c) {
    for (std::size_t i = un; i-- > 0;) {
      Wide sum = a[i][un + c];
      for (std::size_t j = i + 1; j < un; ++j) sum -= a[i][j] * y[j];
      y[i] = sum / a[i][i];
    }
    for (std::size_t j = 0; j < un; ++j)
      solution[j][c] = to_double_clamped(std::ldexp(y[j], e.column_shift[j]));
  }
  store(solution, n, k, x);
  return true;
}

}  // namespace

Determinant exact_determinant(const runtime::NumArray& m) {
  const Rows a = doubles_of(m);
  std::optional<Scaled> s = scaled(a);
  if (!s) return float_determinant(a);
  BigInt det;
  echelon(s->rows, shape_of(m).columns, &det);
  long scale = 0;
  for (long e : s->scale) scale += e;
  return {det.sign(), det.is_zero() ? 0.0 : times_power_of_ten(det, scale), true};
}

int exact_rank(const runtime::NumArray& m) {
  const Rows a = doubles_of(m);
  std::optional<Scaled> s = scaled(a);
  if (!s) return float_rank(a, static_cast<std::size_t>(shape_of(m).columns));
  return echelon(s->rows, shape_of(m).columns, nullptr);
}

bool exact_solve(const runtime::NumArray& m, runtime::NumArray& x) {
  const Shape shape = shape_of(m);
  const int n = shape.rows, k = shape.columns - shape.rows;
  const Rows a = doubles_of(m);
  std::optional<Scaled> s = scaled(a);
  if (!s) return float_solve(a, n, k, x);
  // Fraction-free Gauss-Jordan: after the step for column c every row but c is free of
  // column c; at the end each diagonal entry is the determinant D (of the rows as
  // permuted) and the right-hand columns hold the numerators D_j of Cramer's rule.
  BigRows& b = s->rows;
  const auto un = static_cast<std::size_t>(n), width = static_cast<std::size_t>(shape.columns);
  BigInt previous(1);
  for (std::size_t c = 0; c < un; ++c) {
    std::size_t pivot = c;
    while (pivot < un && b[pivot][c].is_zero()) ++pivot;
    if (pivot == un) return false;
    std::swap(b[pivot], b[c]);
    for (std::size_t i = 0; i < un; ++i) {
      if (i == c) continue;
      for (std::size_t j = c + 1; j < width; ++j)
        b[i][j] = exact_quotient(b[c][c] * b[i][j] - b[i][c] * b[c][j], previous);
      b[i][c] = BigInt();
    }
    previous = b[c][c];
  }
  std::vector<std::vector<double>> solution(un, std::vector<double>(static_cast<std::size_t>(k)));
  for (std::size_t i = 0; i < un; ++i)
    for (std::size_t c = 0; c < static_cast<std::size_t>(k); ++c)
      solution[i][c] = b[i][un + c].is_zero() ? 0.0 : to_double(b[i][un + c], previous);
  store(solution, n, k, x);
  return true;
}

}  // namespace mat1
