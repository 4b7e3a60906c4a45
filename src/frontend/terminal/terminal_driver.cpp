#include "frontend/terminal/terminal_driver.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "frontend/terminal/frame_writer.hpp"
#include "frontend/terminal/key_decoder.hpp"
#include "frontend/terminal/probe.hpp"
#include "frontend/terminal/tty.hpp"

namespace frontend::terminal {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kEscapeMs = 50;          // a lone ESC: nothing more within this time
constexpr int kKittyEscapeMs = 500;    // with kitty's keys ESC alone is only ever a start
constexpr milliseconds kFrameGap{16};  // at most about 60 frames a second
constexpr milliseconds kPollGap{33};   // a computation's polls: about 30 a second
constexpr int kProbeMs = 500;      // the longest wait for the DA1 answer
constexpr int kProbeGraceMs = 30;  // and for answers behind it

constexpr std::string_view kEnterBase =
    "\x1B[?1049h"  // alternate screen
    "\x1B[?25l"    // hide the cursor
    "\x1B[?2004h";  // bracketed paste
constexpr std::string_view kKittyKeysOn = "\x1B[>1u";  // kitty keys: disambiguate ESC

// Undoes the entering in reverse. CAN first cancels a sequence a signal cut in half.
std::string leave_sequence(const Capabilities& caps, bool kitty_keys) {
  std::string s = "\x18";                      // CAN: abandon a sequence in progress
  if (caps.synchronized) s += "\x1B[?2026l";   // end a synchronized update
  if (kitty_keys) s += "\x1B[<u";              // kitty keys: pop our flags
  s += "\x1B[?2004l";                          // bracketed paste off
  if (caps.sixel) s += "\x1B[?8452l";          // sixel cursor placement back
  if (caps.kitty_graphics) s += "\x1B_Ga=d,d=A,q=2\x1B\\";  // delete every image
  s += "\x1B[0m";                              // default colours
  s += "\x1B[?25h";                            // show the cursor
  s += "\x1B[?1049l";                          // main screen
  return s;
}

bool env_is(const char* name, std::initializer_list<std::string_view> values) {
  const char* v = std::getenv(name);
  if (v == nullptr) return false;
  for (auto want : values)
    if (want == v) return true;
  return false;
}

class TerminalDriver final : public platform::Driver {
 public:
  TerminalDriver(const Capabilities& caps, bool kitty_keys, KeyDecoder&& probed)
      : frames_(caps, env_is("COLORTERM", {"truecolor", "24bit"}) ? ColorMode::truecolor
                                                                   : ColorMode::ansi16),
        reader_(input_, kitty_keys ? kKittyEscapeMs : kEscapeMs) {
    // Keys typed while the terminal was asked are kept.
    for (int k : probed.keys()) reader_.decoder().keys().push_back(k);
  }
  ~TerminalDriver() override { tty::leave(); }
  TerminalDriver(const TerminalDriver&) = delete;
  TerminalDriver& operator=(const TerminalDriver&) = delete;

  void wait_for_key(platform::Machine& pc) override {
    for (;;) {
      take_signals();
      const bool changed = frames_.due(pc.video, size_);
      const auto since = Clock::now() - last_frame_;
      if (hand_over(pc)) {
        // Keys typed ahead go straight to the program; the screen follows when it waits.
        if (changed && since >= kFrameGap) draw(pc);
        return;
      }
      int wait = -1;
      if (changed) {
        if (since >= kFrameGap) {
          draw(pc);
        } else {
          wait = static_cast<int>(
              std::chrono::duration_cast<milliseconds>(kFrameGap - since).count()) + 1;
        }
      }
      if (!reader_.pump(wait)) throw platform::InputEnded{1};  // the terminal hung up
    }
  }

