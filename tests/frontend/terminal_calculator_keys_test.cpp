// Each key of a calculator reaches the terminal as the few cells it changes: the panels
// stay as they are, and a key sends a small part of what the whole screen takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/key_script.hpp"
#include "frontend/terminal/cell_diff.hpp"
#include "frontend/terminal/text_cells.hpp"
#include "platform/machine.hpp"
#include "shell/main_program.hpp"

namespace frontend::terminal {
namespace {

// At each key wait: the cells the terminal is to show and the bytes the painter sends.
class PaintingDriver final : public platform::Driver {
 public:
  explicit PaintingDriver(std::string_view script) : painter_(ColorMode::truecolor) {
    groups_ = headless::parse_key_script(script).groups;
  }
  void wait_for_key(platform::Machine& pc) override {
    CellGrid g;
    compose_text(pc.video, g);
    std::string out;
    painter_.paint(g, cursor_of(pc.video), out);
    grids.push_back(g);
    bytes.push_back(out.size());
    if (next_ >= groups_.size()) throw platform::InputEnded{0};
    for (int code : groups_[next_++]) pc.keyboard.push(code);
  }
  void poll(platform::Machine&) override {}
  void play(platform::Machine&, std::string_view) override {}

  std::vector<CellGrid> grids;
  std::vector<std::size_t> bytes;

 private:
  CellPainter painter_;
  headless::KeyGroups groups_;
  std::size_t next_ = 0;
};

struct Case {
  const char* name;
  int downs;         // the item below "Primzahlen" in the ALGEBRA folder
  const char* keys;  // keys of the calculator
};

TEST(TerminalCalculatorKeys, AKeySendsOnlyTheCellsItChanges) {
  const Case cases[] = {
      {"huge", 6, "12<Enter>34+5!<Up><Down>x2w"},
      {"fractions", 7, "1<Tab>2<Enter>1<Tab>3+<Tab>7*"},
      {"positional", 8, "101<Enter>11+*<Up>"},
      {"complex", 9, "1<Space>2<Enter>w*<Space>3v"},
  };
  for (const Case& c : cases) {
    std::string menu = "<Right>";
    for (int i = 0; i < c.downs; ++i) menu += "<Down>";
    menu += "<Enter>";
    const int before = 2 + c.downs;  // the menu's keys
    PaintingDriver driver(menu + c.keys);
    platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
    pc.driver = &driver;
    try {
      shell::main_program();
    } catch (const platform::InputEnded&) {
    }
    pc.driver = nullptr;
    const std::size_t keys = headless::parse_key_script(c.keys).groups.size();
    ASSERT_EQ(driver.grids.size(), static_cast<std::size_t>(before) + keys + 1) << c.name;
    // The first frame of the calculator draws it whole; every later one is one key.
    const std::size_t whole = driver.bytes[static_cast<std::size_t>(before)];
    for (std::size_t i = static_cast<std::size_t>(before) + 1; i < driver.grids.size(); ++i) {
      const CellGrid& a = driver.grids[i - 1];
      const CellGrid& b = driver.grids[i];
      int changed = 0;
      for (int row = 0; row < platform::kRows; ++row)
        for (int col = 0; col < platform::kColumns; ++col) {
          const auto k = static_cast<std::size_t>(row * platform::kColumns + col);
          if (a[k] == b[k]) continue;
          ++changed;
          EXPECT_TRUE(row >= 4 && row <= 14)
              << c.name << ": key " << i - before << " changed row " << row + 1 << ", column "
              << col + 1 << " outside the registers";
        }
      EXPECT_LE(changed, 4 * 68) << c.name << ": key " << i - before;
      EXPECT_LT(driver.bytes[i] * 5, whole)
          << c.name << ": key " << i - before << " sent " << driver.bytes[i]
          << " bytes, the whole screen " << whole;
    }
  }
}

}  // namespace
}  // namespace frontend::terminal
