#pragma once
// Constant data lines: the program keeps its menu, masks and legends as lines of
// comma-separated numbers and quoted texts, read item by item in order.
//
//   line   -> [item {"," item}] [","]        a comma at the end starts no empty item
//   item   -> {" "} (quoted | bare) {" "}
//   quoted -> '"' {any byte but '"' | '""'} '"'   "" stands for one quote
//   bare   -> {any byte but ',' and '"'}          read without its outer blanks
// So `4,4,"bis >###",` holds three items, and `7,6,,"r"` four, the third an empty bare
// one. Bytes are code page 437 and pass unchanged.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class DataReader {
 public:
  // Parses every line at once; a badly formed line (an open quote, or anything but
  // blanks between a closing quote and the next comma) raises 8102 naming its line.
  explicit DataReader(std::span<const std::string_view> lines);
  DataReader(std::initializer_list<std::string_view> lines);
  explicit DataReader(const std::vector<std::string>& lines);
  explicit DataReader(std::string_view line) : DataReader({line}) {}

  // The next item as a number. A quoted item, or a bare one that is not a number in the
  // strict sense (runtime/arith.hpp), raises 8101; past the last item, 8001. A failed
  // read keeps the item, so it can still be read as a text.
  double read_number();
  // The next item as a text: a quoted item's contents, or a bare item as it stands
  // without its outer blanks (a number item gives its digits as written).
  std::string read_text();

  // Back to the first item of line `line` (0-based; past the last line means at the end).
  void restore(std::size_t line = 0);
  bool at_end() const { return next_ >= items_.size(); }
  std::size_t items_left() const { return items_.size() - next_; }

 private:
  struct Item {
    std::string text;
    bool quoted = false;
    std::size_t line = 0;
  };
  void parse_line(std::string_view line, std::size_t number);
  const Item& next_item() const;

  std::vector<Item> items_;
  std::vector<std::size_t> line_starts_;  // index of each line's first item
  std::size_t next_ = 0;
};

}  // namespace runtime
