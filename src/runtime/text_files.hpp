#pragma once
// Reading the program's text files (the manual, the printer control file) with the
// numbered file errors: 9003 "No such file.", 9001 "File is read or write protected.",
// 9002 "Trouble using disk or printer.".

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// All lines of the file as code page 437 texts (see platform/text_file.hpp for names,
// line ends and code pages).
std::vector<std::string> read_text_file(std::string_view name);

// The same for a file that may also lie in other folders: the working directory first,
// then each folder in turn (a folder "" is skipped). The first place that holds the file
// is read, and its errors are raised; 9003 when none holds it.
std::vector<std::string> read_text_file(std::string_view name,
                                        std::span<const std::string> folders);

}  // namespace runtime
