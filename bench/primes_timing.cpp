// Times the prime factorisation of "Primfaktorzerlegung" (teiler, then division) the way
// compare.d/primes.sh times coreutils factor on the same numbers.
//   rechnika_primes_timing mean N...    median ms per number, the whole list factorised
//                                       in each of 7 rounds
//   rechnika_primes_timing worst N...   the largest of the numbers' own medians (7 rounds
//                                       of enough repetitions for 5 ms each)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mat1/mat1.hpp"

namespace {

// The paragraph's loop: the prime powers of n; returns the product of the factors found
// as a check that the work was done.
double factorise(double n) {
  double m = n, p = 1, product = 1;
  do {
    p = mat1::teiler(m);
    if (p > 1)
      while (std::fmod(m, p) == 0) {
        m /= p;
        product *= p;
      }
  } while (m != 1 && p != 1);
  return m > 1 ? product * m : product;
}

volatile double sink = 0;  // keeps the work from being optimised away

// Milliseconds per number of factorising the list `reps` times, median of 7 rounds.
double median_ms(const std::vector<double>& list, int reps) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> rounds;
  for (int r = 0; r < 7; ++r) {
    const auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i)
      for (double n : list) sink = factorise(n);
    rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / reps /
                     static_cast<double>(list.size()));
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

// Repetitions of the list for about 5 ms.
int repetitions(const std::vector<double>& list) {
  using Clock = std::chrono::steady_clock;
  int reps = 1;
  for (;;) {
    const auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i)
      for (double n : list) sink = factorise(n);
    if (std::chrono::duration<double, std::milli>(Clock::now() - t0).count() > 5 || reps > 1 << 20)
      return reps;
    reps *= 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string mode = argv[1];
  mat1::initialize();
  std::vector<double> list;
  for (int i = 2; i < argc; ++i) {
    list.push_back(std::stod(argv[i]));
    if (factorise(list.back()) != list.back()) {
      std::fprintf(stderr, "wrong factorisation of %s\n", argv[i]);
      return 1;
    }
  }
  double ms = 0;
  if (mode == "mean") {
    ms = median_ms(list, repetitions(list));
  } else if (mode == "worst") {
    for (double n : list) ms = std::max(ms, median_ms({n}, repetitions({n})));
  } else {
    return 2;
  }
  std::printf("%.4g\n", ms);
  return 0;
}
