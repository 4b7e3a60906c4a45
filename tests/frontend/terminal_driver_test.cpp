// The driver on a pseudo-terminal: raw mode in and out, keys to the keyboard, frames out,
// the window size, and the terminal restored on every way out (also from signals, in a
// child process).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "frontend/terminal/terminal_driver.hpp"
#include "platform/keys.hpp"

namespace frontend::terminal {
namespace {

bool same_modes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

// A pseudo-terminal whose other side this test plays: it answers the probe like a
// plain xterm and keeps everything the program writes.
class TerminalPty : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize ws{25, 80, 0, 0};
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
    ASSERT_EQ(tcgetattr(slave, &original), 0);
    type(answers());  // waiting before the questions
    start_reader();
  }
  // What the terminal answers to the probe; DA1 comes last.
  virtual std::string answers() const { return "\x1B[?62;22c"; }
  void start_reader() {
    stop = false;
    reader = std::thread([this] {
      char buffer[4096];
      while (!stop) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        std::lock_guard<std::mutex> lock(mutex);
        output.append(buffer, static_cast<std::size_t>(n));
      }
    });
  }
  void stop_reader() {
    stop = true;
    reader.join();
  }
  void TearDown() override {
    stop_reader();
    close(master);
    close(slave);
  }
  void type(std::string_view bytes) {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Waits up to two seconds for `text` to have been written.
  bool wait_for(std::string_view text, std::size_t from = 0) {
    for (int i = 0; i < 200; ++i) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (output.find(text, from) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::string written() {
    std::lock_guard<std::mutex> lock(mutex);
    return output;
  }
  // Forks while no other thread runs (a child of a threaded process may find a lock
  // taken for good); what the child writes before the reader is back stays in the
  // pseudo-terminal's buffer.
  pid_t fork_child(int ready_fd, bool crash);
  termios modes() const {
    termios t{};
    tcgetattr(slave, &t);
    return t;
  }

  int master = -1, slave = -1;
  termios original{};
  std::thread reader;
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::string output;
};

TEST(TerminalOpen, RefusesWhatIsNoTerminal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string error;
  EXPECT_EQ(open_on(fds[0], fds[1], error), nullptr);
  EXPECT_NE(error.find("--headless"), std::string::npos);
  EXPECT_EQ(error.find('\n'), std::string::npos);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(TerminalPty, KeysInFramesOutModesRestored) {
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  std::string error;
  auto driver = open_on(slave, slave, error);
  ASSERT_NE(driver, nullptr) << error;
  const termios raw = modes();
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);  // Ctrl-C is a key, not a signal
  EXPECT_TRUE(wait_for("\x1B[?1049h"));
  EXPECT_TRUE(wait_for("\x1B[c"));  // the probe

  pc.video.write_cell(3, 5, 0x8E, 0x1E);  // Ä
  type("\x1B[B\xC3\xA4\x03");
  driver->wait_for_key(pc);
  std::vector<int> keys;
  while (pc.keyboard.waiting()) keys.push_back(pc.keyboard.pop());
  EXPECT_EQ(keys, (std::vector<int>{platform::key::down, 132, 3}));
  EXPECT_TRUE(wait_for("\xC3\x84"));  // the cell, as UTF-8

  type("\x1B");  // a lone ESC comes after the ESC time
  driver->wait_for_key(pc);
  ASSERT_TRUE(pc.keyboard.waiting());
  EXPECT_EQ(pc.keyboard.pop(), platform::key::esc);

  driver.reset();
  EXPECT_TRUE(wait_for("\x1B[?1049l"));
  EXPECT_TRUE(same_modes(modes(), original));
}

TEST_F(TerminalPty, NoticeGoesToTheTitleAndTheAlarmWaitEndsAtAKey) {
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  std::string error;
  auto driver = open_on(slave, slave, error);
  ASSERT_NE(driver, nullptr) << error;
  ASSERT_TRUE(wait_for("\x1B[c"));
  // A control character in a file name cannot end the title's sequence early.
  driver->notice(pc, "Hardcopy: A\x07\x1B]2;B.PRN");
  EXPECT_TRUE(wait_for("\x1B[22;2t\x1B]2;RECHNIKA \xE2\x80\x93 Hardcopy: A]2;B.PRN\x07"));
  // The alarm's wait of a minute ends as soon as a key comes; the screen is not touched.
  type("x");
  driver->wait_for_key_or_time(pc, 60000);
  ASSERT_TRUE(pc.keyboard.waiting());
  EXPECT_EQ(pc.keyboard.pop(), 'x');
  driver->wait_for_key_or_time(pc, 0);
  EXPECT_FALSE(pc.keyboard.waiting());
  // Leaving gives the title back.
  const std::size_t before = written().size();
  driver.reset();
  EXPECT_TRUE(wait_for("\x1B]2;RECHNIKA\x07\x1B[23;2t", before));
}

class TerminalKittyPty : public TerminalPty {
 protected:
  std::string answers() const override { return "\x1B[?0u\x1B_Gi=31;OK\x1B\\\x1B[?62;22c"; }
};

TEST_F(TerminalKittyPty, GetsKittyKeys) {
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  std::string error;
  auto driver = open_on(slave, slave, error);
  ASSERT_NE(driver, nullptr) << error;
  EXPECT_TRUE(wait_for("\x1B[>1u"));
  type("\x1B[27u");  // its Esc key
  driver->wait_for_key(pc);
  ASSERT_TRUE(pc.keyboard.waiting());
  EXPECT_EQ(pc.keyboard.pop(), platform::key::esc);
  driver.reset();
  EXPECT_TRUE(wait_for("\x1B[<u"));
  EXPECT_TRUE(wait_for("\x1B_Ga=d,d=A,q=2\x1B\\"));
  EXPECT_TRUE(same_modes(modes(), original));
}

// A terminal too small is asked to grow (to at least 80 x 25) first. Keys typed while
// the request to enlarge stands are held back and handed over once the screen fits.
// The old size is given back at the end only where the terminal took the one asked for.
TEST_F(TerminalPty, SmallWindowAsksToGrowHoldsKeysAndResumes) {
  const struct {
    winsize later;    // the size the terminal has after the request
    bool given_back;  // whether the end asks for 24 x 70 again
  } cases[] = {
      {{25, 80, 0, 0}, true},    // the terminal grew as asked
      {{30, 100, 0, 0}, false},  // the user chose a size of their own
  };
  for (const auto& c : cases) {
    winsize small{24, 70, 0, 0};
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &small), 0);
    const std::size_t from = written().size();
    platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
    const std::string hallo = "Hallo";
    for (std::size_t i = 0; i < hallo.size(); ++i)
      pc.video.write_cell(1, 1 + static_cast<int>(i), static_cast<std::uint8_t>(hallo[i]), 7);
    type(answers());
    type("a\x1B[D");  // 'a' and Left, typed before the program has drawn anything
    std::string error;
    auto driver = open_on(slave, slave, error);
    ASSERT_NE(driver, nullptr) << error;
    EXPECT_TRUE(wait_for("\x1B[8;25;80t", from))
        << "the terminal is asked for 25 rows and 80 columns";
    driver->poll(pc);
    EXPECT_TRUE(wait_for(
        "Bitte das Fenster auf mindestens 80 \u00D7 25 Zeichen vergr\u00F6\u00DFern", from));
    EXPECT_FALSE(pc.keyboard.waiting()) << "no key reaches the program while it cannot be seen";

    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &c.later), 0);  // the kernel sends SIGWINCH to the
    kill(getpid(), SIGWINCH);                           // terminal's group; this one is ours
    driver->wait_for_key(pc);
    ASSERT_TRUE(pc.keyboard.waiting());
    EXPECT_EQ(pc.keyboard.pop(), 'a');
    ASSERT_TRUE(pc.keyboard.waiting());
    EXPECT_EQ(pc.keyboard.pop(), platform::key::left);
    // Waiting for the next key, the driver shows the screen again.
    const std::size_t message = written().find("Bitte", from);
    ASSERT_NE(message, std::string::npos);
    std::thread waiting([&] { driver->wait_for_key(pc); });
    EXPECT_TRUE(wait_for("Hallo", message)) << "redrawn after the resize";
    type("b");
    waiting.join();
    EXPECT_EQ(pc.keyboard.pop(), 'b');
    driver.reset();
    EXPECT_TRUE(same_modes(modes(), original));
    const std::string tail = written().substr(message);
    EXPECT_EQ(tail.find("\x1B[8;24;70t") != std::string::npos, c.given_back)
        << c.later.ws_row << " x " << c.later.ws_col;
  }
}

