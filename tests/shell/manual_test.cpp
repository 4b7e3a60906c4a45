// The manual RECHNIKA.DOC against the program: a section for every paragraph the menu
// calls, none for a paragraph that is not there, and lines laid out as the viewer shows
// them.

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/text_file.hpp"
#include "runtime/data_lines.hpp"
#include "shell/main_program.hpp"
#include "shell/menu_data.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::stripped;

constexpr std::size_t kTitleLines = 13;  // the title screen before the menu table
constexpr std::size_t kMarks = 3;        // columns the viewer hides: page marks or blanks
constexpr std::size_t kShown = 76;       // columns the viewer shows from column 4

std::vector<std::string> manual_lines() {
  const platform::TextFile f =
      platform::read_text_file(std::string(RECHNIKA_SOURCE_DIR) + "/doc/RECHNIKA.DOC");
  EXPECT_EQ(f.status, platform::FileStatus::ok);
  return f.lines;
}

struct MenuItem {
  std::string folder, name;  // code page 437, as the bar and the box show them
  bool implemented = false;
};

// Every item of the menu table, with whether the main program calls a paragraph for it.
std::vector<MenuItem> menu_items() {
  const std::vector<std::string_view>& data = shell::menu_data();
  std::vector<std::string> lines;
  for (std::size_t i = kTitleLines; i < data.size(); ++i)
    lines.push_back(platform::cp437::from_utf8(data[i]));
  runtime::DataReader reader(lines);
  std::vector<MenuItem> items;
  const int folders = static_cast<int>(reader.read_number());
  for (int f = 1; f <= folders; ++f) {
    const int count = static_cast<int>(reader.read_number());
    reader.read_number();  // the bar column
    const std::string title = stripped(reader.read_text());
    reader.read_text();  // the box's top edge
    for (int i = 1; i <= count; ++i)
      items.push_back({title, reader.read_text(), shell::paragraph(f, i) != nullptr});
  }
  return items;
}

// The heading of a paragraph's section: "FOLDER / Item" from column 5, underlined on the
// next line with as many "─".
std::string heading(const MenuItem& item) { return item.folder + " / " + item.name; }

TEST(Manual, EveryParagraphOfTheMenuHasItsSectionAndNoOtherHasOne) {
  const std::vector<MenuItem> items = menu_items();
  ASSERT_FALSE(items.empty());
  std::set<std::string> folders;
  for (const MenuItem& item : items) folders.insert(item.folder);

  // Every line that begins with a folder's name and " / " is a section's heading.
  const std::vector<std::string> lines = manual_lines();
  const std::string rule = platform::cp437::from_utf8("─");
  std::set<std::string> headings;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string text = stripped(lines[i].size() > kMarks ? lines[i].substr(kMarks) : "");
    const auto slash = text.find(" / ");
    if (slash == std::string::npos || folders.count(text.substr(0, slash)) == 0) continue;
    headings.insert(text);
    const std::string where =
        "line " + std::to_string(i + 1) + ": " + platform::cp437::to_utf8(text);
    std::string underline;
    for (std::size_t k = 0; k < text.size(); ++k) underline += rule;
    EXPECT_TRUE(i + 1 < lines.size() && stripped(lines[i + 1]) == underline)
        << where << " is not underlined";
    bool known = false;
    for (const MenuItem& item : items) known = known || heading(item) == text;
    EXPECT_TRUE(known) << where << " is no item of the menu";
  }

  int implemented = 0;
  for (const MenuItem& item : items) {
    if (item.folder == "ENDE") continue;
    implemented += item.implemented;
    EXPECT_EQ(headings.count(heading(item)) > 0, item.implemented)
        << platform::cp437::to_utf8(heading(item))
        << (item.implemented ? ": the paragraph exists, the manual has no section for it"
                             : ": the manual describes a paragraph the menu does not call");
  }
  EXPECT_GT(implemented, 3);  // at least the INFO pages and some paragraph
}

TEST(Manual, LinesFitTheViewerAndKeepTheirMarkColumns) {
  const std::vector<std::string> lines = manual_lines();
  ASSERT_GT(lines.size(), 21u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::string where = "line " + std::to_string(i + 1) + ": " + platform::cp437::to_utf8(l);
    EXPECT_LE(l.size(), kMarks + kShown) << where;  // all of it on the page from column 4
    if (l.empty()) continue;
    // A form feed in column 1 starts a printed page; the rest of the marks are blank,
    // and so is column 4, the margin on the page.
    const std::string marks = l.substr(0, kMarks + 1);
    EXPECT_TRUE(stripped(l).empty() || marks == "    " || marks == "\f   ") << where;
  }
}

}  // namespace
