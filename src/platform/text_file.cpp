/*
 * Loads a text file as a list of code page 437 lines with tabs expanded, and finds the folder of
 * the running program. read_text_file resolves the name, reads all bytes, cuts them at Ctrl Z,
 * converts UTF-8 if it finds any, and only then splits lines. Failures are reported through the
 * status, not by exceptions of its own.
 */
#include "platform/text_file.hpp"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>

#include "platform/cp437.hpp"

namespace platform {
namespace {

constexpr char kEndOfFile = 26;  // Ctrl Z ends a DOS text file
constexpr std::size_t kTab = 8;

// The name as it stands if such a file exists, else a file of the working directory whose
// name differs only in letter case.
std::string find_file(std::string_view name) {
  const std::string exact(name);
  if (std::ifstream(exact).good() || name.find('/') != std::string_view::npos) return exact;
  std::string found = exact;
  if (DIR* dir = ::opendir(".")) {
    while (const dirent* entry = ::readdir(dir)) {
      if (::strcasecmp(entry->d_name, exact.c_str()) == 0) {
        // Copied into a string here because the entry belongs to the directory stream and is gone
        // after closedir.
        found = entry->d_name;
        break;
      }
    }
    ::closedir(dir);
  }
  return found;
}

bool is_utf8_beyond_ascii(std::string_view bytes) {
  bool beyond = false;
  while (!bytes.empty()) {
    const cp437::Utf8Step step = cp437::decode_utf8(bytes);
    // A lone bad byte shows as U+FFFD of length 1, while a genuine U+FFFD in the text takes three
    // bytes and passes. Refusing length 0 also keeps the loop from standing still.
    if (step.length == 0 || (step.cp == 0xFFFD && step.length == 1)) return false;
    beyond = beyond || step.cp >= 0x80;
    bytes.remove_prefix(step.length);
  }
  return beyond;
}

std::string expand_tabs(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      // Pads to the next multiple of 8, counting one byte as one column: after "ab" a tab adds 6
      // spaces, at column 8 a full 8.
      out.append(kTab - out.size() % kTab, ' ');
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

TextFile read_text_file(std::string_view name) {
  TextFile file;
  const std::string path = find_file(name);
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) {
    // errno is read straight after fopen, before another call can change it.
    file.status = errno == ENOENT || errno == ENOTDIR ? FileStatus::not_found
                  : errno == EACCES || errno == EPERM ? FileStatus::refused
                                                      : FileStatus::failed;
    return file;
  }
  std::string bytes;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) bytes.append(buf, n);
  const bool failed = std::ferror(in) != 0;  // a folder, a device that fails
  std::fclose(in);
  if (failed) {
    file.status = FileStatus::failed;
    return file;
  }
  // Cut before the UTF-8 test, so bytes after Ctrl Z cannot influence the decision.
  if (auto end = bytes.find(kEndOfFile); end != std::string::npos) bytes.resize(end);
  if (is_utf8_beyond_ascii(bytes)) bytes = cp437::from_utf8(bytes);

  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // A last line without a newline still counts, while a final newline adds no empty line:
    // "a\n\nb" and "a\n\nb\n" both give three lines.
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    file.lines.push_back(expand_tabs(line));
    start = end + 1;
  }
  return file;
}

std::string program_folder() {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  // readlink writes no terminating zero, so the length must come from n.
  std::string folder(self, static_cast<std::size_t>(n));
  // Keeps the trailing slash, so a file name can be appended directly.
  folder.resize(folder.rfind('/') + 1);
  return folder;
}

}  // namespace platform
