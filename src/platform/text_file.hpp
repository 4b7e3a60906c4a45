#pragma once
// Text files of the virtual PC: opened, read line by line to the end and closed within
// one call. Nothing is ever written to disk.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FileStatus { ok, not_found, refused, failed };

struct TextFile {
  FileStatus status = FileStatus::ok;
  std::vector<std::string> lines;  // code page 437 bytes, without line ends
};

// Reads the file. A name without a folder is looked up in the working directory with
// letter case ignored (RECHNIKA.DOC finds rechnika.doc), as on the PC. Lines end at LF or
// CR LF; a last line without an end counts; a byte 26 ends the file; tabs expand to the
// next multiple of 8. A file that is valid UTF-8 and holds characters beyond ASCII is
// translated to code page 437; any other file is taken as code page 437 already.
TextFile read_text_file(std::string_view name);

// The folder that holds the running program's binary, ending in '/', or "" when the
// system does not tell. Files that come with the program are looked for there too.
std::string program_folder();

}  // namespace platform
