// The mappings of the plane, polar coordinates, the measures of a polygon and the plane
// through three points.

#include <cmath>

#include "mat1/mat1.hpp"

namespace mat1 {
namespace {

// Maps points of the plane by closed formulas and measures polygons and planes. The mappings keep
// no state and return a new point; angles in degrees are converted with this constant. The array
// routines take their lower bounds from the array, so its indices may start anywhere.
constexpr double kDegree = 0.017453292519943;

double sgn(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

Point verschiebung(double x, double y, double dx, double dy) { return {x + dx, y + dy}; }

Point g_spiegelung(double x, double y, double m, double b) {
  const double q = m * m + 1;
  // Twice the foot of the perpendicular minus the point: with m = 1 and b = 0, (2, 0) goes to (0,
  // 2).
  return {2 * (x + m * (y - b)) / q - x, 2 * (m * (x + m * y) + b) / q - y};
}

Point p_spieglung(double x, double y, double cx, double cy) { return {2 * cx - x, 2 * cy - y}; }

Point drehung(double x, double y, double cx, double cy, double alpha) {
  const double s = std::sin(alpha * kDegree), c = std::cos(alpha * kDegree);
  return {c * (x - cx) - s * (y - cy) + cx, s * (x - cx) + c * (y - cy) + cy};
}

Point streckung(double x, double y, double cx, double cy, double k) {
  return {cx + k * (x - cx), cy + k * (y - cy)};
}

Point scherung(double x, double y, double m, double b, double alpha) {
  // t is the shift in x; the move (t, m * t) is as long as the distance from the line times
  // tan(alpha).
  const double t = (m * x - y + b) * std::tan(alpha * kDegree) / (m * m + 1);
  const Point p{x + t, y + m * t};
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {x, y};
  return p;
}

PolarPoint polar(double x, double y) {
  const double r = std::sqrt(x * x + y * y);
  double phi = 90 * sgn(y);
  if (x != 0) {
    phi = std::atan(y / x) / kDegree;
    // atan yields only -90 to 90 degrees: (-1, -1) gives 45, corrected here to 225.
    if (x < 0) phi += 180;
  }
  phi = std::fmod(phi + 360, 360);
  return {r, phi};
}

PolygonMeasures n_eck(const runtime::NumArray& polygon) {
  const int lo = polygon.rows().lower, n = polygon.rows().count();
  const int cx = polygon.columns().lower, cy = cx + 1;
  // The index wraps around, so -1 reads the last vertex and n the first, which closes the polygon.
  auto at = [&](int i, int c) { return polygon(lo + (i % n + n) % n, c); };
  PolygonMeasures m{0, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    m.u += std::hypot(at(i + 1, cx) - at(i, cx), at(i + 1, cy) - at(i, cy));
    // Shoelace sum: the unit square (0, 0), (1, 0), (1, 1), (0, 1) adds 0 + 1 + 1 + 0 = 2, twice
    // its area.
    m.f += at(i, cx) * (at(i + 1, cy) - at(i - 1, cy));
    m.sx += at(i, cx);
    m.sy += at(i, cy);
  }
  m.sx /= n;
  m.sy /= n;
  return m;
}

PlaneEquation ebenengleichung(const runtime::NumArray& points) {
  const int r = points.rows().lower, k = points.columns().lower;
  auto p = [&](int i, int j) { return points(r + i, k + j); };
  PlaneEquation e{};
  for (int j = 0; j < 3; ++j) {
    e.u[j] = p(1, j) - p(0, j);
    e.v[j] = p(2, j) - p(0, j);
  }
  normiere(e.u[0], e.u[1], e.u[2]);
  normiere(e.v[0], e.v[1], e.v[2]);
  e.n = {e.u[1] * e.v[2] - e.u[2] * e.v[1], e.u[2] * e.v[0] - e.u[0] * e.v[2],
         e.u[0] * e.v[1] - e.u[1] * e.v[0]};
  normiere(e.n[0], e.n[1], e.n[2]);
  // Needs the final n, since normiere may rescale or negate it; adding 0.0 turns a negative zero
  // into 0.
  e.d = p(0, 0) * e.n[0] + p(0, 1) * e.n[1] + p(0, 2) * e.n[2] + 0.0;
  return e;
}

}  // namespace mat1
