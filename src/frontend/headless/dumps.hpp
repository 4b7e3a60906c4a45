#pragma once
// Dumps of the screen: its characters as UTF-8 lines, its attributes as hex, PNG
// pictures; and the files they go to, checked before the run and replaced whole at its
// end.

#include <string>

#include "platform/render.hpp"
#include "platform/video.hpp"

namespace frontend::headless {

// 25 lines, each exactly 80 characters of UTF-8 (trailing blanks kept), each ended by
// a line feed. In a graphics mode: the characters printed at character positions, and
// where none was printed, the labels shown at points (beside axes).
std::string screen_text(const platform::Video& video);
// 25 lines of 80 attribute bytes as two lower-case hex digits each.
std::string screen_attributes(const platform::Video& video);

// How a file will be written.
enum class FileUse {
  replaced,  // written whole into a new file beside it, then renamed over it
  appended,  // opened for appending (the printer's file)
};

// Whether `path` can be written as `use` says, looked at before the run so that a long
// run does not end in a dump that cannot be written: its folder exists, is writable for
// a replaced file, and the file, if there, is no folder and is writable. "-" (standard
// output) always can. Returns false with `error` set to one German line.
bool check_writable(const std::string& path, FileUse use, std::string& error);

// Writes `text` to the file, or to standard output for "-". A regular file (or a new
// one) is written to a temporary file in the same folder and renamed over the old one
// only when every byte is on disk, so a full disk leaves the old file as it was. Returns
// false and sets `error` when the file cannot be written.
bool write_dump(const std::string& path, const std::string& text, std::string& error);
// The same for a PNG.
bool write_png_dump(const std::string& path, const platform::Image& image, std::string& error);

// The German text for an errno value of a failed file operation.
std::string file_error_text(int error_number);

}  // namespace frontend::headless
