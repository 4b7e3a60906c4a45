// The computations of the space geometry paragraphs.

#include "geo2/space.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "mat1/exact_matrix.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace geo2::detail {
namespace {

// The largest whole coefficient of a plane: nine digits, as the mask fields hold them.
constexpr double kLargestCoefficient = 999999999;

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vec3 along(const Vec3& p, double t, const Vec3& u) {
  return {p[0] + t * u[0], p[1] + t * u[1], p[2] + t * u[2]};
}

double length(const Vec3& a) { return std::sqrt(dot(a, a)); }

// The distance of the line p + t·u from the origin. Pre: u is not (0, 0, 0).
double distance_from_origin(const Vec3& p, const Vec3& u) {
  // The parameter -(u·p) / (u·u) leads to the foot of the perpendicular from the origin. With p =
  // (1, 1, 0) and u = (1, 0, 0) it is -1, the foot is (0, 1, 0) and the distance 1.
  return length(along(p, -dot(u, p) / dot(u, u), u));
}

// Leaves out k[3] on purpose: that entry is the radius, which the callers add themselves.
double largest_magnitude(const std::array<double, 4>& k) {
  return std::max({std::fabs(k[0]), std::fabs(k[1]), std::fabs(k[2])});
}

// bereich changes its argument in place; this wrapper works on a copy, so the result can be used
// inside an expression.
double range_of(double w) {
  mat1::bereich(w);
  return w;
}

std::int64_t whole(double x) {
  // The negated comparison also catches NaN, which would pass a plain "greater than" test. The
  // check must come before llround, whose result is unspecified for values that do not fit.
  if (!(std::fabs(x) <= kLargestCoefficient)) runtime::raise(runtime::kOverflow);
  return static_cast<std::int64_t>(std::llround(x));
}

}  // namespace

PlaneThroughPoints plane_through(const runtime::NumArray& points) {
  PlaneThroughPoints p;
  p.e = mat1::ebenengleichung(points);
  const double nn = p.e.n[0] * p.e.n[0] + p.e.n[1] * p.e.n[1] + p.e.n[2] * p.e.n[2];
  p.collinear = nn == 0;
  // Skipped for a zero normal, which would divide by zero; distance then keeps its 0.
  if (!p.collinear) p.distance = std::fabs(p.e.d) / std::sqrt(nn);
  return p;
}

SphereThroughPoints sphere_through(const runtime::NumArray& points) {
  // Reading the lower bounds lets p count from 0 whatever index base the array uses.
  const int r0 = points.rows().lower, c0 = points.columns().lower;
  auto p = [&](int i, int j) { return points(r0 + i, c0 + j); };
  SphereThroughPoints s;
  // The points lie in one plane exactly when the rows (x, y, z, 1) are dependent.
  runtime::NumArray homogeneous({1, 4}, {1, 4});
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) homogeneous(i + 1, j + 1) = p(i, j);
    homogeneous(i + 1, 4) = 1;
  }
  s.coplanar = mat1::exact_determinant(homogeneous).sign == 0;
  if (s.coplanar) return s;
  // |x - P1|^2 = |x - Pi|^2 for i = 2 .. 4.
  runtime::NumArray system({1, 3}, {1, 4}), x;
  for (int i = 1; i <= 3; ++i) {
    double rhs = 0;
    for (int j = 0; j < 3; ++j) {
      // Subtracting the two squared distances cancels the quadratic terms and leaves 2(P1 - Pi)·x
      // = |P1|² - |Pi|². With P1 = (0, 0, 0) and P2 = (2, 0, 0) the row reads -4x = -4, so x = 1,
      // halfway between them.
      system(i, j + 1) = 2 * (p(0, j) - p(i, j));
      rhs += p(0, j) * p(0, j) - p(i, j) * p(i, j);
    }
    system(i, 4) = rhs;
  }
  int flag = 0;
  mat1::lgs(system, x, flag);
  // The solver can still give up although the exact determinant is not 0; reporting coplanar makes
  // the page ask again instead of using an unset x.
  if (flag != 0) {
    s.coplanar = true;
    return s;
  }
  s.m = {x(1), x(2), x(3)};
  for (int j = 0; j < 3; ++j) s.r2 += (s.m[j] - p(0, j)) * (s.m[j] - p(0, j));
  return s;
}

