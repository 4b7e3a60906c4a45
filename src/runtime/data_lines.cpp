/*
 * Turns all lines into one flat list of items while the reader is constructed, so a malformed line
 * raises there and not at a later read. Reading then only moves a single cursor, next_, over that
 * list, and restore sets it back through the recorded line starts. Items own their text, so the
 * source lines need not outlive the constructor.
 */
#include "runtime/data_lines.hpp"

#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace runtime {
namespace {

[[noreturn]] void bad_line(std::size_t line, std::size_t column, const char* what) {
  raise(kBadDataLine, "Badly formed data line " + std::to_string(line + 1) + ", column " +
                          std::to_string(column + 1) + ": " + what + ".");
}

}  // namespace

DataReader::DataReader(std::span<const std::string_view> lines) {
  line_starts_.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Recorded before parsing, so an empty line shares its start with the line after it: "1,2", ""
    // and "3" give 0, 2, 2.
    line_starts_.push_back(items_.size());
    parse_line(lines[i], i);
  }
}

DataReader::DataReader(const std::vector<std::string>& lines)
    : DataReader(std::vector<std::string_view>(lines.begin(), lines.end())) {}

DataReader::DataReader(std::initializer_list<std::string_view> lines)
    : DataReader(std::span<const std::string_view>(lines.begin(), lines.size())) {}

void DataReader::parse_line(std::string_view line, std::size_t number) {
  std::size_t i = 0;
  const std::size_t n = line.size();
  auto skip_blanks = [&] {
    while (i < n && line[i] == ' ') ++i;
  };
  skip_blanks();
  if (i == n) return;  // an empty line holds no item
  for (;;) {
    Item item;
    item.line = number;
    skip_blanks();
    if (i < n && line[i] == '"') {
      item.quoted = true;
      // Kept so that an unclosed quote is reported at its opening column, not at the line's end.
      const std::size_t open = i++;
      for (;;) {
        if (i == n) bad_line(number, open, "the quote is not closed");
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            item.text.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item.text.push_back(line[i++]);
      }
      skip_blanks();
      if (i < n && line[i] != ',') bad_line(number, i, "a comma must follow the quoted text");
    } else {
      const std::size_t start = i;
      while (i < n && line[i] != ',' && line[i] != '"') ++i;
      if (i < n && line[i] == '"') bad_line(number, i, "a quote inside a bare item");
      item.text = std::string(trim_blanks(line.substr(start, i - start)));
    }
    items_.push_back(std::move(item));
    if (i == n) return;
    ++i;  // the comma
    skip_blanks();
    // Only the last comma is dropped: "7,," gives 7 and one empty item.
    if (i == n) return;  // a comma at the end of the line
  }
}

const DataReader::Item& DataReader::next_item() const {
  if (at_end()) raise(kEndOfData);
  return items_[next_];
}

double DataReader::read_number() {
  const Item& item = next_item();
  double value = 0;
  // Quoted digits are refused without a conversion. Of the conversion's errors, improper text
  // becomes 8101, while an overflow keeps its number 1000.
  const int error = item.quoted ? kDataNotNumber : try_strict_number(item.text, value);
  if (error == kImproperNumberText || error == kDataNotNumber) {
    raise(kDataNotNumber);
  }
  if (error != 0) raise(error);
  ++next_;
  return value;
}

std::string DataReader::read_text() {
  std::string text = next_item().text;
  // Reached only if next_item did not raise, so next_ never passes the end and items_left cannot
  // wrap.
  ++next_;
  return text;
}

void DataReader::restore(std::size_t line) {
  next_ = line < line_starts_.size() ? line_starts_[line] : items_.size();
}

}  // namespace runtime