  void poll(platform::Machine& pc) override {
    const auto now = Clock::now();
    if (now - last_poll_ < kPollGap) return;
    last_poll_ = now;
    take_signals();
    if (!reader_.pump(0)) throw platform::InputEnded{1};
    hand_over(pc);
    if (frames_.due(pc.video, size_) && now - last_frame_ >= kFrameGap) draw(pc);
  }

  // The terminal has no speaker of its own: every tune rings the bell once.
  void play(platform::Machine&, std::string_view) override { tty::write_all("\a"); }

 private:
  void take_signals() {
    if (tty::take_resumed()) frames_.invalidate();
    if (tty::take_resized() || size_.cols == 0) {
      tty::Size s = tty::size();
      size_ = TerminalSize{s.rows, s.cols, s.x_pixels, s.y_pixels};
    }
  }

  bool hand_over(platform::Machine& pc) {
    reader_.decoder().replies().clear();  // late answers to the probe: nobody asks now
    auto& keys = reader_.decoder().keys();
    bool any = false;
    while (!keys.empty() && pc.keyboard.queued() < platform::Keyboard::kQueueSize) {
      pc.keyboard.push(keys.front());
      keys.pop_front();
      any = true;
    }
    return any;
  }

  void draw(platform::Machine& pc) {
    out_.clear();
    frames_.render(pc.video, size_, out_);
    if (!out_.empty() && !tty::write_all(out_)) throw platform::InputEnded{1};
    last_frame_ = Clock::now();
  }

  tty::Input input_;
  FrameWriter frames_;
  KeyReader reader_;
  TerminalSize size_{};
  std::string out_;
  Clock::time_point last_frame_{};
  Clock::time_point last_poll_{};
};

// Asks what the terminal can do; answers come through the key decoder, keys typed
// meanwhile stay in it.
Capabilities probe(KeyReader& reader, bool graphics_query) {
  Capabilities caps;
  tty::write_all(probe_queries(graphics_query));
  const auto deadline = Clock::now() + milliseconds(kProbeMs);
  while (!caps.answered) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    if (!reader.pump(static_cast<int>(left))) break;
    for (const auto& r : reader.decoder().replies()) take_reply(r, caps);
    reader.decoder().replies().clear();
  }
  // Under tmux answers may overtake each other: a moment more for stragglers.
  const auto grace = Clock::now() + milliseconds(kProbeGraceMs);
  while (caps.answered && Clock::now() < grace) {
    if (!reader.pump(kProbeGraceMs / 3)) break;
    for (const auto& r : reader.decoder().replies()) take_reply(r, caps);
    reader.decoder().replies().clear();
  }
  return caps;
}

}  // namespace

std::unique_ptr<platform::Driver> open_on(int in_fd, int out_fd, std::string& error) {
  if (isatty(in_fd) == 0 || isatty(out_fd) == 0) {
    error = "Ein- und Ausgabe sind kein Terminal; ohne Terminal mit --headless starten";
    return nullptr;
  }
  Capabilities none;
  if (!tty::enter(in_fd, out_fd, kEnterBase, leave_sequence(none, false), error)) {
    error += "; ohne Terminal mit --headless starten";
    return nullptr;
  }
  tty::Input input;
  KeyReader reader(input, kEscapeMs);
  // The Linux console knows no APC strings and would print the graphics query.
  const bool graphics_query = !env_is("TERM", {"linux"});
  Capabilities caps = probe(reader, graphics_query);
  const bool kitty_keys = caps.kitty_keyboard;
  std::string enter(kEnterBase);
  if (kitty_keys) {
    enter += kKittyKeysOn;
    tty::write_all(kKittyKeysOn);
  }
  tty::set_sequences(enter, leave_sequence(caps, kitty_keys));
  return std::make_unique<TerminalDriver>(caps, kitty_keys, std::move(reader.decoder()));
}

std::unique_ptr<platform::Driver> open(std::string& error) {
  return open_on(STDIN_FILENO, STDOUT_FILENO, error);
}

}  // namespace frontend::terminal