// The tests build on each other: zero directions go first, as they would otherwise count as
// parallel, and the skew test needs two independent directions. Identical lines are reported as
// parallel too.
LineMeeting meet_lines(const Vec3& p, const Vec3& u, const Vec3& q, const Vec3& v) {
  LineMeeting m;
  const Vec3 zero{0, 0, 0};
  if (u == zero) return m.kind = LineCase::g_undefined, m;
  if (v == zero) return m.kind = LineCase::h_undefined, m;
  runtime::NumArray directions({1, 2}, {1, 3});
  for (int j = 0; j < 3; ++j) directions(1, j + 1) = u[j], directions(2, j + 1) = v[j];
  if (mat1::exact_rank(directions) < 2) return m.kind = LineCase::parallel, m;
  // The rows (P, 1), (Q, 1), (u, 0), (v, 0) are dependent exactly when P - Q, u and v are.
  runtime::NumArray four({1, 4}, {1, 4});
  for (int j = 0; j < 3; ++j) {
    four(1, j + 1) = p[j];
    four(2, j + 1) = q[j];
    four(3, j + 1) = u[j];
    four(4, j + 1) = v[j];
  }
  // Only the two points get a 1 in the last column; the direction rows rely on the array starting
  // at 0 there.
  four(1, 4) = four(2, 4) = 1;
  if (mat1::exact_determinant(four).sign != 0) return m.kind = LineCase::skew, m;

  int i = 0, j = 1;
  // Picks a coordinate pair in which the directions can differ. Both conditions cannot hold
  // together, since two directions along z have already left as parallel.
  if (u[0] == 0 && v[0] == 0) i = 1, j = 2;
  if (u[1] == 0 && v[1] == 0) i = 0, j = 2;
  const Vec3 delta = minus(q, p);
  // Cramer's rule for r·u - s·v = Q - P in coordinates i and j. With P = (0, 0, 0), u = (1, 0, 0),
  // Q = (2, -3, 0), v = (0, 1, 0) the determinant is -1, r = 2 and s = 3, and the lines meet at
  // (2, 0, 0).
  const double d = u[j] * v[i] - u[i] * v[j];
  m.r = runtime::div(v[i] * delta[j] - v[j] * delta[i], d);
  m.s = runtime::div(u[i] * delta[j] - u[j] * delta[i], d);
  m.point = along(p, m.r, u);
  m.angle = mat1::winkel(u, v);
  m.distance_g = distance_from_origin(p, u);
  m.distance_h = distance_from_origin(q, v);
  return m;
}

std::string fraction_text(const Fraction& f) {
  return f.den == 1 ? std::to_string(f.num) : std::to_string(f.num) + "/" + std::to_string(f.den);
}

PlaneMeeting meet_planes(const std::array<double, 4>& e1, const std::array<double, 4>& e2) {
  const std::int64_t a = whole(e1[0]), b = whole(e1[1]), c = whole(e1[2]), d = whole(e1[3]);
  const std::int64_t a2 = whole(e2[0]), b2 = whole(e2[1]), c2 = whole(e2[2]), d2 = whole(e2[3]);
  // Each product stays below 10^18, each difference below 2·10^18: exact in 64 bits.
  const std::int64_t n[3] = {b * c2 - c * b2, c * a2 - a * c2, a * b2 - b * a2};
  PlaneMeeting m;
  // The cross product n is the direction of the common line. If all components are 0, the planes
  // are parallel, identical, or one lacks a normal; past the next line both normals are therefore
  // non-zero.
  const int pivot = n[0] != 0 ? 0 : n[1] != 0 ? 1 : n[2] != 0 ? 2 : -1;
  if (pivot < 0) return m.parallel = true, m;
  std::int64_t num[3] = {0, 0, 0};
  // Sets the pivot coordinate to 0 and solves the other two by Cramer's rule over n[pivot]. For x
  // + y = 3 and x - y = 1, n is (0, 0, -2) and the numerators are -4 and -2, giving the support
  // point (2, 1, 0).
  switch (pivot) {
    case 0: num[1] = c2 * d - c * d2, num[2] = b * d2 - b2 * d; break;
    case 1: num[0] = c * d2 - c2 * d, num[2] = a2 * d - a * d2; break;
    default: num[0] = b2 * d - b * d2, num[1] = a * d2 - a2 * d; break;
  }
  for (int k = 0; k < 3; ++k) {
    std::int64_t p = num[k], q = n[pivot];
    // Moves the sign into the numerator, so the denominator is positive. A numerator of 0 has gcd
    // q and reduces to 0/1.
    if (q < 0) p = -p, q = -q;
    const std::int64_t g = std::gcd(p, q);
    m.support[k] = {p / g, q / g};
    m.point[k] = static_cast<double>(m.support[k].num) / static_cast<double>(m.support[k].den);
  }
  // The direction without a common factor, its first non-zero component positive.
  const std::int64_t g = std::gcd(std::gcd(n[0], n[1]), n[2]);
  const std::int64_t sign = n[pivot] < 0 ? -1 : 1;
  for (int k = 0; k < 3; ++k) m.direction[k] = static_cast<double>(sign * (n[k] / g));

  m.distance = distance_from_origin(m.point, m.direction);
  const Vec3 n1{e1[0], e1[1], e1[2]}, n2{e2[0], e2[1], e2[2]};
  m.angle = mat1::winkel(n1, n2);
  m.range = range_of(4 * std::max(std::fabs(e1[3]) / length(n1), std::fabs(e2[3]) / length(n2)));
  return m;
}

