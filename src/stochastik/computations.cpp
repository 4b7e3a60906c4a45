// Measures of a list of values, counts of selections, the binomial and hypergeometric
// distributions and the regression fits.

#include "stochastik/computations.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/cp437.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace stochastik::detail {
namespace {

constexpr int kNoUniqueSolution = 777;
// The range in which the binomial running product is computed as it stands.
constexpr double kSmallestSound = 1e-290, kLargestSound = 1e290;

// A difference of two sums that cancel shows rounding as a tiny remainder, of either
// sign; what is within that rounding of 0 is 0.
double cancelled(double difference, double scale) {
  return difference <= 1e-12 * std::fabs(scale) ? 0.0 : difference;
}

}  // namespace

Measures measures(std::vector<double> values) {
  Measures m;
  m.n = static_cast<int>(values.size());
  double sum = 0;
  for (double x : values) sum = runtime::add(sum, x);
  std::stable_sort(values.begin(), values.end());
  m.minimum = values.front();
  m.maximum = values.back();
  m.mean = sum / m.n;
  double squares = 0;
  for (double x : values) squares = runtime::add(squares, runtime::mul(x - m.mean, x - m.mean));
  m.variance = squares / m.n;
  m.deviation = std::sqrt(m.variance);
  // The middle value, or the mean of the two middle values (1-based positions).
  const double middle = (m.n + 1) / 2.0;
  const auto lower = static_cast<std::size_t>(std::floor(middle)) - 1;
  const auto upper = static_cast<std::size_t>(std::floor(middle + 0.5)) - 1;
  m.median = (values[lower] + values[upper]) / 2;
  return m;
}

int class_count(const std::vector<double>& values, double from, double width, long long k) {
  const double c = from + static_cast<double>(k) * width;
  int count = 0;
  for (double x : values)
    if (c <= x && x < c + width) ++count;
  return count;
}

double ordered_without_repetition(double n, double k) {
  double c = 1;
  for (double i = n - k + 1; i <= n; ++i) c = runtime::mul(c, i);
  return c;
}

double ordered_with_repetition(double n, double k) {
  double c = 1;
  for (double i = 1; i <= k; ++i) c = runtime::mul(c, n);
  return c;
}

double binomial_coefficient(double n, double k) {
  // Each step's value is the whole number n über i, kept exact while a double holds
  // every whole number up to it; the shorter of the two ways there (k or n - k steps).
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  const double steps = std::min(k, n - k);
  double c = 1;
  for (double i = 1; i <= steps; ++i) {
    c = runtime::mul(c, n - i + 1) / i;
    if (c < kExactWhole) c = std::round(c);
  }
  return c;
}

double unordered_with_repetition(double n, double k) { return binomial_coefficient(n + k - 1, k); }

double permutations(double k) {
  double c = 1;
  for (double i = 2; i <= k; ++i) c = runtime::mul(c, i);
  return c;
}

Distribution binomial(int n, double p) {
  Distribution d{runtime::NumArray({0, n}), 0};
  // The running product c = C(n, k)·p^k, as long as (1 - p)^n and c stay within the
  // doubles' normal range.
  const double q0 = std::pow(1 - p, n);
  bool sound = q0 >= kSmallestSound;
  if (sound) {
    d.p(0) = q0;
    double c = 1;
    for (int k = 1; k <= n && sound; ++k) {
      c *= static_cast<double>(n - k + 1) / k * p;
      sound = c <= kLargestSound;
      d.p(k) = c * std::pow(1 - p, n - k);
      if (d.p(k) > d.p(d.mode)) d.mode = k;
    }
  }
  if (sound) return d;
  // Otherwise from the mode outwards, where the products would leave the doubles: its
  // probability by the logarithm of the gamma function, its neighbours by the ratios
  // P(k + 1) / P(k) = (n - k) / (k + 1) · p / (1 - p). Far in the tails they end in 0.
  const int mode = std::min(n, static_cast<int>(std::floor((n + 1) * p)));
  const double ratio = p / (1 - p);
  for (int k = 0; k <= n; ++k) d.p(k) = 0;
  d.p(mode) =
      std::exp(std::lgamma(n + 1.0) - std::lgamma(mode + 1.0) - std::lgamma(n - mode + 1.0) +
               mode * std::log(p) + (n - mode) * std::log1p(-p));
  for (int k = mode; k < n; ++k) d.p(k + 1) = d.p(k) * (n - k) / (k + 1.0) * ratio;
  for (int k = mode; k > 0; --k) d.p(k - 1) = d.p(k) * k / (n - k + 1.0) / ratio;
  d.mode = 0;
  for (int k = 1; k <= n; ++k)
    if (d.p(k) > d.p(d.mode)) d.mode = k;
  return d;
}

