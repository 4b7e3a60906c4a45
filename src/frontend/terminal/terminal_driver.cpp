#include "frontend/terminal/terminal_driver.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontend/terminal/frame_writer.hpp"
#include "frontend/terminal/key_decoder.hpp"
#include "frontend/terminal/probe.hpp"
#include "frontend/terminal/tmux.hpp"
#include "frontend/terminal/tty.hpp"
#include "platform/keys.hpp"

namespace frontend::terminal {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kEscapeMs = 50;              // a lone ESC: nothing more within this time
constexpr int kKittyEscapeMs = 500;        // with kitty's keys ESC alone is only ever a start
constexpr milliseconds kFrameGap{16};      // at most about 60 frames a second
constexpr milliseconds kPollGap{33};       // a computation's polls: about 30 a second
constexpr int kProbeMs = 500;              // the longest wait for the DA1 answer
constexpr int kProbeGraceMs = 30;          // and for answers behind it
constexpr int kTmuxProbeMs = 300;          // and for the outer terminal's answer through tmux
constexpr int kResizeMs = 300;             // the longest wait for a terminal to take a new size
constexpr milliseconds kNoticeTime{4000};  // a notice stands this long in the title

// The terminal's title for a notice: pushed onto xterm's title stack first, so that the
// old title can come back. Control characters are dropped, so that a file name cannot
// end the sequence and smuggle in one of its own.
std::string notice_title(std::string_view text) {
  std::string s = "\x1B[22;2t";          // keep the window title on the stack
  s += "\x1B]2;RECHNIKA \xE2\x80\x93 ";  // set the window title (OSC 2); an en dash
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b != 0x7F) s += c;
  }
  s += "\x07";
  return s;
}
// The title again: "RECHNIKA" where the terminal keeps no stack, else the one it had.
constexpr std::string_view kTitleBack =
    "\x1B]2;RECHNIKA\x07"  // set the window title
    "\x1B[23;2t";          // take the kept one back from the stack

constexpr std::string_view kEnterBase =
    "\x1B[?1049h"   // alternate screen
    "\x1B[?25l"     // hide the cursor
    "\x1B[?2004h";  // bracketed paste

constexpr std::string_view kKittyKeysOn = "\x1B[>1u";  // kitty keys: disambiguate ESC

// Undoes the entering in reverse. CAN first cancels a sequence a signal cut in half.
std::string leave_sequence(const Capabilities& caps, bool kitty_keys) {
  std::string s = "\x18";                     // CAN: abandon a sequence in progress
  if (caps.synchronized) s += "\x1B[?2026l";  // end a synchronized update
  if (kitty_keys) s += "\x1B[<u";             // kitty keys: pop our flags
  s += "\x1B[?2004l";                         // bracketed paste off
  std::string images;
  if (caps.sixel) images += "\x1B[?8452l";                       // sixel cursor placement back
  if (caps.kitty_graphics) images += "\x1B_Ga=d,d=A,q=2\x1B\\";  // delete every image
  if (caps.tmux.on && !images.empty()) {
    wrap_for_tmux(images, s);  // to the terminal outside tmux, which has them
  } else {
    s += images;
  }
  s += "\x1B[0m";      // default colours
  s += "\x1B[?25h";    // show the cursor
  s += "\x1B[?1049l";  // main screen
  return s;
}

// A terminal smaller than the PC's screen is asked for at least 80 x 25 at the start and
// given its old size back at the end, if it took the new one and still has it (a size
// the user chose meanwhile stays).
struct SizeRequest {
  bool asked = false;
  int old_rows = 0, old_cols = 0;
  int rows = 0, cols = 0;
};

