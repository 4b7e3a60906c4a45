/*
 * Turns the state of a Video into a block of RGB bytes and stores such a block as a PNG.
 * render_screen picks one of two painters: text cells are drawn glyph by glyph with colours from
 * attribute_look, graphics frames are translated index by index with colours from pixel_colour.
 * Both start from blank_image and paint the cursor last, so it lies on top of the picture.
 * write_png needs nothing but an Image whose byte count matches its width and height.
 */
#include "platform/render.hpp"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kGrey{0xAA, 0xAA, 0xAA};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

// clang-format off
constexpr std::array<Rgb, 16> kEgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// A monochrome monitor knows black, normal (light grey) and intense (white).
CellLook monochrome_look(std::uint8_t attr) {
  // Blinking is off, so bit 7 never changes a cell's look: 128 and 136 are invisible
  // like 0 and 8, 240 is inverse like 112.
  const int a = attr & 0x7F;
  const Rgb ink = (a & 0x08) != 0 ? kWhite : kGrey;
  // Tested before the inverse case and on bits 0-2 alone, so 113 (0x71) comes out underlined grey
  // on black, not inverse.
  if ((a & 0x07) == 0x01) return {ink, kBlack, true};
  if (a == 0x70) return {kBlack, kGrey, false};
  if (a == 0x00 || a == 0x08) return {kBlack, kBlack, false};
  return {ink, kBlack, false};
}

// A cursor must stay visible on a cell whose ink equals its paper (an invisible cell).
Rgb cursor_ink(const CellLook& look) {
  if (look.fg != look.bg) return look.fg;
  // Grey would vanish on grey paper: attribute 0x77 on a colour adapter has grey ink and paper, so
  // its cursor turns black.
  return look.bg == kGrey ? kBlack : kGrey;
}

// x and y are checked separately because the flat index alone would not catch a bad column: x =
// width would land on the first pixel of the next row.
void put(Image& image, int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  const auto i = static_cast<std::size_t>((y * image.width + x) * 3);
  image.rgb[i] = c.r;
  image.rgb[i + 1] = c.g;
  image.rgb[i + 2] = c.b;
}

Image blank_image(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgb.assign(static_cast<std::size_t>(width * height * 3), 0);
  return image;
}

// Rows and columns count from 1 as in the text buffer, pixels from 0, hence the - 1 in every
// origin: with a font 8 wide, column 3 starts at pixel 16.
Image render_text(const Video& video) {
  const Font& font = font_for(video.adapter());
  Image image = blank_image(kColumns * font.width, kRows * font.height);
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const Cell cell = video.text().at(row, col);
      const CellLook look = attribute_look(video.adapter(), cell.attr);
      const int x0 = (col - 1) * font.width;
      const int y0 = (row - 1) * font.height;
      for (int y = 0; y < font.height; ++y) {
        // The underline sits on the cell's last scan line, as on the monochrome monitors.
        const bool line = look.underline && y == font.height - 1;
        for (int x = 0; x < font.width; ++x)
          put(image, x0 + x, y0 + y, line || font.pixel(cell.ch, x, y) ? look.fg : look.bg);
      }
    }
  }
  if (video.cursor_shown()) {
    const int row = video.cursor_screen_row();
    const int col = video.cursor_screen_col();
    const Rgb ink = cursor_ink(attribute_look(video.adapter(), video.text().at(row, col).attr));
    for (int y = font.height - 2; y < font.height; ++y)
      for (int x = 0; x < font.width; ++x)
        put(image, (col - 1) * font.width + x, (row - 1) * font.height + y, ink);
  }
  return image;
}

// The 16 possible colours are worked out once up front, so the loop over the frame is only a table
// lookup per pixel.
Image render_graphics(const Video& video) {
  Image image = blank_image(video.width(), video.height());
  std::array<Rgb, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = pixel_colour(video, static_cast<std::uint8_t>(i));
  const auto& frame = video.frame();
  // The smaller of the two sizes keeps both arrays in bounds; pixels the frame does not cover stay
  // black from blank_image.
  const std::size_t n = std::min(frame.size(), image.rgb.size() / 3);
  for (std::size_t i = 0; i < n; ++i) {
    const Rgb c = colours[frame[i] & 0x0F];
    image.rgb[3 * i] = c.r;
    image.rgb[3 * i + 1] = c.g;
    image.rgb[3 * i + 2] = c.b;
  }
  // The pixels of the cursor's underline show the complementary colour index, so the
  // cursor stands out on any picture.
  for_each_cursor_pixel(video, [&](int x, int y) {
    put(image, x, y, colours[(video.frame_pixel(x, y) ^ 0x0F) & 0x0F]);
  });
  return image;
}

}  // namespace

// Gives black outside the image. The second check covers an Image whose rgb vector is shorter than
// width and height promise, since the fields are public and can be set independently.
Rgb Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Rgb{};
  const auto i = static_cast<std::size_t>((y * width + x) * 3);
  if (i + 2 >= rgb.size()) return Rgb{};
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

const std::array<Rgb, 16>& ega_palette() { return kEgaPalette; }

CellLook attribute_look(Adapter adapter, std::uint8_t attr) {
  if (adapter_is_monochrome(adapter)) return monochrome_look(attr);
  // Example: 0x1E is ink 14 (yellow) on paper 1 (blue), and 0x9E looks the same because the mask
  // 0x07 drops bit 7.
  return {kEgaPalette[attr & 0x0F], kEgaPalette[(attr >> 4) & 0x07], false};
}

Rgb pixel_colour(const Video& video, std::uint8_t index) {
  switch (video.mode_facts().levels) {
    case PixelLevels::white: return index != 0 ? kWhite : kBlack;
    case PixelLevels::grey: return index != 0 ? kGrey : kBlack;
    case PixelLevels::palette: break;
  }
  return kEgaPalette[index & 0x0F];
}

Image render_screen(const Video& video) {
  return video.graphics() ? render_graphics(video) : render_text(video);
}

bool write_png(const Image& image, const std::string& path, std::string& error) {
  // libpng is given only a pointer and derives the length from width and height, so a short vector
  // would be read past its end. Checking before fopen also matters: mode "wb" empties an existing
  // file at once.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() != static_cast<std::size_t>(image.width * image.height * 3)) {
    error = "cannot write " + path + ": the image is empty or malformed";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // The row stride of 0 tells libpng that rows are tightly packed, which is how put and
  // blank_image lay them out.
  const bool written = png_image_write_to_stdio(&png, f, 0, image.rgb.data(), 0, nullptr) != 0;
  const std::string message = png.message;
  png_image_free(&png);
  // stdio buffers the output, so a full disk may show only here, after libpng has reported
  // success.
  const bool flushed = std::fflush(f) == 0 && std::ferror(f) == 0;
  // Saved now because fclose may overwrite errno; the message below uses this copy when the flush
  // failed and the current errno when only the close did.
  const int flush_errno = errno;
  // Closed before any of the results is examined, so each return below leaves no open handle.
  const bool closed = std::fclose(f) == 0;
  if (!written) {
    error = "cannot write " + path + ": " + message;
    return false;
  }
  if (!flushed || !closed) {
    error = "cannot write " + path + ": " + std::strerror(flushed ? errno : flush_errno);
    return false;
  }
  return true;
}

}  // namespace platform
