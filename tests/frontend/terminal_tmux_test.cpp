// Pictures through tmux: the passthrough wrapping (checked against an unwrapping written
// here, on fixed and random sequences), the answer of tmux about the pane, and frames whose
// image commands all travel wrapped to the terminal outside, placed at the pane's corner.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "frontend/terminal/frame_writer.hpp"
#include "frontend/terminal/probe.hpp"
#include "frontend/terminal/tmux.hpp"
#include "platform/machine.hpp"

namespace frontend::terminal {
namespace {

constexpr std::string_view kPrefix = "\x1BPtmux;";
constexpr std::string_view kSt = "\x1B\\";

// The sequences inside the passthrough strings of `s` as tmux reads them: the string
// runs to the first ESC that is not doubled, which must be the ST. `outside` gets the
// bytes between them.
struct Unwrapped {
  std::vector<std::string> inside;
  std::string outside;
  bool well_formed = true;
};
Unwrapped unwrap(std::string_view s) {
  Unwrapped u;
  std::size_t at = 0;
  while (at < s.size()) {
    const std::size_t start = s.find(kPrefix, at);
    u.outside +=
        s.substr(at, start == std::string_view::npos ? std::string_view::npos : start - at);
    if (start == std::string_view::npos) break;
    std::string inner;
    std::size_t i = start + kPrefix.size();
    for (;;) {
      if (i >= s.size()) {
        u.well_formed = false;
        return u;
      }
      if (s[i] == '\x1B') {
        if (i + 1 < s.size() && s[i + 1] == '\x1B') {
          inner += '\x1B';
          i += 2;
          continue;
        }
        if (s.substr(i, 2) != kSt) u.well_formed = false;
        i += 2;
        break;
      }
      inner += s[i++];
    }
    u.inside.push_back(inner);
    at = i;
  }
  return u;
}

TEST(TmuxPassthrough, WrapDoublesEveryEscape) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "\x1BPtmux;\x1B\\"},
      {"abc", "\x1BPtmux;abc\x1B\\"},
      {"\x1B_Ga=d,d=A,q=2\x1B\\", "\x1BPtmux;\x1B\x1B_Ga=d,d=A,q=2\x1B\x1B\\\x1B\\"},
      {"\x1B\x1B", "\x1BPtmux;\x1B\x1B\x1B\x1B\x1B\\"},
  };
  for (const auto& [sequence, wrapped] : cases) {
    std::string out = "x";  // appended, not replaced
    wrap_for_tmux(sequence, out);
    EXPECT_EQ(out, "x" + wrapped) << testing::PrintToString(sequence);
  }
}

TEST(TmuxPassthrough, RandomSequencesComeOutWhole) {
  std::mt19937 rng(25);
  std::uniform_int_distribution<int> length(0, 300);
  // Mostly ESC, backslash and the letters of the wrapper, to meet every corner.
  const std::string alphabet = "\x1B\x1B\x1B\\\\Ptmux;_G\x07\x9C";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int n = 0; n < 2000; ++n) {
    std::string sequence;
    for (int i = length(rng); i > 0; --i) sequence += alphabet[pick(rng)];
    std::string out;
    wrap_for_tmux(sequence, out);
    const Unwrapped u = unwrap(out);
    ASSERT_TRUE(u.well_formed) << testing::PrintToString(sequence);
    ASSERT_EQ(u.inside.size(), 1u);
    ASSERT_EQ(u.inside[0], sequence);
    ASSERT_EQ(u.outside, "");
  }
}

TEST(TmuxPassthrough, TheAnswerAboutThePane) {
  struct Case {
    const char* answer;
    bool on;
    int top, left;
  };
  const Case cases[] = {
      {"on 0 0 on bottom\n", true, 0, 0},
      {"off 0 0 on bottom\n", false, 0, 0},
      {"all 0 0 on bottom\n", true, 0, 0},  // also for panes not shown
      {"1 0 0 on bottom\n", true, 0, 0},
      {"on 12 41 on bottom\n", true, 12, 41},  // a pane at the lower right
      {"on 0 0 on top\n", true, 1, 0},         // below a status line at the top
      {"on 3 0 2 top\n", true, 5, 0},          // two status lines
      {"on 3 0 off top\n", true, 3, 0},
      {"on -1 0 on bottom\n", false, 0, 0},
      {"", false, 0, 0},  // tmux did not answer
      {"on 0\n", false, 0, 0},
      {"no server running on /tmp/tmux-0/default\n", false, 0, 0},
  };
  for (const Case& c : cases) {
    const Passthrough p = parse_tmux_answer(c.answer);
    EXPECT_EQ(p.on, c.on) << c.answer;
    EXPECT_EQ(p.top, c.top) << c.answer;
    EXPECT_EQ(p.left, c.left) << c.answer;
  }
}