// xterm's window manipulation: resize the text area to rows x cols characters (VTE and
// kitty understand it too; where it is not allowed nothing happens).
std::string resize_sequence(int rows, int cols) {
  return "\x1B[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

bool too_small(const tty::Size& s) {
  return s.rows < platform::kRows || s.cols < platform::kColumns;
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
  TerminalDriver(const Capabilities& caps, bool kitty_keys, KeyDecoder&& probed, std::string enter,
                 std::string leave, SizeRequest request)
      : frames_(caps, env_is("COLORTERM", {"truecolor", "24bit"}) ? ColorMode::truecolor
                                                                  : ColorMode::ansi16),
        reader_(input_, kitty_keys ? kKittyEscapeMs : kEscapeMs),
        enter_(std::move(enter)),
        leave_(std::move(leave)),
        request_(request) {
    // Keys typed while the terminal was asked are kept.
    for (int k : probed.keys()) reader_.decoder().keys().push_back(k);
  }
  ~TerminalDriver() override {
    if (title_shown_) tty::write_all(kTitleBack);
    tty::leave();
  }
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
      int wait = title_wait();
      if (changed) {
        if (since >= kFrameGap) {
          draw(pc);
        } else {
          wait = shorter(wait,
                         static_cast<int>(
                             std::chrono::duration_cast<milliseconds>(kFrameGap - since).count()) +
                             1);
        }
      }
      if (!reader_.pump(wait)) throw platform::InputEnded{1};  // the terminal hung up
    }
  }

  // The alarm's wait: keys are collected and the screen kept up to date meanwhile.
  void wait_for_key_or_time(platform::Machine& pc, int ms) override {
    const auto deadline = Clock::now() + milliseconds(std::max(ms, 0));
    for (;;) {
      take_signals();
      if (hand_over(pc)) return;
      const auto now = Clock::now();
      if (frames_.due(pc.video, size_) && now - last_frame_ >= kFrameGap) draw(pc);
      if (now >= deadline) return;
      const int left =
          static_cast<int>(std::chrono::duration_cast<milliseconds>(deadline - now).count()) + 1;
      const int step = std::min(left, static_cast<int>(kFrameGap.count()));
      if (!reader_.pump(shorter(step, title_wait()))) throw platform::InputEnded{1};
    }
  }

  void notice(platform::Machine&, std::string_view text) override {
    tty::write_all(notice_title(text));
    title_shown_ = true;
    title_until_ = Clock::now() + kNoticeTime;
  }

  void poll(platform::Machine& pc) override {
    const auto now = Clock::now();
    if (now - last_poll_ < kPollGap) return;
    last_poll_ = now;
    take_signals();
    title_wait();
    if (!reader_.pump(0)) throw platform::InputEnded{1};
    hand_over(pc);
    if (frames_.due(pc.video, size_) && now - last_frame_ >= kFrameGap) draw(pc);
  }

  // The terminal has no speaker of its own: every tune rings the bell once.
  void play(platform::Machine&, std::string_view) override { tty::write_all("\a"); }

 private:
  // Puts the title back once the notice has stood its time; returns how long a wait may
  // last before that is due (-1: no notice stands).
  int title_wait() {
    if (!title_shown_) return -1;
    const auto now = Clock::now();
    if (now >= title_until_) {
      tty::write_all(kTitleBack);
      title_shown_ = false;
      return -1;
    }
    return static_cast<int>(std::chrono::duration_cast<milliseconds>(title_until_ - now).count()) +
           1;
  }
  // The shorter of two waits in milliseconds, -1 standing for no limit.
  static int shorter(int a, int b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
  }

  void take_signals() {
    if (tty::take_resumed()) frames_.invalidate();
    if (tty::take_resized() || size_.cols == 0) {
      tty::Size s = tty::size();
      size_ = TerminalSize{s.rows, s.cols, s.x_pixels, s.y_pixels};
      const bool ours = request_.asked && s.rows == request_.rows && s.cols == request_.cols;
      if (ours != restores_size_) {
        restores_size_ = ours;
        tty::set_sequences(
            enter_, ours ? leave_ + resize_sequence(request_.old_rows, request_.old_cols) : leave_);
      }
    }
  }

  // Keys typed while the screen does not fit are held back until it does: nothing acts
  // unseen. Ctrl-C among them ends the program at once, for a terminal that cannot grow.
  bool hand_over(platform::Machine& pc) {
    reader_.decoder().replies().clear();  // late answers to the probe: nobody asks now
    auto& keys = reader_.decoder().keys();
    if (size_.rows < platform::kRows || size_.cols < platform::kColumns) {
      for (int k : keys)
        if (k == platform::key::ctrl('C')) throw platform::InputEnded{0};
      return false;
    }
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
  std::string enter_, leave_;  // the sequences of tty::enter, without a size given back
  SizeRequest request_;
  bool restores_size_ = false;
  bool title_shown_ = false;
  Clock::time_point title_until_{};
};

