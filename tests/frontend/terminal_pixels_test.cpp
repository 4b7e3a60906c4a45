// Graphics pages as pixels: the sixel output decoded by libsixel's sixel2png, the kitty
// output's base64 + zlib data decoded here, both compared pixel for pixel with the frame
// (at scale 1, or through the same resampling to the terminal's pixels).

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/terminal/kitty.hpp"
#include "frontend/terminal/pixel_page.hpp"
#include "frontend/terminal/sixel.hpp"

namespace frontend::terminal {
namespace {

// All 16 colours in vertical stripes, a diagonal, a checkerboard corner, black included.
IndexedImage test_frame(int w, int h) {
  IndexedImage im;
  im.width = w;
  im.height = h;
  im.pixels.resize(static_cast<std::size_t>(w * h));
  for (std::size_t i = 0; i < 16; ++i) im.colours[i] = platform::ega_palette()[i];
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The first term cuts the width into 16 stripes, and y / 5 moves them on by one colour every
      // five rows: at w = 640, x = 100, y = 12 that is 2 + 2, colour 4. The modulo keeps the index
      // inside the palette.
      std::uint8_t c = static_cast<std::uint8_t>((x * 16 / w + y / 5) % 16);
      if (x == y) c = 15;
      if (x < 8 && y < 8) c = (x + y) % 2 == 0 ? 0 : 14;
      im.pixels[static_cast<std::size_t>(y * w + x)] = c;
    }
  return im;
}

struct Rgb8 {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
};

// Reads a PNG into packed RGB with libpng's simplified interface. The version must be set before
// the header is read, and the format before PNG_IMAGE_SIZE, which computes the buffer size from
// it. Returns false when either read step fails.
bool read_png(const std::string& path, Rgb8& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  bool ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

// The index of the palette colour nearest to a decoded one (percent registers round).
int nearest(const IndexedImage& im, const std::uint8_t* p) {
  int best = -1;
  long best_d = 0;
  for (int i = 0; i < 16; ++i) {
    const platform::Rgb c = im.colours[static_cast<std::size_t>(i)];
    long d =
        (p[0] - c.r) * (p[0] - c.r) + (p[1] - c.g) * (p[1] - c.g) + (p[2] - c.b) * (p[2] - c.b);
    if (best < 0 || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  // The bound is 48 in squared distance: 4 off in all three channels still passes, 7 off in one
  // (49) does not. A colour further away gives -1, which equals no pixel index and so counts as
  // wrong.
  return best_d <= 3 * 4 * 4 ? best : -1;  // within a few steps of a palette colour
}

bool have_sixel2png() { return std::system("command -v sixel2png >/dev/null 2>&1") == 0; }

// Encodes the image, has sixel2png turn it into a PNG and compares palette indices rather than raw
// colours, since sixel registers hold percent: 67 percent of 255 is 170.85, not exactly 170. The
// name keeps the temporary files of different calls apart.
void expect_sixel_decodes_to(const IndexedImage& im, const std::string& name) {
  std::string sixel;
  encode_sixel(im, sixel);
  const std::string in = ::testing::TempDir() + name + ".six";
  const std::string png = ::testing::TempDir() + name + ".png";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before sixel2png opens it.
  std::ofstream(in, std::ios::binary) << sixel;
  ASSERT_EQ(std::system(("sixel2png -i '" + in + "' -o '" + png + "'").c_str()), 0);
  Rgb8 decoded;
  ASSERT_TRUE(read_png(png, decoded));
  ASSERT_EQ(decoded.width, im.width);
  ASSERT_EQ(decoded.height, im.height);
  int wrong = 0;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) {
      const std::uint8_t* p = decoded.rgb.data() + 3 * static_cast<std::size_t>(y * im.width + x);
      // The right side of && runs only on a mismatch, so wrong counts them all while just the
      // first five are printed.
      if (nearest(im, p) != im.at(x, y) && wrong++ < 5)
        ADD_FAILURE() << name << ": pixel " << x << "," << y << " should be colour "
                      << int{im.at(x, y)};
    }
  EXPECT_EQ(wrong, 0);
  std::remove(in.c_str());
  std::remove(png.c_str());
}

TEST(TerminalSixel, DecodesToTheFrameAtScaleOne) {
  if (!have_sixel2png()) GTEST_SKIP() << "sixel2png (libsixel-bin) not installed";
  expect_sixel_decodes_to(test_frame(37, 23), "small");  // a partial last band
  expect_sixel_decodes_to(test_frame(640, 350), "page");
}

TEST(TerminalSixel, DecodesToTheResampledPage) {
  if (!have_sixel2png()) GTEST_SKIP() << "sixel2png (libsixel-bin) not installed";
  const PixelSize size = picture_size(10, 20, 24);
  expect_sixel_decodes_to(resample(test_frame(640, 350), size.width, size.height), "resampled");
}

TEST(TerminalSixel, FrameStructure) {
  std::string s;
  encode_sixel(test_frame(16, 12), s);
  EXPECT_TRUE(s.starts_with("\x1BP0;1;0q\"1;1;16;12#0;2;0;0;0#1;2;0;0;67"));
  EXPECT_TRUE(s.ends_with("\x1B\\"));
  EXPECT_EQ(std::count(s.begin(), s.end(), '-'), 1);  // two bands, no '-' after the last
}

// The picture keeps the PC monitor's 4:3 shape whatever the terminal's cells.
TEST(TerminalPicture, SizeIsFourToThree) {
  struct Case {
    int cell_w, cell_h, rows, width, height;
  };
  // clang-format off
  const Case cases[] = {
      {10, 20, 24, 640, 480},  // height limits
      {8, 16, 24, 512, 384},
      {9, 18, 25, 600, 450},
      {7, 30, 24, 560, 420},   // width limits
  };
  // clang-format on
  for (const Case& c : cases) {
    // The limits can be traced with 80 columns: 24 rows of 20 pixels give 480, and 480 * 4 / 3 =
    // 640 fits into 800. Cells of 7 x 30 would allow a height of 720, which needs 960 across, but
    // only 560 are there, so the height becomes 560 * 3 / 4 = 420.
    PixelSize s = picture_size(c.cell_w, c.cell_h, c.rows);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
  }
}

// A shape that is a square on the PC's monitor (EGA pixels are tall: 96 x 70 of them) is
// a square on the terminal.
TEST(TerminalPicture, TallPixelsBecomeSquare) {
  IndexedImage page = test_frame(640, 350);
  // The test pattern contains colour 4 itself, which would spoil the bounding box measured below.
  std::fill(page.pixels.begin(), page.pixels.end(), 0);
  for (int y = 100; y < 170; ++y)
    for (int x = 200; x < 296; ++x) page.pixels[static_cast<std::size_t>(y * 640 + x)] = 4;
  const IndexedImage out = resample(page, 640, 480);
  int min_x = 9999, max_x = -1, min_y = 9999, max_y = -1;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      if (out.at(x, y) == 4) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
      }
  EXPECT_EQ(max_x - min_x + 1, 96);
  // The width is not scaled, but 70 rows become 70 * 480 / 350 = 96, from 137.1 to 233.1. The
  // edges fall between output rows, so one row of difference is allowed.
  EXPECT_NEAR(max_y - min_y + 1, 96, 1);
}

// Collects six bits per character and emits a byte whenever eight are there. For TWE=, T and W
// give 12 bits: M goes out and 4 bits wait for E. Padding and any other character outside the
// alphabet are skipped, and bits left over at the end are dropped.
std::string base64_decode(const std::string& in) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : in) {
    int v = value(c);
    if (v < 0) continue;
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

struct KittyChunk {
  std::string keys;
  std::string payload;
};

// Cuts the output at each ST and splits the body at its first semicolon; a command without one
// gets an empty payload. A command without an ST ends the walk and is not returned, so callers
// check the number of chunks.
std::vector<KittyChunk> kitty_chunks(const std::string& s) {
  std::vector<KittyChunk> chunks;
  std::size_t at = 0;
  while (at < s.size()) {
    EXPECT_EQ(s.compare(at, 3, "\x1B_G"), 0) << "at " << at;
    std::size_t end = s.find("\x1B\\", at);
    if (end == std::string::npos) break;
    std::string body = s.substr(at + 3, end - at - 3);
    std::size_t semi = body.find(';');
    chunks.push_back(
        {body.substr(0, semi), semi == std::string::npos ? "" : body.substr(semi + 1)});
    at = end + 2;
  }
  return chunks;
}

TEST(TerminalKitty, ImageDataDecodesToTheResampledPage) {
  const PixelSize size = picture_size(10, 20, 25);
  const IndexedImage picture = resample(test_frame(640, 350), size.width, size.height);
  std::string s;
  encode_kitty(picture, 2, s);
  auto chunks = kitty_chunks(s);
  ASSERT_GE(chunks.size(), 2u);
  EXPECT_EQ(chunks[0].keys, "a=T,f=24,s=" + std::to_string(size.width) +
                                ",v=" + std::to_string(size.height) + ",o=z,i=2,p=1,C=1,q=2,m=1");
  std::string data;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    const bool last = i + 1 == chunks.size();
    if (i > 0) {
      EXPECT_EQ(chunks[i].keys, last ? "m=0" : "m=1");
    }
    EXPECT_LE(chunks[i].payload.size(), 4096u);
    if (!last) {
      // Four characters stand for three whole bytes, so chunks cut at such a boundary can be
      // joined and decoded as one stream.
      EXPECT_EQ(chunks[i].payload.size() % 4, 0u);
    }
    data += chunks[i].payload;
  }
  const std::string packed = base64_decode(data);
  // The spare byte lets data that is one byte too long still unpack, so that the length check
  // below reports it. n goes in as the capacity and comes back as the unpacked length.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(size.width * size.height * 3) + 1);
  uLongf n = static_cast<uLongf>(rgb.size());
  ASSERT_EQ(uncompress(rgb.data(), &n, reinterpret_cast<const Bytef*>(packed.data()),
                       static_cast<uLong>(packed.size())),
            Z_OK);
  ASSERT_EQ(n, static_cast<uLongf>(size.width * size.height * 3));
  int wrong = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const platform::Rgb want = picture.colours[picture.at(x, y)];
      const unsigned char* p = rgb.data() + 3 * static_cast<std::size_t>(y * picture.width + x);
      if ((p[0] != want.r || p[1] != want.g || p[2] != want.b) && wrong++ < 5)
        ADD_FAILURE() << "pixel " << x << "," << y;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(TerminalKitty, SmallImageIsOneChunkAndBase64Pads) {
  std::string s;
  encode_kitty(test_frame(2, 1), 1, s);
  auto chunks = kitty_chunks(s);
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_TRUE(chunks[0].keys.ends_with(",m=0"));
  // Lengths 0 to 4 cover both kinds of padding and none. The last row has bytes above 0x7F, which
  // must not be sign-extended where char is signed.
  for (auto [in, out] : {std::pair<std::string, std::string>{"", ""},
                         {"M", "TQ=="},
                         {"Ma", "TWE="},
                         {"Man", "TWFu"},
                         {"\xFF\xFE\xFD\xFC", "//79/A=="}}) {
    std::string b;
    append_base64(in, b);
    EXPECT_EQ(b, out);
  }
  std::string d;
  kitty_delete(1, d);
  EXPECT_EQ(d, "\x1B_Ga=d,d=I,i=1,q=2\x1B\\");
}

}  // namespace
}  // namespace frontend::terminal
