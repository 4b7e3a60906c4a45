#pragma once
// Routines of the program called directly on a fresh machine, with a driver that takes a
// snapshot of the screen at every key wait: what a box shows while it stands, and what is
// left when it has gone.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/headless/key_script.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace testing_support {

struct Snapshot {
  std::array<platform::Cell, platform::kRows * platform::kColumns> cells{};
  std::vector<std::uint8_t> frame;  // empty in the text modes; rows from the top
  int width = 0;                    // of the frame
  bool cursor_shown = false;
  int cursor_row = 0, cursor_col = 0;  // screen cell of the current window's text cursor

  bool operator==(const Snapshot& o) const { return cells == o.cells && frame == o.frame; }
  platform::Cell at(int row, int col) const {
    return cells[static_cast<std::size_t>((row - 1) * platform::kColumns + (col - 1))];
  }
  // The characters of row r from column c, n of them, as UTF-8.
  std::string text(int r, int c, int n) const {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(at(r, c + i).ch);
    return platform::cp437::to_utf8(bytes);
  }
  std::uint8_t pixel(int x, int y_from_top) const {
    return frame[static_cast<std::size_t>(y_from_top) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)];
  }
};

inline Snapshot snapshot(const platform::Video& v) {
  Snapshot s;
  s.cells = v.text().cells();
  if (v.graphics()) s.frame = v.frame();
  s.width = v.width();
  s.cursor_shown = v.cursor_shown();
  s.cursor_row = v.cursor_screen_row();
  s.cursor_col = v.cursor_screen_col();
  return s;
}

// "" when the two show the same, else how many cells and pixels differ and where the
// first of each is: readable where a comparison of the whole frame is not.
inline std::string differences(const Snapshot& a, const Snapshot& b) {
  std::string out;
  int cells = 0;
  for (std::size_t i = 0; i < a.cells.size(); ++i)
    if (a.cells[i] != b.cells[i] && cells++ == 0)
      out += "first cell at row " + std::to_string(i / platform::kColumns + 1) + ", column " +
             std::to_string(i % platform::kColumns + 1) + "; ";
  if (a.frame.size() != b.frame.size()) return out + "frames of different sizes";
  int pixels = 0;
  for (std::size_t i = 0; i < a.frame.size(); ++i)
    if (a.frame[i] != b.frame[i] && pixels++ == 0)
      out += "first pixel at x " + std::to_string(i % static_cast<std::size_t>(a.width)) + ", y " +
             std::to_string(i / static_cast<std::size_t>(a.width)) + "; ";
  if (cells == 0 && pixels == 0) return "";
  return out + std::to_string(cells) + " cells and " + std::to_string(pixels) + " pixels differ";
}

// Hands over one group of script keys at each wait, after a snapshot; when the script is
// used up it ends the run (platform::InputEnded) after a last snapshot.
class SnapshotDriver final : public platform::Driver {
 public:
  explicit SnapshotDriver(std::string_view script) {
    auto parsed = frontend::headless::parse_key_script(script);
    EXPECT_EQ(parsed.error, "");
    groups_ = std::move(parsed.groups);
  }
  void wait_for_key(platform::Machine& pc) override {
    waits.push_back(snapshot(pc.video));
    if (next_ >= groups_.size()) throw platform::InputEnded{0};
    for (int code : groups_[next_++]) pc.keyboard.push(code);
  }
  void poll(platform::Machine&) override {}
  void play(platform::Machine&, std::string_view) override {}
  bool used_up() const { return next_ >= groups_.size(); }

  std::vector<Snapshot> waits;  // one per key wait, in order

 private:
  frontend::headless::KeyGroups groups_;
  std::size_t next_ = 0;
};

// A fresh machine with iolib set up (text mode "MONO" is what the menu shows; init leaves
// the graphics mode), the driver plugged in.
class FreshMachine : public ::testing::Test {
 protected:
  void start(platform::Adapter adapter, std::string_view script) {
    driver_ = std::make_unique<SnapshotDriver>(script);
    platform::Machine& pc = platform::reset_pc(adapter);
    iolib::initialize();
    iolib::init();
    pc.driver = driver_.get();
  }
  void TearDown() override { platform::pc().driver = nullptr; }
  platform::Video& video() { return platform::pc().video; }
  SnapshotDriver& driver() { return *driver_; }

 private:
  std::unique_ptr<SnapshotDriver> driver_;
};

}  // namespace testing_support