// Asks a terminal smaller than the screen to grow, and waits a moment for it to do so
// (keys typed meanwhile stay in the reader).
SizeRequest ask_for_room(KeyReader& reader) {
  SizeRequest r;
  const tty::Size s = tty::size();
  if (s.rows <= 0 || s.cols <= 0 || !too_small(s)) return r;
  r = {true, s.rows, s.cols, std::max(s.rows, platform::kRows),
       std::max(s.cols, platform::kColumns)};
  tty::write_all(resize_sequence(r.rows, r.cols));
  const auto deadline = Clock::now() + milliseconds(kResizeMs);
  while (too_small(tty::size())) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || !reader.pump(static_cast<int>(left))) break;
  }
  return r;
}

// Asks what the terminal can do; answers come through the key decoder, keys typed
// meanwhile stay in it.
Capabilities probe(KeyReader& reader, bool graphics_query, bool through_tmux) {
  Capabilities caps;
  tty::write_all(probe_queries(graphics_query, through_tmux));
  auto take_replies = [&] {
    for (const auto& r : reader.decoder().replies()) take_reply(r, caps);
    reader.decoder().replies().clear();
  };
  const auto deadline = Clock::now() + milliseconds(kProbeMs);
  while (!caps.answered) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    if (!reader.pump(static_cast<int>(left))) break;
    take_replies();
  }
  // Under tmux answers may overtake each other: a moment more for stragglers. The answer
  // of the terminal outside comes after tmux's own DA1 answer, the way there and back
  // being longer; only a terminal with the kitty graphics answers at all.
  const int wait_ms = through_tmux ? kTmuxProbeMs : kProbeGraceMs;
  const auto grace = Clock::now() + milliseconds(wait_ms);
  while (caps.answered && Clock::now() < grace && !(through_tmux && caps.kitty_graphics)) {
    if (!reader.pump(kProbeGraceMs / 3)) break;
    take_replies();
  }
  return caps;
}

// How graphics pages reach the screen: RECHNIKA_PIXELS=kitty, sixel or braille chooses
// instead of the probe. Inside tmux, kitty images go to the terminal outside through the
// passthrough; sixel too when chosen so (a tmux that shows sixel itself says so in its
// DA1 answer and gets the images directly).
void choose_pixels(Capabilities& caps, const Passthrough& tmux) {
  const char* forced = std::getenv("RECHNIKA_PIXELS");
  const std::string_view choice = forced != nullptr ? forced : "";
  if (choice == "kitty" || choice == "sixel") {
    caps.kitty_graphics = choice == "kitty";
    caps.sixel = choice == "sixel";
    if (tmux.on) caps.tmux = tmux;
  } else if (choice == "braille" || choice == "none") {
    caps.kitty_graphics = caps.sixel = false;
  } else if (tmux.on && caps.kitty_graphics) {
    caps.sixel = false;
    caps.tmux = tmux;
  }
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
  // The Linux console knows no APC strings and would print the graphics query; tmux
  // would take it as the pane's title (the query reaches a terminal outside tmux only
  // through the passthrough).
  const char* inside_tmux = std::getenv("TMUX");
  const bool graphics_query =
      !env_is("TERM", {"linux"}) && (inside_tmux == nullptr || *inside_tmux == '\0');
  const Passthrough tmux = ask_tmux();
  Capabilities caps = probe(reader, graphics_query, tmux.on);
  choose_pixels(caps, tmux);
  const bool kitty_keys = caps.kitty_keyboard;
  std::string enter(kEnterBase);
  if (kitty_keys) {
    enter += kKittyKeysOn;
    tty::write_all(kKittyKeysOn);
  }
  std::string leave = leave_sequence(caps, kitty_keys);
  tty::set_sequences(enter, leave);
  const SizeRequest request = ask_for_room(reader);
  return std::make_unique<TerminalDriver>(caps, kitty_keys, std::move(reader.decoder()),
                                          std::move(enter), std::move(leave), request);
}

std::unique_ptr<platform::Driver> open(std::string& error) {
  return open_on(STDIN_FILENO, STDOUT_FILENO, error);
}

}  // namespace frontend::terminal
