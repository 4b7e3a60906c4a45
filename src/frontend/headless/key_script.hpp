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

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frontend::headless {

// The keys of a script in the groups handed over at one wait of the program each. A
// script of millions of keys is held at 6 bytes a key: every code (below 512) in 16 bits,
// every group's start in 32.
class KeyGroups {
 public:
  KeyGroups() = default;
  KeyGroups(std::initializer_list<std::initializer_list<int>> groups);

  // Starts a new group with `code`, or adds it to the last one.
  void add(int code, bool to_last_group);
  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }
  std::span<const std::uint16_t> operator[](std::size_t group) const;
  // The keys of the groups from `group` on.
  std::size_t keys_from(std::size_t group) const;
  void clear();

  bool operator==(const KeyGroups&) const = default;
  friend void PrintTo(const KeyGroups& g, std::ostream* out);

 private:
  std::vector<std::uint16_t> codes_;
  std::vector<std::uint32_t> starts_;
};

struct ParsedScript {
  KeyGroups groups;
  std::string error;  // empty when the script is well formed; one German line otherwise
};

ParsedScript parse_key_script(std::string_view script);

}  // namespace frontend::headless