Distribution hypergeometric(int n, int m, int r) {
  Distribution d{runtime::NumArray({0, n}), 0};
  // 1. Support, the range within three standard deviations, the mode and the anchor.
  const int smin = std::max(0, n - m + r), smax = std::min(n, r);
  const double mu = static_cast<double>(n) * r / m;
  const double sigma = std::sqrt(mu * (1 - static_cast<double>(r) / m) * (m - n) / (m - 1));
  const int lo = std::max(smin, static_cast<int>(std::ceil(mu - 3 * sigma)));
  const int hi = std::min(smax, static_cast<int>(std::floor(mu + 3 * sigma)));
  const int mo = static_cast<int>(std::floor(static_cast<double>(r + 1) * (n + 1) / (m + 2)));
  int a = mo;
  if (lo >= mo) a = lo;
  if (hi <= mo) a = hi;

  // 2. P(a) = C(r, a)·C(m - r, n - a) / C(m, n) as one product that stays near 1: the
  // factors of the two upper binomials, each followed by as many factors j / (e + j) of
  // 1 / C(m, n) as bring it back to 1 or below.
  const int q = std::min(n, m - n), e = std::max(n, m - n);
  double t = 1;
  int j = 1;
  auto multiply_binomial = [&](int k, int total) {
    const int s = std::min(k, total - k), s2 = std::max(k, total - k);
    for (int i = 1; i <= s; ++i) {
      t = t * (s2 + i) / i;
      while (t > 1 && j <= q) {
        t = t * j / (e + j);
        ++j;
      }
    }
  };
  multiply_binomial(a, r);
  multiply_binomial(n - a, m - r);
  for (; j <= q; ++j) t = t * j / (e + j);
  d.p(a) = t;

  // 3. The neighbours by the ratios of successive probabilities.
  if (lo != hi) {
    const double f = m - r - n + 1;
    if (hi > mo)
      for (int k = a; k <= hi - 1; ++k)
        d.p(k + 1) = d.p(k) * (n - k) * (r - k) / ((k + 1.0) * (f + k));
    if (lo < mo)
      for (int k = a - 1; k >= lo; --k)
        d.p(k) = d.p(k + 1) * (k + 1.0) * (f + k) / (static_cast<double>(r - k) * (n - k));
  }
  d.mode = mo;
  if (mo < 0 || mo > n || !(d.p(mo) > 0)) d.mode = a;
  return d;
}