TEST(TmuxPassthrough, TheProbeAsksTheOuterTerminalForKittyGraphics) {
  const std::string q = probe_queries(true, true);
  EXPECT_TRUE(q.ends_with("\x1B[c"));
  const Unwrapped u = unwrap(q);
  ASSERT_TRUE(u.well_formed);
  ASSERT_EQ(u.inside.size(), 1u);
  EXPECT_TRUE(u.inside[0].starts_with("\x1B_Gi=31,") && u.inside[0].ends_with("\x1B\\"));
  EXPECT_EQ(probe_queries(true, false).find(kPrefix), std::string::npos);
}

constexpr TerminalSize kPane{25, 80, 800, 500};  // cells of 10 x 20 pixels

platform::Video& graphics_page() {
  platform::Video& v = platform::reset_pc(platform::Adapter::ega).video;
  v.set_mode("EGAHIRES");
  v.line(0.0, 0.0, 1.0, 1.0);
  return v;
}

TEST(TmuxPassthrough, KittyImagesTravelWrappedToThePanesCorner) {
  platform::Video& v = graphics_page();
  Capabilities caps;
  caps.kitty_graphics = true;
  caps.tmux = {true, 2, 40};  // the pane's corner is row 3, column 41 out there
  FrameWriter frames(caps, ColorMode::truecolor);
  std::string first, second, text;
  frames.render(v, kPane, first);
  Unwrapped u = unwrap(first);
  ASSERT_TRUE(u.well_formed);
  ASSERT_EQ(u.inside.size(), 1u);
  const std::string& image = u.inside[0];
  EXPECT_TRUE(image.starts_with("\x1B\x37\x1B[3;41H\x1B_Ga=T,"))
      << testing::PrintToString(image.substr(0, 40));
  EXPECT_TRUE(image.ends_with("\x1B\\\x1B\x38"));
  EXPECT_EQ(u.outside.find("\x1B_G"), std::string::npos);  // nothing for tmux itself
  EXPECT_NE(u.outside.find("\x1B[H"), std::string::npos);  // tmux's cursor at the top left

  v.line(0.0, 1.0, 1.0, 0.0);
  frames.render(v, kPane, second);
  u = unwrap(second);
  ASSERT_EQ(u.inside.size(), 1u);
  EXPECT_NE(u.inside[0].find("\x1B_Ga=d,d=I,i=2,q=2\x1B\\"), std::string::npos);
  EXPECT_EQ(u.outside.find("\x1B_G"), std::string::npos);

  v.set_mode("80");
  frames.render(v, kPane, text);
  u = unwrap(text);
  ASSERT_EQ(u.inside.size(), 1u);
  EXPECT_EQ(u.inside[0], "\x1B_Ga=d,d=A,q=2\x1B\\");
  EXPECT_TRUE(text.starts_with(kPrefix));
}

TEST(TmuxPassthrough, SixelChosenInsideTmuxTravelsWrapped) {
  platform::Video& v = graphics_page();
  Capabilities caps;
  caps.sixel = true;
  caps.tmux = {true, 0, 0};
  FrameWriter frames(caps, ColorMode::truecolor);
  std::string out;
  frames.render(v, kPane, out);
  const Unwrapped u = unwrap(out);
  ASSERT_TRUE(u.well_formed);
  ASSERT_EQ(u.inside.size(), 1u);
  EXPECT_TRUE(u.inside[0].starts_with("\x1B\x37\x1B[1;1H\x1B[?8452h\x1BP0;1;0q"));
  EXPECT_EQ(u.outside.find("\x1BP0;"), std::string::npos);
}

}  // namespace
}  // namespace frontend::terminal
