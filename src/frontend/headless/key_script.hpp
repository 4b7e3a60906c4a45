#pragma once
// Key scripts of headless runs: text typed as it stands, <Name> for one special key.
//
//   <Enter> <Esc> <Tab> <S-Tab> <BS> <Del> <Ins> <Home> <End> <PgUp> <PgDn> <Up> <Down>
//   <Left> <Right> <F1> ... <F10> <C-A> ... <C-Z> <Space> <lt> ("<")  <Ahead>
//
// Names are case-insensitive; the letters of code page 437 (ä ö ü ß ...) are typed as
// themselves in UTF-8. Keys are handed over one at a time, each when the program waits
// for a key; a key written after <Ahead> is handed over together with the key before it,
// so that it is already waiting while the program works on that key.

#include <string>
#include <string_view>
#include <vector>

namespace frontend::headless {

// Each group is handed over at one wait of the program.
using KeyGroups = std::vector<std::vector<int>>;

struct ParsedScript {
  KeyGroups groups;
  std::string error;  // empty when the script is well formed
};

ParsedScript parse_key_script(std::string_view script);

}  // namespace frontend::headless
