// Long products by the number-theoretic transform against GMP: lengths around the cuts
// where multiplication changes its method and the transform its length, far above them,
// one operand short and one long, zeros and limbs of nines; the portable and the AVX2
// kernel give the same column sums. Through prod$, signs and fractions.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"

namespace {

using namespace hugelib;
using detail::Limbs;

enum class Fill { random, nines, sparse };

Limbs limbs(std::mt19937_64& rng, std::size_t n, Fill fill) {
  Limbs v(n);
  for (auto& x : v) {
    switch (fill) {
      case Fill::random: x = static_cast<detail::Limb>(rng() % 1000000); break;
      case Fill::nines: x = 999999; break;
      case Fill::sparse: x = rng() % 8 == 0 ? static_cast<detail::Limb>(rng() % 1000000) : 0; break;
    }
  }
  return v;
}

mpz_class value(const Limbs& v) {
  std::string s;
  for (std::size_t i = v.size(); i-- > 0;) {
    const std::string limb = std::to_string(v[i]);
    s += std::string(6 - limb.size(), '0') + limb;
  }
  return mpz_class(s, 10);
}

TEST(HugeTransform, ProductsAgreeWithGmp) {
  std::mt19937_64 rng(22);
  // Limb counts: the cuts at 96 (with a four times longer operand) and 320, the steps of
  // the transform length at 256/257 and 1024/1025, short times long (the chunked path),
  // and far above.
  const std::pair<std::size_t, std::size_t> sizes[] = {
      {95, 380},    {96, 384},  {96, 383},   {100, 5000}, {319, 319},   {320, 320},
      {321, 700},   {256, 256}, {257, 257},  {257, 300},  {1024, 1024}, {1025, 1025},
      {1667, 1667}, {5000, 3},  {3000, 330}, {330, 9000}, {6000, 6001}, {700, 30000}};
  for (const auto& [na, nb] : sizes) {
    for (const Fill fa : {Fill::random, Fill::nines, Fill::sparse}) {
      const Fill fb = fa == Fill::sparse ? Fill::random : fa;
      const Limbs a = limbs(rng, na, fa), b = limbs(rng, nb, fb);
      Limbs product = detail::multiply(a, b);
      detail::strip(product);
      SCOPED_TRACE(std::to_string(na) + " x " + std::to_string(nb));
      EXPECT_EQ(value(product), value(a) * value(b));
      std::vector<std::uint64_t> portable(na + nb, 0), vector(na + nb, 0);
      detail::transform_product(a.data(), na, b.data(), nb, portable.data(),
                                detail::Kernel::portable);
      detail::transform_product(a.data(), na, b.data(), nb, vector.data(), detail::Kernel::vector);
      EXPECT_EQ(portable, vector);
    }
  }
}

TEST(HugeTransform, RandomLengthsAgreeWithGmp) {
  std::mt19937_64 rng(2022);
  for (int i = 0; i < 40; ++i) {
    const std::size_t na = 64 + rng() % 2500,
                      nb = i % 4 == 0 ? 1 + rng() % 12000 : 64 + rng() % 2500;
    const Limbs a = limbs(rng, na, Fill::random), b = limbs(rng, nb, Fill::random);
    Limbs product = detail::multiply(a, b);
    detail::strip(product);
    EXPECT_EQ(value(product), value(a) * value(b)) << na << " x " << nb;
  }
}

// A square transforms its one operand once.
TEST(HugeTransform, SquaresAgreeWithGmp) {
  std::mt19937_64 rng(3);
  for (const std::size_t n : {96, 320, 1025, 1667, 4000})
    for (const Fill fill : {Fill::random, Fill::nines}) {
      const Limbs a = limbs(rng, n, fill);
      Limbs square = detail::multiply(a, a);
      detail::strip(square);
      EXPECT_EQ(value(square), value(a) * value(a)) << n;
      std::vector<std::uint64_t> portable(2 * n, 0), vector(2 * n, 0);
      detail::transform_product(a.data(), n, a.data(), n, portable.data(),
                                detail::Kernel::portable);
      detail::transform_product(a.data(), n, a.data(), n, vector.data(), detail::Kernel::vector);
      EXPECT_EQ(portable, vector) << n;
    }
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 2, 200000);
  initialize();
  EXPECT_EQ(out_s(pwr2_s(two_s(), 200000)), p.get_str());
}

// Operands beyond the longest piece are cut into pieces; here with short pieces.
TEST(HugeTransform, PiecesOfTheShorterOperand) {
  std::mt19937_64 rng(77);
  const Limbs a = limbs(rng, 1500, Fill::random), b = limbs(rng, 4000, Fill::nines);
  const mpz_class expected = value(a) * value(b);
  for (const std::size_t piece : {50, 300, 1499}) {
    std::vector<std::uint64_t> acc(a.size() + b.size(), 0), other(acc);
    detail::transform_product(a.data(), a.size(), b.data(), b.size(), acc.data(),
                              detail::Kernel::vector, piece);
    detail::transform_product(b.data(), b.size(), a.data(), a.size(), other.data(),
                              detail::Kernel::portable, piece);
    EXPECT_EQ(acc, other) << piece;
    // The column sums as a number: sum of acc[i] 10^(6 i).
    mpz_class sum = 0;
    for (std::size_t i = acc.size(); i-- > 0;)
      sum = sum * 1000000 + mpz_class(std::to_string(acc[i]));
    EXPECT_EQ(sum, expected) << piece;
  }
}

TEST(HugeTransform, ZeroOperands) {
  std::mt19937_64 rng(5);
  const Limbs zero(2000, 0), a = limbs(rng, 2000, Fill::random);
  Limbs p = detail::multiply(zero, a), q = detail::multiply(a, zero);
  detail::strip(p);
  detail::strip(q);
  EXPECT_EQ(p, Limbs{0});
  EXPECT_EQ(q, Limbs{0});
}

// Through the public functions: signs, and fractions that the places keep whole.
TEST(HugeTransform, SignedProductsWithFractions) {
  initialize();
  decimals(60);  // ten fractional limbs: two operands of five keep the product exact
  std::mt19937_64 rng(9);
  auto digits = [&](std::size_t n) {
    std::string s = std::to_string(1 + rng() % 9);
    while (s.size() < n) s += static_cast<char>('0' + rng() % 10);
    return s;
  };
  const std::pair<std::size_t, std::size_t> sizes[] = {{2000, 2000}, {600, 12000}, {9000, 9000}};
  for (const auto& [na, nb] : sizes)
    for (int signs = 0; signs < 4; ++signs) {
      const std::string ia = digits(na), fa = digits(30), ib = digits(nb), fb = digits(30);
      const std::string ta = (signs & 1 ? "-" : "") + ia + "." + fa,
                        tb = (signs & 2 ? "-" : "") + ib + "." + fb;
      mpz_class exact = mpz_class(ia + fa) * mpz_class(ib + fb);
      const std::string e0 = exact.get_str();
      std::string frac = e0.substr(e0.size() - 60), e = e0.substr(0, e0.size() - 60);
      while (frac.ends_with("000000")) frac.resize(frac.size() - 6);  // zero limbs go
      if (!frac.empty()) e += "." + frac;
      if (signs == 1 || signs == 2) e.insert(0, "-");
      EXPECT_EQ(out_s(prod_s(in_s(ta), in_s(tb))), e) << na << " x " << nb << ", signs " << signs;
    }
}

}  // namespace
