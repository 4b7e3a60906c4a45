#pragma once
// The computations of the space geometry paragraphs, apart from their pages. Private to
// the module (and its tests).

#include <array>
#include <cstdint>
#include <string>

#include "mat1/mat1.hpp"
#include "runtime/array.hpp"

namespace geo2::detail {

using Vec3 = std::array<double, 3>;

// The plane through the three points of a 3 x 3 array (one point per row): the plane
// equation of mat1, and its distance from the origin. Collinear points give the normal
// (0, 0, 0), collinear true and no distance.
struct PlaneThroughPoints {
  mat1::PlaneEquation e;
  bool collinear = false;
  double distance = 0;
};
PlaneThroughPoints plane_through(const runtime::NumArray& points);

// The sphere through the four points of a 4 x 3 array: centre m and squared radius r2.
// Four points in one plane (three on a line among them) have none: coplanar true. The
// decision is exact on the numbers as typed.
struct SphereThroughPoints {
  bool coplanar = false;
  Vec3 m{};
  double r2 = 0;
};
SphereThroughPoints sphere_through(const runtime::NumArray& points);

// Two lines g: p + r·u and h: q + s·v. Unless they meet, kind tells why not (decided
// exactly on the numbers as typed): a direction (0, 0, 0), parallel directions, or skew
// lines. Where they meet: the point, its parameters r and s, the angle between the
// directions (0 .. 180 degrees) and the distance of each line from the origin. r and s
// come from two coordinates: x and y, y and z when both directions have x-component 0,
// x and z when both have y-component 0; when the directions are parallel in that
// coordinate plane the division raises 3001.
enum class LineCase { meet, g_undefined, h_undefined, parallel, skew };
struct LineMeeting {
  LineCase kind = LineCase::meet;
  Vec3 point{};
  double r = 0, s = 0;
  double angle = 0;
  double distance_g = 0, distance_h = 0;
};
LineMeeting meet_lines(const Vec3& p, const Vec3& u, const Vec3& q, const Vec3& v);

// A reduced fraction, the denominator positive.
struct Fraction {
  std::int64_t num = 0;
  std::int64_t den = 1;
};
// "num/den", or num alone for the denominator 1.
std::string fraction_text(const Fraction& f);

// The planes a·x + b·y + c·z = d with whole coefficients below 10^9 in magnitude (larger
// ones raise 1000), each given as (a, b, c, d). Parallel (or a plane without a normal):
// parallel true. Otherwise the line through support with the direction: the support
// point has 0 in the first coordinate whose component of the direction is not 0, the
// others exact reduced fractions; point is their values. direction is the cross product
// of the normals without a common factor, its first non-zero component positive.
// distance: of the line from the origin; angle: between the normals (0 .. 180); range:
// the drawing range, bereich of four times the larger distance of a plane from the origin.
struct PlaneMeeting {
  bool parallel = false;
  std::array<Fraction, 3> support{};
  Vec3 point{};
  Vec3 direction{};
  double distance = 0, angle = 0, range = 0;
};
PlaneMeeting meet_planes(const std::array<double, 4>& e1, const std::array<double, 4>& e2);

// The spheres (centre x, y, z, radius) as (mx, my, mz, r); a radius counts by its
// magnitude. first is the larger one (k1 when the radii are equal), second the other.
// They meet (touching included) unless the centres coincide or the distance of the
// centres lies outside r1 - r2 .. r1 + r2. The circle: centre and radius; its plane
// normal · x = level with the normal M2 - M1 through normiere. range: bereich of the
// larger of the largest |coordinate| of a centre plus its radius.
struct SphereMeeting {
  std::array<double, 4> first{}, second{};
  bool meet = false;
  Vec3 centre{};
  double radius = 0;
  Vec3 normal{};
  double level = 0;
  double range = 0;
};
SphereMeeting meet_spheres(const std::array<double, 4>& k1, const std::array<double, 4>& k2);

// The plane (a, b, c, d) and the sphere (mx, my, mz, r). no_normal: a = b = c = 0, nothing
// else is worked out. They meet (touching included) unless the plane is farther from the
// centre than the radius. The circle: centre and radius. range: bereich of the largest
// |coordinate| of the centre plus the radius.
struct PlaneSphereMeeting {
  bool no_normal = false;
  bool meet = false;
  Vec3 centre{};
  double radius = 0;
  double range = 0;
};
PlaneSphereMeeting meet_plane_sphere(const std::array<double, 4>& e,
                                     const std::array<double, 4>& k);

}  // namespace geo2::detail
