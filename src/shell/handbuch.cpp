// The manual viewer of the folder INFO: any text file, 21 lines of 76 characters at a
// time, paged and scrolled with the cursor keys.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "platform/text_file.hpp"
#include "runtime/print.hpp"
#include "runtime/text_files.hpp"
#include "shell/info_pages.hpp"

#ifndef RECHNIKA_DATA_DIR
#define RECHNIKA_DATA_DIR ""
#endif
#ifndef RECHNIKA_DATA_SUBDIR
#define RECHNIKA_DATA_SUBDIR "share/rechnika"
#endif

namespace shell {
namespace {

using namespace platform::cp437::literals;
namespace key = platform::key;

constexpr std::string_view kManual = "RECHNIKA.DOC";
constexpr int kNoBottomLine = 0;

// The page: screen rows 4 to 24, columns 3 to 78.
constexpr int kTopRow = 4;
constexpr int kRows = 21;
constexpr int kLeft = 3;
constexpr int kWidth = 76;
constexpr int kLastFirstColumn = 10;  // the first column shown goes up to 10

// The name is typed behind the prompt on row 4 (window 1 starts at row 4, column 6) up
// to column 78; a longer name shows its end.
constexpr std::string_view kPrompt = "Name der Textdatei ( Enter=RECHNIKA.DOC ) : ";
constexpr int kNameRow = 4;
constexpr int kNameColumn = 6 + static_cast<int>(kPrompt.size());
constexpr int kNameCells = 78 - kNameColumn + 1;
constexpr std::size_t kMaxName = 255;

struct Viewer {
  std::vector<std::string> lines;
  int top = 0;     // the index of the line on the top row, 0 = the first line
  int column = 1;  // the first column shown of every line, 1 to 10

  int count() const { return static_cast<int>(lines.size()); }
  // A file shorter than a page stands on the first page, padded with empty lines.
  int last_top() const { return std::max(count() - kRows, 0); }

  // Characters column .. column + 75 of line i (1-based from the top of the file), blank
  // past the line's end and past the file's end.
  std::string slice(int i) const {
    std::string s;
    if (i >= 1 && i <= count()) {
      const std::string& line = lines[static_cast<std::size_t>(i - 1)];
      const std::size_t from = static_cast<std::size_t>(column - 1);
      if (from < line.size()) s = line.substr(from, kWidth);
    }
    s.resize(kWidth, ' ');
    return s;
  }
  void write_line(int row, int i) const { iolib::disp(row, kLeft, slice(i), "n"); }

  void page() const {
    for (int i = 1; i <= kRows; ++i) write_line(kTopRow - 1 + i, top + i);
  }
};

// One line up: rows 4-23 move down by one row and line top + 1 comes in on row 4.
void scroll_back(Viewer& v) {
  if (v.top <= 0) return;
  --v.top;
  iolib::textshow(iolib::textkeep(kLeft, kLeft + kWidth - 1, kTopRow, kTopRow + kRows - 2), kLeft,
                  kTopRow + 1);
  v.write_line(kTopRow, v.top + 1);
}

// One line on: rows 5-24 move up by one row and line top + 21 comes in on row 24.
void scroll_on(Viewer& v) {
  if (v.top >= v.last_top()) return;
  ++v.top;
  iolib::textshow(iolib::textkeep(kLeft, kLeft + kWidth - 1, kTopRow + 1, kTopRow + kRows - 1),
                  kLeft, kTopRow);
  v.write_line(kTopRow + kRows - 1, v.top + kRows);
}

void first_page(Viewer& v) {
  v.top = 0;
  v.page();
}
void page_back(Viewer& v) {
  v.top = std::max(v.top - kRows, 0);
  v.page();
}
void page_on(Viewer& v) {
  v.top = std::min(v.top + kRows, v.last_top());
  v.page();
}
void last_page(Viewer& v) {
  v.top = v.last_top();
  v.page();
}
void column_back(Viewer& v) {
  v.column = std::max(v.column - 1, 1);
  v.page();
}
void column_on(Viewer& v) {
  v.column = std::min(v.column + 1, kLastFirstColumn);
  v.page();
}

struct KeyAction {
  int key;
  void (*act)(Viewer&);
};
constexpr std::array<KeyAction, 8> kKeys = {{
    {key::home, first_page},
    {key::up, scroll_back},
    {key::down, scroll_on},
    {key::pgup, page_back},
    {key::pgdn, page_on},
    {key::end, last_page},
    {key::left, column_back},
    {key::right, column_on},
}};

// The file name typed behind the prompt: code page 437 characters from the blank up;
// Backspace removes the last one, Ctrl Y all of them; ENTER ends, and the name is
// taken without its outer blanks. Keys come through
// getkey, so the global keys act and ESC leaves the paragraph. The field shows the
// name's end and, in class "i", the place of the next character.
std::string file_name() {
  std::string name;
  for (;;) {
    const std::size_t shown = std::min(name.size(), static_cast<std::size_t>(kNameCells - 1));
    std::string cells = name.substr(name.size() - shown);
    iolib::disp(kNameRow, kNameColumn, cells, "n");
    iolib::disp(kNameRow, kNameColumn + static_cast<int>(shown), " ", "i");
    iolib::disp(kNameRow, kNameColumn + static_cast<int>(shown) + 1,
                std::string(static_cast<std::size_t>(kNameCells) - shown - 1, ' '), "n");
    const int k = iolib::getkey();
    if (k == key::enter) {
      const std::size_t first = name.find_first_not_of(' ');
      if (first == std::string::npos) return {};
      return name.substr(first, name.find_last_not_of(' ') - first + 1);
    }
    if (k == key::backspace) {
      if (!name.empty()) name.pop_back();
    } else if (k == key::ctrl_y) {
      name.clear();
    } else if (k >= key::space && k <= 255 && k != 127 && name.size() < kMaxName) {
      name += static_cast<char>(k);
    }
  }
}

}  // namespace

std::vector<std::string> manual_folders() {
  const std::string program = platform::program_folder();
  // The data folder also relative to the binary, for an installation moved as a whole
  // or installed under another prefix than the one the program was built for.
  const std::string relative = program.empty() ? "" : program + "../" + RECHNIKA_DATA_SUBDIR;
  return {std::string(RECHNIKA_DATA_DIR), relative, program};
}

void handbuch() {
  iolib::text("Handbuch (blättern mit PgDn, PgUp, "_cp437 + "\x18" + " und " + "\x19" + ")",
              kNoBottomLine);
  runtime::Print() << kPrompt;
  const std::string name = file_name();

  Viewer v;
  iolib::disp(13, 33, " Bitte warten ", "i");
  if (name.empty()) {
    v.column = 4;  // the manual's first three columns hold its page marks
    v.lines = runtime::read_text_file(kManual, manual_folders());
  } else {
    v.lines = runtime::read_text_file(name);
  }
  v.page();
  for (;;) {
    const int k = iolib::getkey();
    for (const KeyAction& a : kKeys)
      if (a.key == k) a.act(v);
  }
}

}  // namespace shell