SphereMeeting meet_spheres(const std::array<double, 4>& k1, const std::array<double, 4>& k2) {
  SphereMeeting m;
  m.first = k1, m.second = k2;
  m.first[3] = std::fabs(k1[3]), m.second[3] = std::fabs(k2[3]);
  // The strict comparison keeps the given order for equal radii. Afterwards r1 >= r2 holds.
  if (m.second[3] > m.first[3]) std::swap(m.first, m.second);
  const Vec3 m1{m.first[0], m.first[1], m.first[2]}, m2{m.second[0], m.second[1], m.second[2]};
  const double r1 = m.first[3], r2 = m.second[3];
  // Worked out before the early return, so spheres that do not meet still have a drawing range.
  m.range = range_of(std::max(largest_magnitude(m.first) + r1, largest_magnitude(m.second) + r2));
  const Vec3 between = minus(m2, m1);
  const double dist2 = dot(between, between);
  // Squares are compared, so that whole numbers decide touching exactly.
  m.meet = dist2 > 0 && (r1 - r2) * (r1 - r2) <= dist2 && dist2 <= (r1 + r2) * (r1 + r2);
  if (!m.meet) return m;
  const double dist = std::sqrt(dist2);
  // h is the signed distance from M1 to the circle's plane along the line of centres. Radii 5 and
  // 3 with centres 4 apart give (25 - 9 + 16) / 8 = 4 and a circle of radius 3.
  const double h = (r1 * r1 - r2 * r2 + dist2) / (2 * dist);
  m.centre = along(m1, h / dist, between);
  // Touching spheres give h = r1 up to rounding: the radius is then 0, not a failed root.
  m.radius = std::sqrt(std::max(r1 * r1 - h * h, 0.0));
  m.normal = between;
  mat1::normiere(m.normal[0], m.normal[1], m.normal[2]);
  // Must follow normiere, so that level belongs to the normal as stored.
  m.level = dot(m.normal, m.centre);
  return m;
}

PlaneSphereMeeting meet_plane_sphere(const std::array<double, 4>& e,
                                     const std::array<double, 4>& k) {
  PlaneSphereMeeting m;
  const Vec3 n{e[0], e[1], e[2]}, centre{k[0], k[1], k[2]};
  const double nn = dot(n, n), r = std::fabs(k[3]);
  m.no_normal = nn == 0;
  if (m.no_normal) return m;
  m.range = range_of(largest_magnitude(k) + r);
  // t / nn is the step along n from the centre to the plane, and t² / nn the squared distance. For
  // 2z = 6 and a sphere of radius 5 about the origin, t = 6, dist2 = 9, the circle's centre is (0,
  // 0, 3) and its radius 4.
  const double t = e[3] - dot(n, centre);
  const double dist2 = t * t / nn;
  m.meet = dist2 <= r * r;
  if (!m.meet) return m;
  m.centre = along(centre, t / nn, n);
  // The test dist2 <= r * r above keeps this root's argument from going negative; a touching plane
  // gives radius 0.
  m.radius = std::sqrt(r * r - dist2);
  return m;
}

}  // namespace geo2::detail
