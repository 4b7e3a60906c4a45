#pragma once
// Runs the whole program on a fresh headless machine from a key script, in-process, and
// gives the screen as the headless dumps show it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frontend/headless/dumps.hpp"
#include "frontend/headless/headless_driver.hpp"
#include "frontend/headless/key_script.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "shell/main_program.hpp"
#include "support/screen_text.hpp"

namespace testing_support {

struct Screen {
  std::vector<std::string> rows;   // 25 rows of 80 characters, UTF-8
  std::vector<std::string> attrs;  // 25 rows of 160 hex digits
  bool ended = false;              // the program ended itself (ENDE)

  // The text of row r (1-based) from column c, n characters.
  std::string text(int r, int c, int n) const {
    const std::u32string row = to_u32(rows[static_cast<std::size_t>(r - 1)]);
    std::string out;
    for (int i = 0; i < n; ++i)
      platform::cp437::append_utf8(out, row[static_cast<std::size_t>(c - 1 + i)]);
    return out;
  }
  // The attribute of cell (r, c).
  int attr(int r, int c) const {
    return std::stoi(
        attrs[static_cast<std::size_t>(r - 1)].substr(static_cast<std::size_t>(c - 1) * 2, 2),
        nullptr, 16);
  }

 private:
  static std::u32string to_u32(std::string_view s) {
    std::u32string out;
    while (!s.empty()) {
      auto step = platform::cp437::decode_utf8(s);
      out.push_back(step.cp);
      s.remove_prefix(step.length);
    }
    return out;
  }
};

// Row r of a paragraph's page from column 6 to the frame, without its blanks at the end.
inline std::string page_line(const Screen& s, int r) { return trimmed(s.text(r, 6, 73)); }

inline std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find('\n', start);
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

inline Screen screen_of(const platform::Video& video) {
  Screen s;
  s.rows = split_lines(frontend::headless::screen_text(video));
  s.attrs = split_lines(frontend::headless::screen_attributes(video));
  return s;
}

// Runs the program from its start with the script; returns the screen when the script is
// used up (or the program ended). A printer spec attaches the printer (as --printer).
inline Screen run_program(std::string_view script,
                          platform::Adapter adapter = platform::Adapter::ega,
                          const std::string& printer = {}) {
  auto parsed = frontend::headless::parse_key_script(script);
  EXPECT_EQ(parsed.error, "");
  frontend::headless::HeadlessDriver driver(std::move(parsed.groups));
  platform::Machine& pc = platform::reset_pc(adapter);
  pc.driver = &driver;
  if (!printer.empty()) pc.printer.attach(printer);
  bool ended = true;
  try {
    shell::main_program();
  } catch (const platform::InputEnded&) {
    ended = false;
  }
  Screen s = screen_of(pc.video);
  s.ended = ended;
  pc.driver = nullptr;
  return s;
}

}  // namespace testing_support
