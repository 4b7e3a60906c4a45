/*
 * Puts a terminal into raw mode and back, with everything a signal handler needs held in one
 * static State. enter() saves the modes, prepares the sequences and installs the handlers before
 * it changes the terminal; leave() undoes this in normal running, restore_now() from a handler or
 * std::terminate, and the active flag keeps the two from both doing it. The resize and continue
 * handlers set a flag and write to a pipe that Input::read() polls beside the terminal, and the
 * take_ functions fetch and clear the flags.
 */
#include "frontend/terminal/tty.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace frontend::terminal::tty {
namespace {

// Sequences are kept in fixed buffers, two of each, so that a handler always reads a
// complete one: the main program fills the unused buffer, then flips the index.
constexpr std::size_t kSequenceMax = 512;
struct Sequence {
  char bytes[2][kSequenceMax];
  std::size_t length[2];
  volatile std::sig_atomic_t current;
};

constexpr int kTerminating[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashing[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

struct State {
  int in_fd = -1;
  int out_fd = -1;
  termios saved{};
  termios raw{};
  Sequence enter{};
  Sequence leave{};
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t resumed = 0;
  int wake[2] = {-1, -1};  // self-pipe: handlers write, the input's wait sees it
  bool hooks_installed = false;
  // Indexed by signal number; filled by install() with keep_old and put back by remove_hooks().
  struct sigaction old_actions[NSIG] = {};
};

// The first call comes before a handler is installed, so handlers find the object already built.
State& state() {
  static State s;
  return s;
}

// Bytes beyond kSequenceMax are cut off.
void store(Sequence& seq, std::string_view bytes) {
  const std::sig_atomic_t next = seq.current == 0 ? 1 : 0;
  const std::size_t n = bytes.size() < kSequenceMax ? bytes.size() : kSequenceMax;
  std::memcpy(seq.bytes[next], bytes.data(), n);
  seq.length[next] = n;
  seq.current = next;
}

// Async-signal-safe from here to the handlers' end: write, tcsetattr, sigaction,
// sigprocmask, raise.
void write_raw(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

void write_sequence(const Sequence& seq) {
  // Read once, so that bytes and length come from the same buffer.
  const std::sig_atomic_t i = seq.current;
  write_raw(state().out_fd, seq.bytes[i], seq.length[i]);
}

void restore_now() {
  State& s = state();
  if (!s.active) return;
  // Cleared before the writes, so that a second signal arriving meanwhile does not write the leave
  // sequence again. The handlers stay installed, since a stopped program still needs them to come
  // back.
  s.active = 0;
  write_sequence(s.leave);
  tcsetattr(s.in_fd, TCSANOW, &s.saved);
}

void reenter_now() {
  State& s = state();
  // After on_stop() active is 0 and the screen is entered again; a SIGCONT that finds it still 1
  // leaves the terminal as it is.
  if (s.active) return;
  tcsetattr(s.in_fd, TCSANOW, &s.raw);
  write_sequence(s.enter);
  s.active = 1;
}

void wake_up() {
  const int saved_errno = errno;
  const char b = 1;
  // The pipe does not block: when it is full the write fails, and the bytes already in it wake the
  // reader just as well.
  if (state().wake[1] >= 0) {
    ssize_t ignored = ::write(state().wake[1], &b, 1);
    (void)ignored;
  }
  errno = saved_errno;
}

// Lets the signal do its default work, so that the parent process sees the real cause of death. A
// signal is blocked while its own handler runs; without the unblocking, raise() would leave it
// pending until the handler returned.
void set_default_and_raise(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

void on_terminating(int sig) {
  const int saved_errno = errno;
  restore_now();
  set_default_and_raise(sig);
  errno = saved_errno;  // reached only when the signal is ignored after all
}

void on_stop(int sig);

void install(int sig, void (*handler)(int), bool keep_old) {
  struct sigaction act {};
  act.sa_handler = handler;
  sigemptyset(&act.sa_mask);
  act.sa_flags = 0;  // no SA_RESTART: a wait for input ends, so the size is re-read
  sigaction(sig, &act, keep_old ? &state().old_actions[sig] : nullptr);
}

void on_stop(int sig) {
  const int saved_errno = errno;
  restore_now();
  set_default_and_raise(sig);  // stops here until SIGCONT
  // The default action set for the stop is replaced by this handler again. keep_old is false
  // because the action saved by install_hooks() would otherwise be overwritten.
  install(sig, on_stop, false);
  errno = saved_errno;
}

void on_continue(int) {
  const int saved_errno = errno;
  reenter_now();
  state().resumed = 1;
  wake_up();
  errno = saved_errno;
}

void on_resize(int) {
  state().resized = 1;
  wake_up();
}

void at_exit() { leave(); }

std::terminate_handler previous_terminate = nullptr;
// Restores first, so that what the previous handler prints lands on the normal screen. The SIGABRT
// that follows finds active at 0 and restores nothing twice.
[[noreturn]] void on_terminate() {
  restore_now();
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

void install_hooks() {
  State& s = state();
  for (int sig : kTerminating) install(sig, on_terminating, true);
  for (int sig : kCrashing) install(sig, on_terminating, true);
  install(SIGTSTP, on_stop, true);
  install(SIGCONT, on_continue, true);
  install(SIGWINCH, on_resize, true);
  // These two cannot be taken back by remove_hooks(), so they are registered once for all rounds
  // of enter() and leave(). Outside a round they find active at 0 and change nothing.
  if (!s.hooks_installed) {
    std::atexit(at_exit);
    previous_terminate = std::set_terminate(on_terminate);
    s.hooks_installed = true;
  }
}

void remove_hooks() {
  State& s = state();
  auto put_back = [&](int sig) { sigaction(sig, &s.old_actions[sig], nullptr); };
  for (int sig : kTerminating) put_back(sig);
  for (int sig : kCrashing) put_back(sig);
  for (int sig : {SIGTSTP, SIGCONT, SIGWINCH}) put_back(sig);
}

// Reads and drops what the terminal still sends (answers to queries that came late),
// until the answer to a cursor position request or 200 ms.
void drain_answers() {
  State& s = state();
  write_raw(s.out_fd, "\x1B[6n", 4);  // report the cursor position
  char buffer[256];
  // Limits the reading to 64 chunks of 256 bytes should the input never pause. The 200 ms start
  // anew with each round.
  for (int rounds = 0; rounds < 64; ++rounds) {
    pollfd p{s.in_fd, POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) return;
    ssize_t n = ::read(s.in_fd, buffer, sizeof buffer);
    if (n <= 0) return;
    if (std::memchr(buffer, 'R', static_cast<std::size_t>(n)) != nullptr) return;
  }
}

}  // namespace

bool enter(int in_fd, int out_fd, std::string_view enter_seq, std::string_view leave_seq,
           std::string& error) {
  State& s = state();
  if (s.active) {
    error = "das Terminal ist schon in Gebrauch";
    return false;
  }
  if (tcgetattr(in_fd, &s.saved) != 0) {
    error = std::string("Terminal nicht einstellbar: ") + std::strerror(errno);
    return false;
  }
  s.in_fd = in_fd;
  s.out_fd = out_fd;
  s.raw = s.saved;
  cfmakeraw(&s.raw);
  // A read returns as soon as one byte is there; time limits come from poll() instead.
  s.raw.c_cc[VMIN] = 1;
  s.raw.c_cc[VTIME] = 0;
  // Made on the first call and kept open after leave(), so later calls reuse it.
  if (s.wake[0] < 0 && pipe2(s.wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  store(s.enter, enter_seq);
  store(s.leave, leave_seq);
  s.resized = 0;
  s.resumed = 0;
  install_hooks();
  if (tcsetattr(in_fd, TCSANOW, &s.raw) != 0) {
    error = std::string("Terminal nicht einstellbar: ") + std::strerror(errno);
    remove_hooks();
    return false;
  }
  s.active = 1;
  write_sequence(s.enter);
  return true;
}

void set_sequences(std::string_view enter_seq, std::string_view leave_seq) {
  store(state().enter, enter_seq);
  store(state().leave, leave_seq);
}

void leave() {
  State& s = state();
  if (!s.active) return;
  write_sequence(s.leave);
  // Still in raw mode, or late answers would be echoed onto the restored screen. TCSAFLUSH below
  // then throws away input that is still unread.
  drain_answers();
  s.active = 0;
  tcsetattr(s.in_fd, TCSAFLUSH, &s.saved);
  remove_hooks();
}

bool active() { return state().active != 0; }

bool write_all(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  while (n > 0) {
    ssize_t w = ::write(state().out_fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      // A non-blocking descriptor that is full is waited for and tried again, without a limit on
      // the tries; write_raw() gives up here, as it also runs in handlers.
      if (errno == EAGAIN) {
        pollfd pf{state().out_fd, POLLOUT, 0};
        ::poll(&pf, 1, 100);
        continue;
      }
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

Size size() {
  winsize ws{};
  // Either descriptor may know the size; when neither does, all fields are 0.
  if (ioctl(state().out_fd, TIOCGWINSZ, &ws) != 0 && ioctl(state().in_fd, TIOCGWINSZ, &ws) != 0)
    return {};
  return {ws.ws_row, ws.ws_col, ws.ws_xpixel, ws.ws_ypixel};
}

bool take_resized() {
  bool r = state().resized != 0;
  state().resized = 0;
  return r;
}

bool take_resumed() {
  bool r = state().resumed != 0;
  state().resumed = 0;
  return r;
}

long Input::read(char* buffer, std::size_t size, int timeout_ms) {
  State& s = state();
  pollfd fds[2] = {{s.in_fd, POLLIN, 0}, {s.wake[0], POLLIN, 0}};
  int n = ::poll(fds, 2, timeout_ms);
  if (n < 0) return errno == EINTR ? kInterrupted : kEnded;
  if (n == 0) return kTimeout;
  if ((fds[1].revents & POLLIN) != 0) {
    char sink[64];
    // Emptied completely, or the next poll() would return at once for a signal already reported.
    while (::read(s.wake[0], sink, sizeof sink) > 0) {
    }
    // When keys are waiting too they are returned first; the resize or resume stays noted in its
    // flag.
    if ((fds[0].revents & POLLIN) == 0) return kInterrupted;
  }
  // A hang-up goes on to read(), whose 0 or error then becomes kEnded.
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) return kTimeout;
  ssize_t got = ::read(s.in_fd, buffer, size);
  if (got > 0) return static_cast<long>(got);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return kInterrupted;
  return kEnded;
}

}  // namespace frontend::terminal::tty
