#pragma once
// Pixel images as sixel graphics (DEC's VT340 format, also in xterm, foot, mlterm, ...).

#include <string>

#include "frontend/terminal/pixel_page.hpp"

namespace frontend::terminal {

// Appends one sixel image: every pixel painted (black too), the colour indices as colour
// registers, pixels at 1:1 aspect. Placed at the cursor.
void encode_sixel(const IndexedImage& image, std::string& out);

}  // namespace frontend::terminal
