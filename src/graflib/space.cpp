// The oblique drawing of space: projection, points, segments, text, straight lines and
// planes cut to the scene cube, and circles.

#include <array>
#include <cmath>
#include <string_view>

#include "graflib/graflib.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace graflib {
namespace {

// Maps points of space to the plane with one fixed linear projection and hands the results to the
// current window in its user coordinates. Pen-based drawing and segments drawn through plotline
// share that projection, so they line up. Lines and planes are first intersected with the cube
// [-w, w]^3; circles are sampled point by point. The pen position is state shared between calls,
// so the shape routines lift it themselves.
constexpr double kDegree = 0.017453292519943;
constexpr double kLinear = 0;

platform::Video& video() { return platform::pc().video; }

using Vec = std::array<double, 3>;

}  // namespace

// The x axis points down and to the left: (1, 2, 3) lands at (1.64, 2.47).
ObliquePoint schraegbild(double x, double y, double z) { return {y - 0.36 * x, z - 0.53 * x}; }

void plot3d(double x, double y, double z) {
  const ObliquePoint p = schraegbild(x, y, z);
  video().draw_and_lift(p.x, p.y);
}

// Leaves the pen down, so successive calls form a connected line until the pen is lifted.
void draw3d(double x, double y, double z) {
  const ObliquePoint p = schraegbild(x, y, z);
  video().draw_to(p.x, p.y);
}

void line3d(double x1, double y1, double z1, double x2, double y2, double z2, double style) {
  const ObliquePoint a = schraegbild(x1, y1, z1), b = schraegbild(x2, y2, z2);
  plotline(a.x, a.y, b.x, b.y, style, kLinear);
}

void text3d(double x, double y, double z, std::string_view text) {
  const ObliquePoint p = schraegbild(x, y, z);
  iolib::plottext(p.x, p.y, text);
}

// Vertical clipping is off while drawing, and cutflag ends at 1 whatever it was before. A zero
// direction draws nothing.
void gerade3d(double px, double py, double pz, double dx, double dy, double dz, double w,
              double style) {
  setcutflag(0);
  const Vec p{px, py, pz}, d{dx, dy, dz};
  bool found = false;
  Vec first{};
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0) continue;
    for (const double face : {w, -w}) {
      const double t = (face - p[axis]) / d[axis];
      Vec q{p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]};
      // On its own axis the point lies on the face; rounding of p + t·d must not push
      // it a hair outside and lose the segment.
      q[axis] = face;
      if (std::fabs(q[0]) > w || std::fabs(q[1]) > w || std::fabs(q[2]) > w) continue;
      if (!found) {
        first = q;
        found = true;
      } else {
        // Every later hit is joined to the first, so a line through a cube edge or corner may add
        // a zero-length or repeated segment.
        line3d(first[0], first[1], first[2], q[0], q[1], q[2], style);
      }
    }
  }
  video().lift_pen();
  setcutflag(1);
}

// Draws the plane ax + by + cz = d as its cut with each cube face: i picks the face, j one of its
// four edges.
void ebene3d(double a, double b, double c, double d, double w) {
  const Vec n{a, b, c};
  video().lift_pen();
  for (int i = -3; i <= 3; ++i) {
    if (i == 0) continue;
    const int fi = std::abs(i) - 1;
    for (int j = -3; j <= 3; ++j) {
      if (j == 0 || std::abs(j) == std::abs(i)) continue;
      const int fj = std::abs(j) - 1;
      const int k = 3 - fi - fj;  // the free axis of the edge
      Vec v{};
      v[fi] = i > 0 ? w : -w;
      v[fj] = j > 0 ? w : -w;
      // v[k] is still 0 here, so s / n[k] is the free coordinate. For x + y + z = 0, w = 1, x = 1,
      // y = -1 this gives z = 0.
      const double s = d - a * v[0] - b * v[1] - c * v[2];
      if (n[k] != 0 && std::fabs(s / n[k]) <= w) {
        v[k] = s / n[k];
        draw3d(v[0], v[1], v[2]);
      }
    }
    // Keeps the cut of one face from being joined to the next.
    video().lift_pen();
  }
}

void kreis3d(double mx, double my, double mz, double r, double nx, double ny, double nz) {
  platform::Video& v = video();
  // A circle parallel to the y-z plane is only shifted by the projection, so it stays round.
  if (ny == 0 && nz == 0) {
    const ObliquePoint m = schraegbild(mx, my, mz);
    v.box(m.x - r, m.y - r, m.x + r, m.y + r, platform::BoxMode::ellipse);
    return;
  }
  v.lift_pen();
  for (int step = 0; step <= 120; ++step) {
    const double t = 3 * step * kDegree;
    const double ct = std::cos(t), st = std::sin(t);
    // u is perpendicular to the normal; dividing by the nonzero component avoids a division by
    // zero.
    const Vec u = nz != 0 ? Vec{ct, st, -(nx * ct + ny * st) / nz} : Vec{ct, -(nx * ct) / ny, st};
    const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    // Scaling u to length r puts the point on the circle; plot3d lifts the pen, leaving separate
    // dots.
    plot3d(mx + r * u[0] / len, my + r * u[1] / len, mz + r * u[2] / len);
  }
}

}  // namespace graflib
