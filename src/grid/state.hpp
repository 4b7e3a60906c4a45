#pragma once
// The state of module grid and the routines its files share. Private to the module.

#include <string>
#include <vector>

#include "grid/grid.hpp"
#include "platform/video.hpp"

namespace grid::detail {

// Pixel bounds of a box, in the user window's pixel coordinates.
struct Box {
  double left = 0, right = 0, bottom = 0, top = 0;
};

struct State {
  bool hlog = false;    // the x axis is logarithmic
  bool vlog = false;    // the y axis
  double hmarklen = 9;  // most characters of one label
  double vmarklen = 9;
  // Tick lengths in pixels; they only grow, and are kept from frame to frame.
  double vticklen = 3;      // ticks left of the frame
  double hticklen = 3;      // ticks below it
  int digits = 15;          // significant decimal digits of a double
  std::string label_image;  // ".", a "#" per significant digit, "^^^^^"
  // The ranges: as requested before drawframe, the first and last tick after it.
  double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
  double hstep = 0, vstep = 0;
  std::vector<std::string> hmarks, vmarks;
  Box outer, frame;
  // One kept grid line per direction; valid only for the frame that kept it.
  platform::Picture vgrid_image, hgrid_image;
  bool vgrid_kept = false, hgrid_kept = false;
};

State& state();

// Coarser ticks: the step raised to the next power of ten, the ends widened to
// multiples of it. On a logarithmic axis the step counts decades and the ends are
// exponents, like the ticks of the canvas.
Ticks ultticks(double log, double lo, double hi);

std::size_t findmaxlen(const std::vector<std::string>& labels);
// The largest mean length of two neighbouring labels (a single label: its length).
double findhmwidth(const std::vector<std::string>& labels);
// Two equal labels that are not "".
bool checkdup(const std::vector<std::string>& labels);

}  // namespace grid::detail
