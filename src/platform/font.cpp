/*
 * Builds code page 437 glyph bitmaps from two gzipped console fonts and answers pixel queries on
 * them. A request for an adapter's font picks a cell size; the first request for each font reads a
 * base file and a second file, then copies a few glyphs from the second over the first. The
 * finished fonts stay in static pointers guarded by a mutex, so the returned references remain
 * valid for later calls. A load that throws leaves its pointer empty, and the next request tries
 * again.
 */
#include "platform/font.hpp"

#include <zlib.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Debian's console-data ships the IBM glyphs in code-page order, but no 8 x 14 or 8 x 8
// font in code page 437 itself. Code page 865 differs from 437 only in three places;
// code page 850 has those three glyphs elsewhere, so the two together give all of 437.
struct Patch {
  std::uint8_t cp437;
  std::uint8_t cp850;
};
constexpr Patch kPatches[] = {
    {0x9B, 0xBD},  // ¢
    {0x9D, 0xBE},  // ¥
    {0xAF, 0xAF},  // »
};

std::vector<std::uint8_t> read_gzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (f == nullptr) return {};
  std::vector<std::uint8_t> data;
  std::uint8_t buf[8192];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  gzclose(f);
  // After the loop n is 0 at the end of the data and negative on a read error; a partly read font
  // is dropped, so callers see the same empty result as for a file that cannot be opened.
  if (n < 0) return {};
  return data;
}

// A PSF1 font of 256 glyphs 8 pixels wide. Returns the glyph height, 0 on failure.
int read_psf1(const std::string& path, std::array<std::array<std::uint8_t, 16>, 256>& rows) {
  auto data = read_gzip(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) return 0;
  const int height = data[3];
  // The height bound keeps the copy inside the 16 rows of each glyph, and the size check keeps it
  // inside the data: height 14 needs 4 + 256 * 14 = 3588 bytes. Bytes after the glyphs are
  // ignored.
  if (height < 1 || height > 16 || data.size() < 4 + 256u * static_cast<unsigned>(height)) return 0;
  for (int g = 0; g < 256; ++g)
    for (int y = 0; y < height; ++y)
      rows[static_cast<std::size_t>(g)][static_cast<std::size_t>(y)] =
          data[4 + static_cast<std::size_t>(g * height + y)];
  return height;
}

Font load(int height) {
  const std::string dir = font_directory();
  const std::string size = "8x" + std::to_string(height);
  Font font;
  font.height = height;
  std::array<std::array<std::uint8_t, 16>, 256> cp850{};
  const std::string base = dir + "/cp865-" + size + ".psf.gz";
  const std::string extra = dir + "/cp850-" + size + ".psf.gz";
  // Comparing with the requested height rejects both a failed read, which returns 0, and a font of
  // another size.
  if (read_psf1(base, font.rows) != height || read_psf1(extra, cp850) != height)
    throw std::runtime_error("cannot read the console fonts " + base + " and " + extra +
                             " (install the Debian package console-data)");
  for (const Patch& p : kPatches) font.rows[p.cp437] = cp850[p.cp850];
  return font;
}

}  // namespace

bool Font::pixel(std::uint8_t ch, int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  // Column 8 passes the bounds check only when width is 9. It has no stored bit, so it reads
  // column 7, mask 0x01, and box lines join across cells.
  if (x == 8) {
    if (ch < 0xC0 || ch > 0xDF) return false;
    x = 7;
  }
  return (rows[ch][static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
}

std::string font_directory() {
  const char* dir = std::getenv("RECHNIKA_FONT_DIR");
  return dir != nullptr && *dir != '\0' ? dir : "/usr/share/consolefonts";
}

const Font& font_for(Adapter a) {
  static std::mutex mutex;
  static std::unique_ptr<Font> f14, f8, f9x14;
  std::lock_guard lock(mutex);
  switch (a) {
    case Adapter::cga:
      if (!f8) f8 = std::make_unique<Font>(load(8));
      return *f8;
    case Adapter::hercules:
      // A separate copy of the 14-row font, since width belongs to the Font object and the EGA
      // adapters need it to stay 8.
      if (!f9x14) {
        f9x14 = std::make_unique<Font>(load(14));
        f9x14->width = 9;
      }
      return *f9x14;
    case Adapter::ega:
    case Adapter::egamono: break;
  }
  if (!f14) f14 = std::make_unique<Font>(load(14));
  return *f14;
}

}  // namespace platform
