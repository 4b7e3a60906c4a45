#pragma once
// Module graflib: the lowest drawing layer. Clipped segments in five line styles on linear
// or logarithmic axes, point markers and the hatching of polygons, all in the current
// window's user coordinates. Every curve of the program is drawn through plotline.
//
// Line styles: 0 nothing, 1 solid, 2 dashed (a 4-pixel dash every 10 pixels), 3 dotted
// (a dot every 4 pixels), 4 dash-dot (a 4-pixel dash and a dot 8 pixels after its start,
// every 12 pixels). Scale codes: 0 both axes linear, 1 y logarithmic, 2 x logarithmic,
// 3 both; on a logarithmic axis the window coordinate is the decimal logarithm.

#include <string_view>

#include "runtime/array.hpp"

namespace graflib {

inline constexpr int kUnknownPointStyle = 116;  // "Unknown point style: <style>"

// Sets up the module state (cutflag 1); called once at program start, and by tests.
void initialize();

struct PixelSize {
  double px;  // one pixel in user units, horizontally
  double py;  // and vertically
};
// |right - left| / (hp - 1) and |top - bottom| / (vp - 1) of the current window; a window
// one pixel wide or high counts its whole extent as one pixel.
PixelSize askpixel();

// 1: plotline clips every segment with cutline before drawing it; any other value: not.
void setcutflag(double f);
double cutflag();

// Clips the segment against the bottom and top of the current window. Ends inside the
// closed range [bottom, top] stay; an end outside is moved along the segment onto the
// edge it crosses. A segment with no end inside the closed range (one that jumps across
// the whole window included) is discarded: all four values become 0. The left and right
// edges are left to the window.
void cutline(double& x1, double& y1, double& x2, double& y2);

// The segment in a line style (0-4; anything else draws nothing) with a scale code. On a
// logarithmic axis values <= 0.001 are drawn at -3. The styled lines begin their pattern
// at the first end and poll the keyboard before each dash or dot, handing a waiting key
// to getkey (ESC raises 666).
void plotline(double x1, double y1, double x2, double y2, double style, double scale);

// The same for one segment of a polyline, with the pattern of styles 2-4 running on
// across its joins: phase is the position in the pattern (pixels along the line) at the
// first end and becomes the position at the second, so that a curve drawn as many short
// segments shows its dashes and dots as a single long segment would. Start a line with
// phase 0. Styles 0 and 1 draw as above and leave phase alone.
void plotline(double x1, double y1, double x2, double y2, double style, double scale,
              double& phase);

// A marker centred on (x, y) in a 7 x 7-pixel box: 0 nothing, 1 a dot, 2 circle,
// 3 disc, 4 box, 5 filled box, 6 triangle, 7 filled triangle, 8 diamond, 9 filled
// diamond. Any other style raises kUnknownPointStyle.
void plotpoint(double x, double y, double style);

// Hatches the inside of the polygon (one row per vertex, column 1 x, column 2 y, in user
// coordinates; the last vertex joins the first) with lines of slope -1 in pixel space,
// 8 pixels apart, each kept one pixel short of the outline. The outline is not drawn.
void polyfill(const runtime::NumArray& polygon);

// --- oblique drawing of space ----------------------------------------------------------
// A space point (x, y, z) in user units is drawn at X = y - 0.36·x, Y = z - 0.53·x of the
// current window: y to the right, z up, x towards the viewer, foreshortened and pointing
// down to the left. A scene is the cube [-w, w]^3 (grid3d of grid draws its axes).
struct ObliquePoint {
  double x;
  double y;
};
ObliquePoint schraegbild(double x, double y, double z);
// Draw and lift at the projected point: ends a line there, or sets a dot with the pen up.
void plot3d(double x, double y, double z);
// Draw to the projected point: the pen stays down.
void draw3d(double x, double y, double z);
// plotline between the projected points in the line style, both axes linear.
void line3d(double x1, double y1, double z1, double x2, double y2, double z2, double style);
// The text with its lower-left corner at the projected point, shown by exclusive or
// (iolib::plottext), so that front ends without pixels show it as a label.
void text3d(double x, double y, double z, std::string_view text);
// The straight line p + t·d cut to the cube [-w, w]^3, in the line style: joins the
// points where it enters and leaves the cube (an axis whose direction component is 0 is
// passed over). A line that misses the cube draws nothing; one along an edge or through
// a corner may draw the same segment more than once. Draws with cutflag 0 and leaves
// cutflag 1 and the pen lifted.
void gerade3d(double px, double py, double pz, double dx, double dy, double dz, double w,
              double style);
// The trace of the plane a·x + b·y + c·z = d on the six faces of the cube [-w, w]^3: on
// each face the points where the plane crosses its edges, joined in the order of the
// edges; the pen is lifted after each face.
void ebene3d(double a, double b, double c, double d, double w);
// The circle with centre m and radius r in the plane with normal n. A normal along x
// (ny = nz = 0) gives a circle parallel to the picture plane, drawn as the true circle
// (the ellipse inscribed in the box of half-width r around the projected centre); any
// other normal a ring of 121 dots at 0°, 3°, ..., 360° of a parameter, the first and the
// last equal. Pre: n is not the null vector.
void kreis3d(double mx, double my, double mz, double r, double nx, double ny, double nz);

}  // namespace graflib
