// Times one huge-number case the way compare.d/huge.sh times bc on the same work.
//   rechnika_huge_timing CASE      median milliseconds per operation
//   rechnika_huge_timing operand N the N-th 10000-digit operand of the product case
// Cases: quot60 sqr60 exp60 log60 sin60 (60 places), fact500 (500! by prod2$),
// pow2_100000 (2^100000 by pwr2$), mul10000 (two 10000-digit integers).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "hugelib/hugelib.hpp"

namespace {

std::string operand(int n) {
  std::string s;
  unsigned x = static_cast<unsigned>(n);
  for (int i = 0; i < 10000; ++i) {
    x = x * 1103515245U + 12345U;
    s += static_cast<char>('0' + (x >> 16) % 10);
  }
  s[0] = '7';
  return s;
}

double median_ms(const std::function<void()>& op) {
  using Clock = std::chrono::steady_clock;
  // Enough repetitions for about 20 ms a round, 7 rounds.
  int reps = 1;
  for (;;) {
    const auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i) op();
    if (std::chrono::duration<double, std::milli>(Clock::now() - t0).count() > 20 || reps > 1 << 20)
      break;
    reps *= 2;
  }
  std::vector<double> rounds;
  for (int r = 0; r < 7; ++r) {
    const auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i) op();
    rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / reps);
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  using namespace hugelib;
  if (argc < 2) return 2;
  const std::string c = argv[1];
  if (c == "operand" && argc == 3) {
    std::puts(operand(std::stoi(argv[2])).c_str());
    return 0;
  }
  initialize();
  decimals(60);
  const std::string a = in_s("1234567.8901234567890123456789"),
                    b = in_s("3.1415926535897932384626");
  const std::string x07 = in_s("0.7"), x25 = in_s("2.5"), x12 = in_s("1.2345"), two = two_s();
  const std::string m1 = in_s(operand(1)), m2 = in_s(operand(2));
  std::string sink;
  std::function<void()> op;
  if (c == "quot60") op = [&] { sink = quot_s(a, b); };
  if (c == "sqr60") op = [&] { sink = sqr_s(two); };
  if (c == "exp60") op = [&] { sink = exp_s(x12); };
  if (c == "log60") op = [&] { sink = log_s(x25); };
  if (c == "sin60") op = [&] { sink = sin_s(x07); };
  if (c == "fact500")
    op = [&] {
      sink = one_s();
      for (int i = 2; i <= 500; ++i) sink = prod2_s(sink, i);
    };
  if (c == "pow2_100000") op = [&] { sink = pwr2_s(two, 100000); };
  if (c == "mul10000") op = [&] { sink = prod_s(m1, m2); };
  if (!op) return 2;
  std::printf("%.4g\n", median_ms(op));
  return 0;
}
