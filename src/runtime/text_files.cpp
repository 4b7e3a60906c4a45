/*
 * Turns the status of a platform file read into either the file's lines or a raised runtime error.
 */
#include "runtime/text_files.hpp"

#include "platform/text_file.hpp"
#include "runtime/error.hpp"

namespace runtime {

std::vector<std::string> read_text_file(std::string_view name) {
  platform::TextFile file = platform::read_text_file(name);
  switch (file.status) {
    case platform::FileStatus::ok: return std::move(file.lines);
    case platform::FileStatus::not_found: raise(kNoSuchFile);
    case platform::FileStatus::refused: raise(kProtected);
    case platform::FileStatus::failed: break;
  }
  // Reached by failed and by a status outside the listed cases.
  raise(kDiskOrPrinter);
}

}  // namespace runtime
