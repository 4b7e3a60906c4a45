#pragma once
// Dumps of the screen: its characters as UTF-8 lines, its attributes as hex, a PNG.

#include <string>

#include "platform/video.hpp"

namespace frontend::headless {

// 25 lines, each exactly 80 characters of UTF-8 (trailing blanks kept), each ended by
// a line feed. In a graphics mode: the characters printed at character positions, and
// where none was printed, the labels shown at points (beside axes).
std::string screen_text(const platform::Video& video);
// 25 lines of 80 attribute bytes as two lower-case hex digits each.
std::string screen_attributes(const platform::Video& video);

// Writes `text` to the file, or to standard output for "-". Returns false and sets
// `error` when the file cannot be written.
bool write_dump(const std::string& path, const std::string& text, std::string& error);

}  // namespace frontend::headless
