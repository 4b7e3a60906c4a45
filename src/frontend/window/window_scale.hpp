#pragma once
// How the virtual PC's screen fills a window. The PC's monitors showed every mode on the
// same 4:3 tube, so its pixels are not square: 640 x 350 and 640 x 200 both filled the
// whole screen. The window keeps that shape, with a whole number of window pixels for
// each PC pixel across (sharp glyphs) and rows averaged by area down the screen.

#include <cstdint>
#include <vector>

#include "platform/render.hpp"

namespace frontend::window {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The size the screen is shown at inside an area: 4:3, as large as fits, its width a
// whole multiple of screen_width when the area holds at least one (640 -> 640 x 480,
// 1280 x 960; 720 -> 720 x 540, 1440 x 1080). A smaller area gets the largest 4:3 size
// that fits. Empty when the area is.
Size shown_size(int screen_width, Size area);

// The size of the window at start: the largest whole multiple that fits the display's
// usable area, leaving room for the window's frame.
Size initial_size(int screen_width, Size usable);

// Scales the image to `to` (RGB bytes, rows from the top) by area averaging: every
// target pixel is the mean of the source pixels it covers, weighted by the area covered.
// A whole-number ratio repeats pixels exactly.
void scale_image(const platform::Image& from, Size to, std::vector<std::uint8_t>& rgb);

}  // namespace frontend::window
