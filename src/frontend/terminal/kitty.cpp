/*
 * Turns an indexed image into terminal graphics commands and appends them to the caller's string;
 * nothing is written to the terminal here. encode_kitty expands the indices to RGB bytes, deflates
 * them, passes the result through append_base64 and cuts that text into chunks. The first chunk
 * carries the image's parameters, the later ones only the flag that says whether more follow.
 * kitty_delete builds the matching removal by the same id.
 */
#include "frontend/terminal/kitty.hpp"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace frontend::terminal {
namespace {

constexpr std::size_t kChunk = 4096;  // base64 bytes in one command, a multiple of 4

void append_number(std::string& out, int n) {
  // Room for the longest int, "-2147483648" with 11 characters, so to_chars cannot run out of
  // space and ec needs no check.
  char digits[12];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

}  // namespace

void append_base64(std::string_view bytes, std::string& out) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  out.reserve(out.size() + (n + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    unsigned v = (unsigned{p[i]} << 16) | (unsigned{p[i + 1]} << 8) | p[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes are left over: the missing ones count as zero bits and "=" fills the group to
  // four. The single byte 0x4D gives the indices 19 and 16, hence "TQ==".
  if (i < n) {
    unsigned v = unsigned{p[i]} << 16;
    if (i + 1 < n) v |= unsigned{p[i + 1]} << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
}

void encode_kitty(const IndexedImage& image, int id, std::string& out) {
  std::vector<unsigned char> rgb(image.pixels.size() * 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const platform::Rgb c = image.colours[image.pixels[i] & 0x0F];
    rgb[3 * i] = c.r;
    rgb[3 * i + 1] = c.g;
    rgb[3 * i + 2] = c.b;
  }
  // Starts as the worst-case size; compress2 lowers it to the bytes really used, and only those
  // are encoded below.
  uLongf packed_size = compressBound(static_cast<uLong>(rgb.size()));
  std::vector<unsigned char> packed(packed_size);
  if (compress2(packed.data(), &packed_size, rgb.data(), static_cast<uLong>(rgb.size()),
                Z_BEST_SPEED) != Z_OK) {
    return;  // out of memory: no image this frame
  }
  std::string data;
  append_base64(std::string_view(reinterpret_cast<const char*>(packed.data()), packed_size), data);

  // Transmit and place: RGB, its size, zlib, the id, one placement, cursor left alone,
  // no replies; m=1 while more chunks follow.
  out += "\x1B_Ga=T,f=24,s=";
  append_number(out, image.width);
  out += ",v=";
  append_number(out, image.height);
  out += ",o=z,i=";
  append_number(out, id);
  out += ",p=1,C=1,q=2,m=";
  std::size_t at = 0;
  bool first = true;
  // The header above and each further chunk's prefix both stop at "m=", so the loop supplies the
  // digit for either. 10000 base64 bytes go out as 4096, 4096 and 1808, flagged 1, 1, 0.
  do {
    std::size_t n = std::min(kChunk, data.size() - at);
    bool last = at + n >= data.size();
    if (!first) out += "\x1B_Gm=";  // a further chunk
    out += last ? "0;" : "1;";
    out.append(data, at, n);
    out += "\x1B\\";  // ST
    at += n;
    first = false;
  } while (at < data.size());
}

void kitty_delete(int id, std::string& out) {
  if (id == 0) {
    out += "\x1B_Ga=d,d=A,q=2\x1B\\";  // delete every image
    return;
  }
  out += "\x1B_Ga=d,d=I,i=";  // delete image `id` with its data
  append_number(out, id);
  out += ",q=2\x1B\\";
}

}  // namespace frontend::terminal
