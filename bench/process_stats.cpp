// rechnika_process_stats RUNS COMMAND [ARGS...]
// Runs the command RUNS times (output discarded) and prints
//   median_ms=<median wall time> peak_kb=<largest peak resident set size>
// so that bench/compare can quote whole-process start-up figures.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rechnika_process_stats RUNS COMMAND [ARGS...]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<double> times;
  long peak_kb = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      execvp(argv[2], argv + 2);
      _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) < 0) return 1;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "command failed (status %d)\n", status);
      return 1;
    }
    times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    peak_kb = std::max(peak_kb, usage.ru_maxrss);
  }
  std::sort(times.begin(), times.end());
  std::printf("median_ms=%.3f peak_kb=%ld\n", times[times.size() / 2], peak_kb);
  return 0;
}
