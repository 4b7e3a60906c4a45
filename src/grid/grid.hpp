#pragma once
// Module grid: turns a screen window into a framed coordinate system. It makes the wanted
// ranges nice, chooses ticks and labels for both axes, lays out a frame with room for the
// labels (coarsening or thinning them when they do not fit), draws frame, ticks, labels,
// dotted grid lines and the axes, and opens the canvas (window 5) inside the frame, whose
// user coordinates run from the first to the last tick. Callers then draw in plain axis
// coordinates through graflib (on a logarithmic axis: decimal exponents).

#include <string>
#include <vector>

namespace grid {

// The module's errors, each raised with the text beside it.
enum Error : int {
  // of the frame layout (drawframe)
  kNoRoomVMarks = 104,  // "Need more room for v-marks."
  kNoRoomHMarks = 105,  // "Need more room for h-marks."
  kNoWidth = 106,       // "Need greater width for graph."
  kNoHeight = 107,      // "Need greater height for graph."
  kVMarksAlike = 108,   // "Vertical marks aren't wide enough."
  kHMarksAlike = 109,   // "Horizontal marks aren't wide enough."
  // of nicerange
  kBadRange = 117,  // "Can't handle this graph range:  <lo> to <hi>"
};

// Sets up the module state; called once at program start, and by tests.
void initialize();

// A complete coordinate system in screen window s for x from xl to xr and y from yb to
// yt with a scale code (0 linear, 1 y logarithmic, 2 x logarithmic, 3 both). A
// logarithmic range whose lower end is <= 0 becomes 0.1 .. |upper end|. Window s is
// current afterwards; the canvas is reached with iolib::gotocanvas.
void grid(double xl, double xr, double yb, double yt, double scale, int s);

// 1: y logarithmic; 2: x logarithmic; 3: both; anything else: both linear.
void setskala(double code);
// The range of an axis, its ends ordered; made nice (nicerange) on a linear axis.
void sethrange(double a, double b);
void setvrange(double a, double b);

struct Range {
  double lo;
  double hi;
};
// Before drawframe the requested ranges; after it the first and last tick (decimal
// exponents on a logarithmic axis).
Range askhrange();
Range askvrange();

// Lays out and draws the frame for the current ranges and scale into the current window
// and opens the canvas inside it (see grid). Raises kNoRoomVMarks .. kHMarksAlike with the
// current window's user coordinates handed to the user window (window 6), which is
// current then.
void drawframe();
// Gives the current window (the canvas) the user coordinates of the axis ranges, so that
// the range ends fall one pixel outside it, on the frame lines.
void setcanvascoords();

// Rounds a linear range outwards to nice values; equal ends become lo .. lo + 1. Ends that
// coincide after rounding to 8 significant digits raise kBadRange.
void nicerange(double& lo, double& hi);

struct Ticks {
  double a;     // first tick
  double b;     // last tick
  double step;  // 1 * 10^k or 5 * 10^k; one decade on a logarithmic axis
};
// The ticks of an axis from lo to hi; on a logarithmic axis (log != 0) in decimal
// exponents, the range's ends must then be positive.
Ticks ticks(double log, double lo, double hi);

// One label per tick from a to b, each at most len characters: a plain decimal or a short
// scientific form ("1e3", "1.23457e9"), "" where not even one digit fits. On a
// logarithmic axis the ticks are exponents and the labels show 10^tick.
std::vector<std::string> makemarks(double log, double a, double b, double step, double len);

// Leaves out every second label of a linear axis with more than four labels: the labels
// at odd multiples of the step become "". With exactly five labels only when the first
// label is at an even multiple.
void thinmarks(std::vector<std::string>& labels, double log, double a, double b, double step);

// The scene of an oblique drawing of the cube [-w, w]^3 (graflib's projection): window 2
// selected and cleared, "1 Skalenstrich =" w/5 "LE" printed from row 1, column 12, the
// user coordinates -1.5w .. 1.5w by -1.8w .. 2w, the three axes from -w to w solid with
// their letters, arrowheads and ten ticks each (w/5 apart, none at the tip), and the
// twelve cube edges: dashed, the three hidden ones that meet at (-w, -w, -w) dotted.
// Leaves cutflag 1 and window 2 current.
void grid3d(double w);

}  // namespace grid
