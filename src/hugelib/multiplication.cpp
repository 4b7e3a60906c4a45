// Products: prod$ and prod2$, and the limb multiplication under them.
//
// Long operands are multiplied by Karatsuba's method on the limbs taken as polynomial
// coefficients in 64-bit words, without carries; one carry pass at the end turns the
// coefficients into limbs. Every step is exact, so the product is the same as the column
// sums of the schoolbook method.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hugelib/number.hpp"

namespace hugelib::detail {
namespace {

using Word = std::uint64_t;
using Half = std::uint32_t;
__extension__ using Wide = unsigned __int128;

// Below this size the schoolbook method is faster.
constexpr std::size_t kKaratsubaCut = 64;
// Coefficient bound: at depth k the half sums are below 2^k * 10^6, and the largest
// intermediate of a block of n limbs is below 4 n^2 / kKaratsubaCut * 10^12; blocks of at
// most 8192 limbs keep it below 2^64 with room to spare.
constexpr std::size_t kBlock = 8192;

// out[0 .. na + nb) = a * b as coefficients. The factors fit 32 bits (at depth k of the
// recursion they are below 2^k * 10^6), which lets the compiler multiply several at once.
__attribute__((target_clones("avx2", "default"))) void schoolbook(const Half* a, std::size_t na,
                                                                  const Half* b, std::size_t nb,
                                                                  Word* out) {
  std::fill(out, out + na + nb, Word{0});
  for (std::size_t i = 0; i < na; ++i) {
    const Word ai = a[i];
    Word* o = out + i;
    for (std::size_t j = 0; j < nb; ++j) o[j] += ai * b[j];
  }
}

// out[0 .. 2n) = a * b for two polynomials of n coefficients; hs and ws hold 4 n
// factors and 4 n words of scratch.
void karatsuba(const Half* a, const Half* b, std::size_t n, Word* out, Half* hs, Word* ws) {
  if (n <= kKaratsubaCut) {
    schoolbook(a, n, b, n, out);
    return;
  }
  const std::size_t m = n / 2, h = n - m;  // a = a0 + a1 x^m, a0 of m, a1 of h terms
  Half* sa = hs;
  Half* sb = sa + h;
  Word* mid = ws;
  for (std::size_t i = 0; i < h; ++i) {
    sa[i] = a[m + i] + (i < m ? a[i] : 0);
    sb[i] = b[m + i] + (i < m ? b[i] : 0);
  }
  Half* hrest = sb + h;
  Word* wrest = mid + 2 * h;
  karatsuba(a, b, m, out, hrest, wrest);                  // a0 b0 -> out[0 .. 2m)
  karatsuba(a + m, b + m, h, out + 2 * m, hrest, wrest);  // a1 b1 -> out[2m .. 2n)
  karatsuba(sa, sb, h, mid, hrest, wrest);                // (a0 + a1)(b0 + b1)
  for (std::size_t i = 0; i < 2 * m; ++i) mid[i] -= out[i];
  for (std::size_t i = 0; i < 2 * h; ++i) mid[i] -= out[2 * m + i];
  for (std::size_t i = 0; i < 2 * h; ++i) out[m + i] += mid[i];
}

Limbs carry_out(const std::vector<Word>& c) {
  Limbs r(c.size());
  Word carry = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Word v = c[i] + carry;
    r[i] = static_cast<Limb>(v % kBase);
    carry = v / kBase;
  }
  for (; carry != 0; carry /= kBase) r.push_back(static_cast<Limb>(carry % kBase));
  return r;
}

}  // namespace

Limbs multiply(const Limbs& a, const Limbs& b) {
  const std::size_t na = a.size(), nb = b.size();
  std::vector<Word> acc(na + nb, 0);
  const Limbs& wa = a;
  const Limbs& wb = b;
  if (std::min(na, nb) <= kKaratsubaCut) {
    schoolbook(wa.data(), na, wb.data(), nb, acc.data());
    return carry_out(acc);
  }
  // Equal blocks of the shorter length (at most kBlock), each pair by Karatsuba.
  const std::size_t s = std::min({na, nb, kBlock});
  Limbs pa(s), pb(s), hs(4 * s + 64);
  std::vector<Word> part(2 * s), ws(4 * s + 64);
  for (std::size_t i = 0; i < na; i += s) {
    const std::size_t la = std::min(s, na - i);
    std::fill(std::copy(wa.begin() + static_cast<std::ptrdiff_t>(i),
                        wa.begin() + static_cast<std::ptrdiff_t>(i + la), pa.begin()),
              pa.end(), Word{0});
    for (std::size_t j = 0; j < nb; j += s) {
      const std::size_t lb = std::min(s, nb - j);
      std::fill(std::copy(wb.begin() + static_cast<std::ptrdiff_t>(j),
                          wb.begin() + static_cast<std::ptrdiff_t>(j + lb), pb.begin()),
                pb.end(), Word{0});
      karatsuba(pa.data(), pb.data(), s, part.data(), hs.data(), ws.data());
      const std::size_t len = std::min(2 * s, na + nb - i - j);
      for (std::size_t k = 0; k < len; ++k) acc[i + j + k] += part[k];
    }
  }
  return carry_out(acc);
}

Num prod(const Num& a, const Num& b) {
  Num r;
  r.d = multiply(a.d, b.d);
  r.f = a.f + b.f;
  r.neg = a.neg != b.neg;
  if (r.f > state().fraclimbs) set_places(r, state().fraclimbs);
  tailzero(r);
  leadzero(r);
  if (is_zero(r)) r.neg = false;
  return r;
}

Num prod2(const Num& a, double n) {
  const Limbs factor = testn(n);
  Num r = a;
  if (factor.size() <= 3) {  // n < 10^18: limb * n + carry stays below 2^84
    Word m = 0;
    for (std::size_t i = factor.size(); i-- > 0;) m = m * kBase + factor[i];
    Wide carry = 0;
    for (Limb& v : r.d) {
      const Wide x = static_cast<Wide>(v) * m + carry;
      v = static_cast<Limb>(x % kBase);
      carry = x / kBase;
    }
    for (; carry != 0; carry /= kBase) r.d.push_back(static_cast<Limb>(carry % kBase));
  } else {
    r.d = multiply(a.d, factor);
  }
  tailzero(r);
  leadzero(r);
  return r;
}

}  // namespace hugelib::detail
