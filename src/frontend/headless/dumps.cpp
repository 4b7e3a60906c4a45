/*
 * Turns the character screen into two plain texts, one of characters and one of attributes, and
 * writes such a text to a file or standard output. Both walk the cells row by row and end each row
 * with a line feed.
 */
#include "frontend/headless/dumps.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cp437.hpp"

namespace frontend::headless {

std::string screen_text(const platform::Video& video) {
  std::string out;
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int col = 1; col <= platform::kColumns; ++col) {
      std::uint8_t ch = video.text().at(row, col).ch;
      // A label shows only where the cell itself is blank; a label character of 0 means there is
      // none.
      if (ch == ' ' && video.label(row, col).ch != 0) ch = video.label(row, col).ch;
      platform::cp437::append_utf8(out, platform::cp437::to_unicode(ch));
    }
    out += '\n';
  }
  return out;
}

std::string screen_attributes(const platform::Video& video) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(platform::kRows * (platform::kColumns * 2 + 1));
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int col = 1; col <= platform::kColumns; ++col) {
      const std::uint8_t a = video.text().at(row, col).attr;
      // High half first: attribute 0x1E becomes "1e".
      out += kHex[a >> 4];
      out += kHex[a & 15];
    }
    out += '\n';
  }
  return out;
}

bool write_dump(const std::string& path, const std::string& text, std::string& error) {
  std::FILE* f = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Closed even after a short write, so the file is not leaked. Buffered data may fail only here,
  // hence the check; standard output is flushed but stays open.
  const bool closed = f == stdout ? std::fflush(f) == 0 : std::fclose(f) == 0;
  if (!ok || !closed) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace frontend::headless
