// Huge numbers: the product of two 10000-digit integers, ours beside GMP's mpz_mul. The
// comparisons with bc, a process of its own, are in compare.d/huge.sh.

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>

#include "hugelib/hugelib.hpp"

namespace {

// Digits without a pattern a multiplication could profit from.
std::string digits(int count, unsigned seed) {
  std::string s;
  unsigned x = seed;
  for (int i = 0; i < count; ++i) {
    x = x * 1103515245U + 12345U;
    s += static_cast<char>('0' + (x >> 16) % 10);
  }
  s[0] = '7';
  return s;
}

void Mul10000Ours(benchmark::State& state) {
  hugelib::initialize();
  const std::string a = hugelib::in_s(digits(10000, 1)), b = hugelib::in_s(digits(10000, 2));
  for (auto _ : state) benchmark::DoNotOptimize(hugelib::prod_s(a, b));
}
BENCHMARK(Mul10000Ours)->Name("huge/mul10000/ours")->Unit(benchmark::kMillisecond);

void Mul10000Gmp(benchmark::State& state) {
  mpz_t a, b, c;
  mpz_init_set_str(a, digits(10000, 1).c_str(), 10);
  mpz_init_set_str(b, digits(10000, 2).c_str(), 10);
  mpz_init(c);
  for (auto _ : state) {
    mpz_mul(c, a, b);
    benchmark::ClobberMemory();
  }
  mpz_clear(a);
  mpz_clear(b);
  mpz_clear(c);
}
BENCHMARK(Mul10000Gmp)->Name("huge/mul10000/GMP")->Unit(benchmark::kMillisecond);

}  // namespace
