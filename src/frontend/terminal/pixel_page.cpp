/*
 * Takes a snapshot of the emulated screen as colour indices and prepares it for the image
 * encoders. page_of copies frame and palette, add_cursor then inverts pixels in that copy, and
 * resample scales it to a size such as picture_size computes.
 */
#include "frontend/terminal/pixel_page.hpp"

#include <algorithm>

namespace frontend::terminal {

GraphicsPage page_of(const platform::Video& video) {
  GraphicsPage page;
  page.image.width = video.width();
  page.image.height = video.height();
  page.image.pixels = video.frame();
  // Makes the buffer match width * height even if the frame's length differs, since the later code
  // indexes it without bounds checks.
  page.image.pixels.resize(static_cast<std::size_t>(page.image.width * page.image.height), 0);
  // Keeps each index inside the 16-entry colour table.
  for (auto& p : page.image.pixels) p &= 0x0F;
  for (std::size_t i = 0; i < 16; ++i)
    page.image.colours[i] = platform::pixel_colour(video, static_cast<std::uint8_t>(i));
  const platform::Geometry g = video.geometry();
  page.cell_w = g.cell_w;
  page.cell_h = g.cell_h;
  return page;
}

void add_cursor(const platform::Video& video, GraphicsPage& page) {
  IndexedImage& im = page.image;
  platform::for_each_cursor_pixel(video, [&](int x, int y) {
    std::uint8_t& p = im.pixels[static_cast<std::size_t>(y * im.width + x)];
    // Flips all four index bits: 2 becomes 13. A pixel visited twice would get its old colour
    // back.
    p = static_cast<std::uint8_t>(p ^ 0x0F);
  });
}

PixelSize picture_size(int cell_w, int cell_h, int rows) {
  const long area_w = 80L * cell_w;
  const long area_h = static_cast<long>(rows) * cell_h;
  // Whichever side is tighter decides. Cells of 8 x 16 with 25 rows give an area of 640 x 400, so
  // w = min(640, 533) = 533 and h = 399.
  long w = std::min(area_w, area_h * 4 / 3);
  long h = w * 3 / 4;
  return {static_cast<int>(std::max(0L, w)), static_cast<int>(std::max(0L, h))};
}

IndexedImage resample(const IndexedImage& image, int width, int height) {
  IndexedImage out;
  out.width = width;
  out.height = height;
  out.colours = image.colours;
  out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // An empty source has no pixel to read; the result keeps its size, filled with index 0.
  if (image.width <= 0 || image.height <= 0) return out;
  // The source column for each target column, worked out once and reused for every row. From 320
  // to 640 wide, x = 5 reads column 2.
  std::vector<int> source_x(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    source_x[static_cast<std::size_t>(x)] =
        static_cast<int>(static_cast<long>(x) * image.width / width);
  auto* dst = out.pixels.data();
  for (int y = 0; y < height; ++y) {
    const int sy = static_cast<int>(static_cast<long>(y) * image.height / height);
    const std::uint8_t* src = image.pixels.data() + static_cast<std::size_t>(sy * image.width);
    for (int x = 0; x < width; ++x) *dst++ = src[source_x[static_cast<std::size_t>(x)]];
  }
  return out;
}

}  // namespace frontend::terminal
