#include "shell/menue.hpp"

#include <algorithm>
#include <vector>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/data_lines.hpp"
#include "shell/menu_data.hpp"

namespace menue {
namespace {

namespace key = platform::key;

constexpr int kTitleLines = 13;
constexpr int kBarRow = 9;
constexpr int kBoxTop = 10;     // the row of a pull-down box's top edge
constexpr int kRightEdge = 77;  // a box of inner width w starts at most at 77 - w

struct Folder {
  int bar_column = 0;              // the bar "║" in front of the title
  std::string title;               // as it stands in the bar, with its blanks
  std::string top;                 // the top edge of the pull-down box
  std::vector<std::string> items;  // blank-padded to the box's inner width
  int inner_width() const { return static_cast<int>(top.size()) - 2; }
};

struct State {
  int folder_count = 0;  // also the flag that the title screen has been built
  std::vector<Folder> folders;
  std::string title_image;
};

State& state() {
  static State s;
  return s;
}

bool disabled(const std::string& item) { return !item.empty() && item.front() == '('; }

// Item texts stand with one leading blank and are padded to the inner width; a
// disabled item is written with its parentheses in place of those blanks.
std::string padded(std::string text, int width) {
  if (!disabled(text)) text.insert(0, 1, ' ');
  text.resize(static_cast<std::size_t>(std::max(width, static_cast<int>(text.size()))), ' ');
  return text;
}

void read_menu_table(runtime::DataReader& data) {
  State& s = state();
  const int count = static_cast<int>(data.read_number());
  s.folders.assign(static_cast<std::size_t>(count), Folder{});
  for (Folder& f : s.folders) {
    const int items = static_cast<int>(data.read_number());
    f.bar_column = static_cast<int>(data.read_number());
    f.title = data.read_text();
    f.top = data.read_text();
    for (int i = 0; i < items; ++i) f.items.push_back(padded(data.read_text(), f.inner_width()));
  }
  s.folder_count = count;
}

const Folder& folder_at(int folder) {
  return state().folders[static_cast<std::size_t>(folder - 1)];
}

void draw_folder(int folder, int item) {
  using namespace platform::cp437::literals;
  const Folder& f = folder_at(folder);
  const int b = f.bar_column;
  const int w = f.inner_width();
  const int n = static_cast<int>(f.items.size());
  iolib::disp(kBarRow, b + 1, f.title, "h");
  const int left = std::min(b, kRightEdge - w);
  iolib::disp(kBoxTop, left, f.top, "n");
  for (int i = 1; i <= n; ++i)
    iolib::disp(kBoxTop + i, left, "║"_cp437 + f.items[static_cast<std::size_t>(i - 1)] + "║"_cp437,
                "n");
  std::string bottom = "╚"_cp437;
  for (int i = 0; i < w; ++i) bottom += "═"_cp437;
  iolib::disp(kBoxTop + 1 + n, left, bottom + "╝"_cp437, "n");
  iolib::disp(kBoxTop + item, left + 1, f.items[static_cast<std::size_t>(item - 1)], "i");
  platform::pc().video.show_cursor(false);
}

bool item_disabled(int folder, int item) {
  return disabled(folder_at(folder).items[static_cast<std::size_t>(item - 1)]);
}

}  // namespace

void initialize() { state() = State{}; }

void titel(std::string_view version) {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    for (std::string_view l : shell::menu_data()) out.push_back(platform::cp437::from_utf8(l));
    return out;
  }();
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  runtime::DataReader data{std::span<const std::string_view>(views)};

  // Title lines 1-10 on rows 1-10, lines 11-13 on rows 23-25, all from column 2.
  for (int i = 1; i <= kTitleLines; ++i)
    iolib::disp(i <= 10 ? i : i + 12, 2, data.read_text(), "n");
  const std::string shade(77, static_cast<char>(0xB1));  // ▒
  for (int row = 11; row <= 22; ++row) iolib::disp(row, 2, shade, "r");
  iolib::disp(24, 10, version, "n");
  state().title_image = iolib::textkeep(1, 80, 1, 25);
  read_menu_table(data);
}

void menue(std::string_view version, int& folder, int& item) {
  State& s = state();
  // Unless the screen is in one of the text modes, whose names all occur in "MONOBW80".
  if (std::string_view("MONOBW80").find(platform::pc().video.mode()) == std::string_view::npos)
    platform::pc().video.set_mode("MONO");
  if (s.folder_count == 0)
    titel(version);
  else
    iolib::textshow(s.title_image, 1, 1);
  folder = std::clamp(folder, 1, s.folder_count);

  for (;;) {
    const int n = item_count(folder);
    item = std::clamp(item, 1, n);
    draw_folder(folder, item);
    const int k = iolib::getkey_or_ctrl_c();
    switch (k) {
      case key::ctrl('C'):  // leaves the program, as ENDE does
        folder = s.folder_count;
        item = 1;
        iolib::setscr(0);
        platform::pc().video.clear_window();
        return;
      case key::enter:
      case key::pgdn:
      case '3':
      case key::pgup:
      case '9':
        iolib::setscr(0);
        platform::pc().video.clear_window();
        return;
      case key::home:
      case '7': item = 1; break;
      case key::end:
      case '1':
        item = n;
        while (item_disabled(folder, item) && item > 1) --item;
        break;
      case key::left:
      case '4':
        folder = folder == 1 ? s.folder_count : folder - 1;
        item = 1;
        iolib::textshow(s.title_image, 1, 1);
        break;
      case key::right:
      case '6':
        folder = folder == s.folder_count ? 1 : folder + 1;
        item = 1;
        iolib::textshow(s.title_image, 1, 1);
        break;
      case key::up:
      case '8':
        do item = item == 1 ? n : item - 1;
        while (item_disabled(folder, item));
        break;
      case key::down:
      case '2':
        do item = item == n ? 1 : item + 1;
        while (item_disabled(folder, item));
        break;
      default: break;  // every other key, ESC included, is ignored
    }
  }
}

int folder_count() { return state().folder_count; }
int item_count(int folder) { return static_cast<int>(folder_at(folder).items.size()); }

}  // namespace menue
