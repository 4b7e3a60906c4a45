// The program inside a real tmux whose client runs in a terminal played by this test: a
// pseudo terminal with pixels (cells of 10 x 20) that answers the kitty graphics query
// as a kitty-capable terminal does. With allow-passthrough on, tmux hands the query on,
// brings the answer back to the program, and the kitty images of a graphics page reach
// this terminal unwrapped; with it off, the page comes as braille through tmux.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#ifdef RECHNIKA_HAVE_TERMINAL
namespace {

bool have_tmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

class OuterTerminal {
 public:
  // Starts a tmux server of its own (socket `name`) with `config`, its client attached to
  // this terminal, running the program in the one pane.
  OuterTerminal(const std::string& name, const std::string& config) : name_(name) {
    config_ = ::testing::TempDir() + name + ".conf";
    std::ofstream(config_) << config;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    size.ws_xpixel = 800;
    size.ws_ypixel = 500;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      ::setenv("TERM", "xterm-256color", 1);
      ::unsetenv("TMUX");
      ::unsetenv("TMUX_PANE");
      ::unsetenv("RECHNIKA_PIXELS");
      ::execlp("tmux", "tmux", "-L", name_.c_str(), "-f", config_.c_str(), "new-session",
               RECHNIKA_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~OuterTerminal() {
    std::system(("tmux -L " + name_ + " kill-server >/dev/null 2>&1").c_str());
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    std::remove(config_.c_str());
  }
  OuterTerminal(const OuterTerminal&) = delete;
  OuterTerminal& operator=(const OuterTerminal&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }

  // Reads what tmux sends, answering the kitty graphics query, until `what` has come
  // after `from` (at most a minute, for a busy machine). Returns where it starts.
  std::size_t wait_for(std::string_view what, std::size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
      if (const auto at = seen_.find(what, from); at != std::string::npos) return at;
      if (std::chrono::steady_clock::now() > deadline) return std::string::npos;
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[65536];
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) return std::string::npos;
      seen_.append(buf, static_cast<std::size_t>(n));
      for (std::size_t q; (q = seen_.find("\x1B_Gi=31,", answered_)) != std::string::npos;) {
        answered_ = q + 1;
        type("\x1B_Gi=31;OK\x1B\\");  // the kitty graphics are here
      }
    }
  }
  void type(std::string_view bytes) { (void)!::write(master_, bytes.data(), bytes.size()); }
  const std::string& seen() const { return seen_; }

 private:
  std::string name_, config_;
  int master_ = -1;
  pid_t pid_ = -1;
  std::string seen_;
  std::size_t answered_ = 0;
};

// To Dreiecke aus drei Größen (GEOMETRIE, second item), the sides 3, 4, 5 and PgDn: a
// graphics page. Right, Right, Down, Enter, ..., PgDn as a terminal sends them.
constexpr std::string_view kTriangle = "\x1B[C\x1B[C\x1B[B\r3\r4\r5\x1B[6~";

TEST(TmuxRun, PassthroughBringsKittyImagesToTheOuterTerminal) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  OuterTerminal outer("rechnika-kitty-" + std::to_string(::getpid()),
                      "set -g allow-passthrough on\nset -g status off\n");
  ASSERT_TRUE(outer.started());
  const std::size_t menu = outer.wait_for("ALGEBRA");
  ASSERT_NE(menu, std::string::npos) << "the title menu never came";
  outer.type(kTriangle);
  const std::size_t image = outer.wait_for("\x1B_Ga=T,", menu);
  ASSERT_NE(image, std::string::npos) << "no kitty image reached the terminal";
  // Placed at the pane's top left of the outer terminal, the cursor saved around it.
  const std::size_t before = outer.seen().rfind("\x1B\x37\x1B[1;1H", image);
  EXPECT_NE(before, std::string::npos);
  EXPECT_EQ(image - before, std::string_view("\x1B\x37\x1B[1;1H").size());
  EXPECT_NE(outer.wait_for("\x1B\x38", image), std::string::npos);
  // Nothing of it came doubled: tmux unwrapped what it handed on.
  EXPECT_EQ(outer.seen().find("\x1B\x1B_G"), std::string::npos);
  outer.type("\x1B");
  EXPECT_NE(outer.wait_for("\x1B_Ga=d,d=A,q=2\x1B\\", image), std::string::npos)
      << "the image is not deleted when the page goes";
}

TEST(TmuxRun, WithoutPassthroughTheGraphicsPageIsBraille) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  OuterTerminal outer("rechnika-braille-" + std::to_string(::getpid()),
                      "set -g allow-passthrough off\nset -g status off\n");
  ASSERT_TRUE(outer.started());
  const std::size_t menu = outer.wait_for("ALGEBRA");
  ASSERT_NE(menu, std::string::npos) << "the title menu never came";
  outer.type(kTriangle);
  // The circle's dots: braille cells U+2801 ... U+28FF (bytes E2 A0 .. E2 A3).
  EXPECT_NE(outer.wait_for("\xE2\xA0", menu), std::string::npos);
  EXPECT_EQ(outer.seen().find("\x1B_Ga=T,"), std::string::npos);
}

}  // namespace
#endif
