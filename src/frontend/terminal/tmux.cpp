/*
 * Runs the tmux client once to learn whether the pane may pass sequences to the outer terminal and
 * where it lies there, and wraps such sequences. ask_tmux() collects the child's output through a
 * pipe under a deadline, and parse_tmux_answer() turns it into a Passthrough. A failed spawn, a
 * late answer or a non-zero exit yields the default value, with on false.
 */
#include "frontend/terminal/tmux.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

extern char** environ;

namespace frontend::terminal {

void wrap_for_tmux(std::string_view sequence, std::string& out) {
  out += "\x1BPtmux;";  // DCS tmux; : hand the rest on to the outer terminal
  for (char c : sequence) {
    // A lone ESC followed by a backslash would end the DCS early. ESC [ m therefore goes out as
    // ESC ESC [ m between the prefix and ST.
    if (c == '\x1B') out += '\x1B';
    out += c;
  }
  out += "\x1B\\";  // ST
}

Passthrough parse_tmux_answer(std::string_view answer) {
  std::istringstream in{std::string(answer)};
  std::string allow, status, position;
  int top = -1, left = -1;
  Passthrough p;
  if (!(in >> allow >> top >> left >> status >> position) || top < 0 || left < 0) return p;
  // "on", "all" (also for panes not shown), or 1 as a flag is written by some versions.
  p.on = allow == "on" || allow == "all" || allow == "1";
  if (!p.on) return p;
  p.top = top;
  p.left = left;
  // A status line above the pane is added to its row: "on 5 0 2 top" gives top 7, "on 5 0 2
  // bottom" stays at 5. A status that is no number reads as 0 and adds nothing.
  if (position == "top" && status != "off" && status != "0") {
    // status is "on" (one line) or the number of lines, 2 to 5.
    const int lines = status == "on" || status == "1" ? 1 : std::atoi(status.c_str());
    if (lines > 0 && lines <= 5) p.top += lines;
  }
  return p;
}

Passthrough ask_tmux() {
  const char* tmux = std::getenv("TMUX");
  if (tmux == nullptr || *tmux == '\0') return {};
  const char* pane = std::getenv("TMUX_PANE");
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  std::vector<const char*> argv = {"tmux", "display-message", "-p"};
  if (pane != nullptr && *pane != '\0') {
    argv.push_back("-t");
    argv.push_back(pane);
  }
  argv.push_back(kTmuxFormat);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The child must neither take keys from the terminal nor print errors onto the screen.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, "tmux", &actions, nullptr,
                                     const_cast<char* const*>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return {};
  }
  std::string answer;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  // An answer over 4096 bytes leaves ended false and is dropped like a late one.
  while (!ended && answer.size() <= 4096) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buf[256];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // End of file can arrive here because the parent has closed its own copy of the write end.
    if (n <= 0) {
      ended = true;
    } else {
      answer.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(out[0]);
  // A tmux that has not answered in time is not waited for.
  if (!ended) {
    ::kill(pid, SIGKILL);
    answer.clear();
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return parse_tmux_answer(answer);
}

}  // namespace frontend::terminal