Fit fit(int type, const runtime::NumArray& pairs, double dx, double dy) {
  const int i0 = pairs.rows().lower, n = pairs.rows().count();
  const int cx = pairs.columns().lower, cy = cx + 1;
  Fit f;
  f.type = type;
  if (type >= 2 && type <= 9) {
    // Polynomial of degree d: the power sums p(k) = Σ x^(k-1), the right-hand sums
    // q(i) = Σ y·x^(i-1), and the normal equations with entries p(i + j - 1).
    const int d = std::min(type, n - 1), size = d + 1;
    runtime::NumArray p({1, 2 * d + 1}), q({1, size});
    double yy = 0;
    for (int i = i0; i < i0 + n; ++i) {
      const double x = pairs(i, cx) + dx, y = pairs(i, cy) + dy;
      double power = 1;
      for (int k = 1; k <= 2 * d + 1; ++k) {
        p(k) = runtime::add(p(k), power);
        if (k <= size) q(k) = runtime::add(q(k), runtime::mul(y, power));
        power = runtime::mul(power, x);
      }
      yy = runtime::add(yy, runtime::mul(y, y));
    }
    runtime::NumArray a({1, size}, {1, size + 1});
    for (int i = 1; i <= size; ++i) {
      for (int j = 1; j <= size; ++j) a(i, j) = p(i + j - 1);
      a(i, size + 1) = q(i);
    }
    // Gauss-Jordan: the first row from i on with a non-zero entry in column i pivots.
    for (int i = 1; i <= size; ++i) {
      int j = i;
      while (j <= size && a(j, i) == 0) ++j;
      if (j > size)
        runtime::raise(kNoUniqueSolution, platform::cp437::from_utf8("Keine eind. Lösung"));
      for (int c = 1; c <= size + 1; ++c) std::swap(a(i, c), a(j, c));
      const double pivot = a(i, i);
      for (int c = 1; c <= size + 1; ++c) a(i, c) = runtime::div(a(i, c), pivot);
      for (int k = 1; k <= size; ++k) {
        if (k == i) continue;
        const double factor = a(k, i);
        for (int c = 1; c <= size + 1; ++c)
          a(k, c) = runtime::sub(a(k, c), runtime::mul(factor, a(i, c)));
      }
    }
    for (int i = 1; i <= size; ++i) f.c.push_back(a(i, size + 1));
    if (n - 1 > d) {
      double ssr = 0;
      for (int k = 1; k <= d; ++k)
        ssr += f.c[static_cast<std::size_t>(k)] * (q(k + 1) - p(k + 1) * q(1) / n);
      const double sst = yy - q(1) * q(1) / n;
      f.r2 = runtime::div(ssr, sst);
      f.spread = runtime::sqr(cancelled(sst - ssr, sst) / (n - d - 1));
    }
    return f;
  }
  // A straight line fitted to (u, v), u = x or ln x and v = y or ln y by the type.
  const bool log_x = type == 10 || type == 12, log_y = type == 10 || type == 11;
  double su = 0, sv = 0, suu = 0, svv = 0, suv = 0;
  for (int i = i0; i < i0 + n; ++i) {
    double u = pairs(i, cx) + dx, v = pairs(i, cy) + dy;
    if (log_x) u = runtime::log(u);
    if (log_y) v = runtime::log(v);
    su = runtime::add(su, u);
    sv = runtime::add(sv, v);
    suu = runtime::add(suu, runtime::mul(u, u));
    svv = runtime::add(svv, runtime::mul(v, v));
    suv = runtime::add(suv, runtime::mul(u, v));
  }
  const double b = runtime::div(n * suv - su * sv, n * suu - su * su);
  const double a = (sv - b * su) / n;
  f.c = {a, b};
  if (n > 2) {
    const double ssr = b * (suv - su * sv / n), sst = svv - sv * sv / n;
    f.r2 = runtime::div(ssr, sst);
    f.spread = runtime::sqr(cancelled(sst - ssr, sst) / (n - 2));
  }
  return f;
}

bool curve_value(const Fit& f, double x, double& y) {
  double r = 0, t = 0;
  const double a = f.c.empty() ? 0 : f.c[0], b = f.c.size() > 1 ? f.c[1] : 0;
  switch (f.type) {
    case 10:  // e^a · x^b
      return runtime::try_pow(x, b, t) == 0 && runtime::try_exp(a, r) == 0 &&
             runtime::try_mul(r, t, y) == 0;
    case 11:  // e^(a + b·x)
      return runtime::try_mul(b, x, t) == 0 && runtime::try_exp(a + t, y) == 0;
    case 12:  // a + b·ln x
      return runtime::try_log(x, t) == 0 && runtime::try_mul(b, t, r) == 0 &&
             runtime::try_add(a, r, y) == 0;
    default:  // a polynomial, the line included, by Horner's scheme
      for (auto c = f.c.rbegin(); c != f.c.rend(); ++c)
        if (runtime::try_mul(r, x, t) != 0 || runtime::try_add(t, *c, r) != 0) return false;
      y = r;
      return true;
  }
}

}  // namespace stochastik::detail
