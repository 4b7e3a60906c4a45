// The polynomial equations of degree up to four, and the two small functions they use.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "mat1/mat1.hpp"
#include "runtime/arith.hpp"
#include "runtime/number_text.hpp"

namespace mat1 {
namespace {

constexpr double kDegree = 0.017453292519943;  // pi / 180

using Roots = std::vector<double>;

void store(const Roots& roots, runtime::NumArray& solutions) {
  solutions.redim({1, static_cast<int>(roots.size())});
  for (std::size_t i = 0; i < roots.size(); ++i) solutions(static_cast<int>(i) + 1) = roots[i];
}

Roots roots_of(const runtime::NumArray& list) { return list.elements(); }

Roots quadratic_roots(double a, double b, double c) {
  runtime::NumArray l;
  quadratisch(a, b, c, l);
  return roots_of(l);
}

}  // namespace

double kubiw(double x) {
  const double r = std::pow(std::fabs(x), 1.0 / 3.0);
  return x < 0 ? -r : r;
}

double arccos(double x) {
  if (x == 0) return 90;
  const double a = std::atan(runtime::sqr(1 - x * x) / x) / kDegree;
  return x > 0 ? a : a + 180;
}

double arccos_of_cosine(double cosine) {
  const double slack = kAngleSlack * std::numeric_limits<double>::epsilon();
  if (std::fabs(cosine) > 1 && std::fabs(cosine) - 1 <= slack) cosine = cosine > 0 ? 1 : -1;
  return arccos(cosine);
}

double winkel(const std::array<double, 3>& u, const std::array<double, 3>& v) {
  long double uv = 0, uu = 0, vv = 0;
  for (int i = 0; i < 3; ++i) {
    const long double a = u[static_cast<std::size_t>(i)], b = v[static_cast<std::size_t>(i)];
    uv += a * b;
    uu += a * a;
    vv += b * b;
  }
  return arccos_of_cosine(static_cast<double>(uv / std::sqrt(uu * vv)));
}

namespace {

double horner(double a, double b, double c, double d, double e, double x) {
  return (((a * x + b) * x + c) * x + d) * x + e;
}

// x polished further by Newton's steps without newton's bound on the slope, which does
// not scale with the polynomial (on small coefficients it stops every step); a step is
// kept only while it makes |p| smaller.
double refine(double a, double b, double c, double d, double e, double x) {
  double size = std::fabs(horner(a, b, c, d, e, x));
  for (int step = 0; step < 8 && size > 0; ++step) {
    const double slope = ((4 * a * x + 3 * b) * x + 2 * c) * x + d;
    const double next = x - horner(a, b, c, d, e, x) / slope;
    if (slope == 0 || !std::isfinite(next)) break;
    const double next_size = std::fabs(horner(a, b, c, d, e, next));
    if (!(next_size < size)) break;
    x = next;
    size = next_size;
  }
  return x;
}

// Whether p has a root at x by the measure of the polynomial itself: p vanishes there to
// within the rounding error of its evaluation (relative to the sum of |a_i| |x|^i), or
// changes sign within a few units of the last place around it. probe cannot see this
// where |p'| is large: the 8 decimals newton keeps then leave a value far from 0 at 2
// decimals.
bool vanishes_at(double a, double b, double c, double d, double e, double x) {
  const double ax = std::fabs(x);
  const double size =
      (((std::fabs(a) * ax + std::fabs(b)) * ax + std::fabs(c)) * ax + std::fabs(d)) * ax +
      std::fabs(e);
  const double f = horner(a, b, c, d, e, x);
  if (!std::isfinite(size) || !std::isfinite(f)) return false;
  if (std::fabs(f) <= 16 * std::numeric_limits<double>::epsilon() * size) return true;
  const double h = 4 * (std::nextafter(ax, std::numeric_limits<double>::infinity()) - ax);
  const double below = horner(a, b, c, d, e, x - h), above = horner(a, b, c, d, e, x + h);
  return (below < 0 && above > 0) || (below > 0 && above < 0);
}

}  // namespace

double newton(double a, double b, double c, double d, double e, double x0) {
  double x = x0;
  for (int step = 0; step < kNewtonSteps; ++step) {
    const double x_old = x;
    const double slope = ((4 * a * x + 3 * b) * x + 2 * c) * x + d;
    if (std::fabs(slope) < 0.5) break;
    const double f = (((a * x + b) * x + c) * x + d) * x + e;
    const double next = x - f / slope;
    if (!std::isfinite(next)) break;  // ran away: keep the last point, probe judges it
    x = next;
    if (std::fabs(x - x_old) < 1e-7) break;
  }
  return runtime::round_to(x, 8);
}

double probe(double a, double b, double c, double d, double e, double x) {
  const double f = (((a * x + b) * x + c) * x + d) * x + e;
  return std::isfinite(f) ? runtime::round_to(f, 2) : f;
}

void linear(double a, double b, runtime::NumArray& solutions) {
  store(a == 0 ? Roots{} : Roots{-b / a}, solutions);
}

void quadratisch(double a, double b, double c, runtime::NumArray& solutions) {
  const double disc = b * b - 4 * a * c;
  if (disc < 0) {
    store({}, solutions);
  } else if (disc == 0) {
    store({-b / (2 * a)}, solutions);
  } else {
    const double w = std::sqrt(disc);
    store({(-b - w) / (2 * a), (-b + w) / (2 * a)}, solutions);
  }
}

void biquadratisch(double a, double c, double e, runtime::NumArray& solutions) {
  Roots roots;
  for (double z : quadratic_roots(a, c, e))
    if (z > 0) {
      roots.push_back(std::sqrt(z));
      roots.push_back(-std::sqrt(z));
    }
  store(roots, solutions);
}

void kubisch(double p, double q, double r, runtime::NumArray& solutions) {
  auto polish = [&](double x) { return newton(0, 1, p, q, r, x); };
  // 1. The reduced cubic y^3 + 3·alpha·y + 2·beta (x = y - p/3) and its discriminant.
  const double alpha = -p * p / 9 + q / 3;
  const double beta = p * p * p / 27 - p * q / 6 + r / 2;
  const double delta = runtime::round_to(beta * beta + alpha * alpha * alpha, 10);
  if (delta > 0) {  // 2. one real root
    const double u = kubiw(-beta + std::sqrt(delta)), v = kubiw(-beta - std::sqrt(delta));
    store({polish(u + v - p / 3)}, solutions);
  } else if (delta == 0) {  // 3. a double (or triple) root
    const double t = 2 * kubiw(-beta);
    store({polish(t - p / 3), polish(-t / 2 - p / 3)}, solutions);
  } else {  // 4. three real roots
    const double rho = 2 * std::sqrt(-alpha);
    // The cosine is below 1 in magnitude whenever delta < 0; held there against rounding
    // of large coefficients, where arccos would fail on the square root.
    const double cosine = std::clamp(-beta / std::sqrt(-alpha * alpha * alpha), -1.0, 1.0);
    const double phi = arccos(cosine) / 3;
    store({polish(rho * std::cos(phi * kDegree) - p / 3),
           polish(rho * std::cos((phi + 120) * kDegree) - p / 3),
           polish(rho * std::cos((phi - 120) * kDegree) - p / 3)},
          solutions);
  }
}

void grad4(double a, double b, double c, double d, double e, runtime::NumArray& solutions) {
  // 1. Normalised: x^4 + B·x^3 + C·x^2 + D·x + E.
  const double B = b / a, C = c / a, D = d / a, E = e / a;
  // 2. Ferrari's resolvent: for its roots y the quartic is
  //    (x^2 + (B/2)·x + y)^2 - ((w/2)·x + (B·y - D)/w)^2,  w^2 = 8y + B^2 - 4C.
  runtime::NumArray resolvent;
  const double rp = -C / 2, rq = B * D / 4 - E, rr = (E * (4 * C - B * B) - D * D) / 8;
  kubisch(rp, rq, rr, resolvent);
  // The resolvent's roots come rounded to 8 decimals; w^2 below needs them to full
  // precision, or a w^2 that is 0 is left at about 1e-8 and the factors go wrong.
  Roots ys = roots_of(resolvent);
  for (double& y0 : ys) y0 = refine(0, 1, rp, rq, rr, y0);
  auto w_squared = [&](double y) { return 8 * y + B * B - 4 * C; };
  auto negligible = [&](double y) {
    return w_squared(y) <= 1e-9 * (8 * std::fabs(y) + B * B + 4 * std::fabs(C));
  };
  // The first resolvent root serves unless its w^2 vanishes (or, through rounding, is
  // negative); then the one with the largest w^2 is taken. When every w^2 vanishes, B·y = D
  // as well and the quartic is (x^2 + (B/2)·x + y)^2 = y^2 - E, solved directly.
  double y = ys.empty() ? 0 : ys.front();
  if (negligible(y))
    for (double other : ys)
      if (w_squared(other) > w_squared(y)) y = other;

  // 3-4. The roots of the two quadratic factors.
  Roots candidates;
  auto add = [&](const Roots& r) { candidates.insert(candidates.end(), r.begin(), r.end()); };
  if (!negligible(y)) {
    const double w = std::sqrt(w_squared(y));
    const double shift = (B * y - D) / w;
    add(quadratic_roots(1, (B + w) / 2, y + shift));
    add(quadratic_roots(1, (B - w) / 2, y - shift));
  } else {
    const double s2 = y * y - E;
    if (s2 >= -1e-9 * (y * y + std::fabs(E))) {
      const double s = std::sqrt(std::max(s2, 0.0));
      add(quadratic_roots(1, B / 2, y + s));
      if (s > 0) add(quadratic_roots(1, B / 2, y - s));
    }
  }

  // 5-6. Polished on the quartic as given, and kept when it vanishes there: by probe, or
  // by the polynomial's own scale. A root that two starting values reach is listed once.
  Roots roots;
  for (double x0 : candidates) {
    const double reached = refine(a, b, c, d, e, newton(a, b, c, d, e, x0));
    const double x = runtime::round_to(reached, 8);
    if (probe(a, b, c, d, e, x) != 0 && !vanishes_at(a, b, c, d, e, reached)) continue;
    if (roots.size() < 4 && std::find(roots.begin(), roots.end(), x) == roots.end())
      roots.push_back(x);
  }
  store(roots, solutions);
}

void gleichung(std::span<const double> k, runtime::NumArray& solutions) {
  // 1. Four entries, all 0, until a solver sizes the list.
  solutions.redim({1, 4});
  for (int i = 1; i <= 4; ++i) solutions(i) = 0;
  double a = k.size() > 0 ? k[0] : 0, b = k.size() > 1 ? k[1] : 0, c = k.size() > 2 ? k[2] : 0;
  double d = k.size() > 3 ? k[3] : 0, e = k.size() > 4 ? k[4] : 0;
  if (a == 0 && b == 0 && c == 0 && d == 0 && e == 0) {
    store({}, solutions);  // no equation; dividing by x would never end
    return;
  }
  // 2. Every factor x split off; x = 0 counts once.
  bool zero = false;
  while (e == 0) {
    zero = true;
    e = d;
    d = c;
    c = b;
    b = a;
    a = 0;
  }
  // 3. By the highest coefficient left.
  if (a != 0 && (b != 0 || d != 0))
    grad4(a, b, c, d, e, solutions);
  else if (a != 0)
    biquadratisch(a, c, e, solutions);
  else if (b != 0)
    kubisch(c / b, d / b, e / b, solutions);
  else if (c != 0)
    quadratisch(c, d, e, solutions);
  else
    linear(d, e, solutions);
  // 4. The solution 0 last.
  if (zero) {
    Roots roots = roots_of(solutions);
    roots.push_back(0);
    store(roots, solutions);
  }
}

void gleichung(const runtime::NumArray& coefficients, runtime::NumArray& solutions) {
  gleichung(std::span<const double>(coefficients.elements()), solutions);
}

}  // namespace mat1
