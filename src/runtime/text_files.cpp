/*
 * Reads text files through the platform layer and turns each status other than ok into a raised
 * runtime error.
 */
#include "runtime/text_files.hpp"

#include "platform/text_file.hpp"
#include "runtime/error.hpp"

namespace runtime {

namespace {

std::vector<std::string> lines_or_error(platform::TextFile& file) {
  switch (file.status) {
    case platform::FileStatus::ok: return std::move(file.lines);
    case platform::FileStatus::not_found: raise(kNoSuchFile);
    case platform::FileStatus::refused: raise(kProtected);
    case platform::FileStatus::failed: break;
  }
  raise(kDiskOrPrinter);
}

}  // namespace

std::vector<std::string> read_text_file(std::string_view name) {
  platform::TextFile file = platform::read_text_file(name);
  return lines_or_error(file);
}

std::vector<std::string> read_text_file(std::string_view name,
                                        std::span<const std::string> folders) {
  platform::TextFile file = platform::read_text_file(name);
  for (const std::string& folder : folders) {
    // Only a missing file moves the search on; a protected copy in the working directory raises
    // 9001 even if a later folder holds a readable one.
    if (file.status != platform::FileStatus::not_found) break;
    // back() needs a non-empty string, and "" with a slash added would mean the root directory.
    if (folder.empty()) continue;
    const bool has_slash = folder.back() == '/';
    file = platform::read_text_file(folder + (has_slash ? "" : "/") + std::string(name));
  }
  return lines_or_error(file);
}

}  // namespace runtime