// Ctrl-C while the screen does not fit ends the program: a terminal that cannot grow
// still has a way out.
TEST_F(TerminalPty, CtrlCWhileTooSmallEnds) {
  winsize small{10, 30, 0, 0};
  ASSERT_EQ(ioctl(master, TIOCSWINSZ, &small), 0);
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  std::string error;
  auto driver = open_on(slave, slave, error);
  ASSERT_NE(driver, nullptr) << error;
  type("x\x03");
  EXPECT_THROW(
      for (;;) {
        driver->wait_for_key(pc);
        pc.keyboard.flush();
      },
      platform::InputEnded);
  EXPECT_TRUE(wait_for("Strg-C beendet das Programm."));
  driver.reset();
  EXPECT_TRUE(same_modes(modes(), original));
}

// The program in a child process on the pseudo-terminal, with its own process group (so
// that job control stops it), signalling `ready` once it has taken the terminal.
pid_t start_child(int slave, int ready_fd, bool crash) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  std::string error;
  auto driver = open_on(slave, slave, error);
  if (!driver) _exit(3);
  pc.video.write_cell(1, 1, 'R', 7);
  driver->poll(pc);
  char r = 'r';
  if (::write(ready_fd, &r, 1) != 1) _exit(4);
  if (crash)
    raise(SIGSEGV);  // as a crash delivers it (a real fault would trip the sanitizers first)
  for (;;) pause();
}

pid_t TerminalPty::fork_child(int ready_fd, bool crash) {
  stop_reader();
  pid_t pid = start_child(slave, ready_fd, crash);
  start_reader();
  return pid;
}

bool wait_ready(int fd) {
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  return ::poll(&p, 1, 5000) == 1 && ::read(fd, &c, 1) == 1;
}

TEST_F(TerminalPty, TerminatingSignalsRestore) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork_child(ready[1], false);
    ASSERT_TRUE(wait_ready(ready[0]));
    EXPECT_FALSE(same_modes(modes(), original));
    kill(pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "signal " << sig;
    EXPECT_TRUE(same_modes(modes(), original)) << "signal " << sig;
    EXPECT_TRUE(wait_for("\x1B[?1049l"));
    close(ready[0]);
    close(ready[1]);
    type("\x1B[?62;22c");  // for the next child's probe
  }
}

TEST_F(TerminalPty, CrashRestoresAndDiesOfTheSignal) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork_child(ready[1], true);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
  EXPECT_TRUE(same_modes(modes(), original));
  EXPECT_TRUE(wait_for("\x1B[?1049l"));
  close(ready[0]);
  close(ready[1]);
}

TEST_F(TerminalPty, StopRestoresAndContinueEntersAgain) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork_child(ready[1], false);
  ASSERT_TRUE(wait_ready(ready[0]));
  kill(pid, SIGTSTP);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(same_modes(modes(), original));
  auto count = [this](std::string_view what) {
    const std::string out = written();
    int n = 0;
    for (auto at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
    return n;
  };
  ASSERT_TRUE(wait_for("\x1B[?1049l"));
  const int entered = count("\x1B[?1049h");
  EXPECT_GE(entered, 1);
  kill(pid, SIGCONT);
  bool raw_again = false;
  for (int i = 0; i < 200 && !raw_again; ++i) {
    raw_again = (modes().c_lflag & ICANON) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(raw_again);
  for (int i = 0; i < 200 && count("\x1B[?1049h") == entered; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(count("\x1B[?1049h"), entered + 1);
  kill(pid, SIGTERM);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(same_modes(modes(), original));
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace frontend::terminal
