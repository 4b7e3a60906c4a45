// Products: prod$ and prod2$, and the limb multiplication under them.
//
// The longest operands go to the number-theoretic transform (transform.cpp). Long ones are
// multiplied by Karatsuba's method on the limbs taken as polynomial
// coefficients in 64-bit words, without carries; one carry pass at the end turns the
// coefficients into limbs. Every step is exact, so the product is the same as the column
// sums of the schoolbook method.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "hugelib/number.hpp"

namespace hugelib::detail {
namespace {

using Word = std::uint64_t;
using Half = std::uint32_t;
__extension__ using Wide = unsigned __int128;

// Below this size the schoolbook method is faster.
constexpr std::size_t kKaratsubaCut = 64;
// With AVX2 the transform is faster than Karatsuba from this length of the shorter operand
// on, and from kTransformShort on when the other is at least four times as long (the
// transform of the short one then serves every chunk of the long one). Just above a power
// of two the transform doubles its length, so below kTransformCut it does not always win.
// The portable kernel is about five times slower and wins from kPortableCut on.
constexpr std::size_t kTransformCut = 320;
constexpr std::size_t kTransformShort = 96;
constexpr std::size_t kPortableCut = 1000;
// Coefficient bound: at depth k the half sums are below 2^k * 10^6, and the largest
// intermediate of a block of n limbs is below 4 n^2 / kKaratsubaCut * 10^12; blocks of at
// most 8192 limbs keep it below 2^64 with room to spare.
constexpr std::size_t kBlock = 8192;

// out[0 .. na + nb) = a * b as coefficients. The factors fit 32 bits (at depth k of the
// recursion they are below 2^k * 10^6), which lets the compiler multiply several at once.
// Four rows at a time: each output word is read and written once per four factors of a,
// and the next four rows start one vector further on, where the last stores stood.
__attribute__((target_clones("avx2", "default"))) void schoolbook(const Half* a, std::size_t na,
                                                                  const Half* b, std::size_t nb,
                                                                  Word* out) {
  std::fill(out, out + na + nb, Word{0});
  std::size_t i = 0;
  constexpr std::size_t kMaxPadded = 128;
  if (nb <= kMaxPadded) {
    // b with three zeros on either side, so that every row's term exists at every j.
    Half padded[kMaxPadded + 6] = {};
    std::copy(b, b + nb, padded + 3);
    for (; i + 4 <= na; i += 4) {
      const Word a0 = a[i], a1 = a[i + 1], a2 = a[i + 2], a3 = a[i + 3];
      Word* o = out + i;
      for (std::size_t j = 0; j < nb + 3; ++j)
        o[j] += a0 * padded[j + 3] + a1 * padded[j + 2] + a2 * padded[j + 1] + a3 * padded[j];
    }
  }
  for (; i < na; ++i) {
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

#if defined(__x86_64__)
// The pass of prod2_direct four limbs at a time in doubles, as far as sixteen bytes can be
// read and written; returns the limbs done and leaves largest, q and carry as the scalar
// pass has them there. Every value is a whole number below 2^53, so the doubles are exact:
// x = v m < 10^12, q = floor((x + 1/2) / 10^6) (the rounding of the quotient is far below
// the 1/2 10^-6 it is kept from an integer), r = x - q 10^6. Lane i sums r_i + q_(i-1) below
// 2 10^6; the carries into the four lanes come from adding the bit masks of the lanes that
// make one (sum >= 10^6) and of those that pass one on (sum = 10^6 - 1).
__attribute__((target("avx2"))) std::size_t prod2_avx2(const unsigned char* u, unsigned char* w,
                                                       std::size_t size, double m, Word& largest,
                                                       Word& q, Word& carry) {
  alignas(32) static const double kCarries[16][4] = {
      {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 1, 0},
      {0, 1, 1, 0}, {1, 1, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1},
      {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
  // Three bytes a limb, the most significant first, to 32-bit lanes and back.
  const __m128i unpack =
      _mm_setr_epi8(2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9, -128);
  const __m128i pack =
      _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -128, -128, -128, -128);
  const __m256d factor = _mm256_set1_pd(m), inverse = _mm256_set1_pd(1e-6),
                half = _mm256_set1_pd(0.5), base = _mm256_set1_pd(1e6),
                top = _mm256_set1_pd(999999.0);
  __m128i big = _mm_setzero_si128();
  __m256d before = _mm256_set1_pd(static_cast<double>(q));  // lane 0: q of the limb before
  unsigned cin = static_cast<unsigned>(carry);
  std::size_t i = 0;
  for (; 3 * i + 19 <= size; i += 4) {
    const __m128i v =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + 3 * i + 3)), unpack);
    big = _mm_max_epu32(big, v);
    const __m256d x = _mm256_mul_pd(_mm256_cvtepi32_pd(v), factor);
    const __m256d qd = _mm256_floor_pd(_mm256_mul_pd(_mm256_add_pd(x, half), inverse));
    const __m256d r = _mm256_sub_pd(x, _mm256_mul_pd(qd, base));
    const __m256d rotated = _mm256_permute4x64_pd(qd, 0x93);  // q3 q0 q1 q2
    const __m256d s = _mm256_add_pd(r, _mm256_blend_pd(rotated, before, 1));
    before = rotated;
    const auto makes = static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(s, top, _CMP_GT_OQ)));
    const auto passes =
        static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(s, top, _CMP_EQ_OQ)));
    const unsigned sum = makes + (makes | passes) + cin;
    cin = sum >> 4;
    __m256d o = _mm256_add_pd(s, _mm256_load_pd(kCarries[(sum ^ passes) & 15]));
    o = _mm256_sub_pd(o, _mm256_and_pd(_mm256_cmp_pd(o, top, _CMP_GT_OQ), base));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 3 * i + 3),
                     _mm_shuffle_epi8(_mm256_cvtpd_epi32(o), pack));
  }
  big = _mm_max_epu32(big, _mm_shuffle_epi32(big, 0x4E));
  big = _mm_max_epu32(big, _mm_shuffle_epi32(big, 0xB1));
  largest = std::max(largest, Word{static_cast<std::uint32_t>(_mm_cvtsi128_si32(big))});
  q = static_cast<Word>(_mm256_cvtsd_f64(before));
  carry = cin;
  return i;
}
#endif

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
  const std::size_t shorter = std::min(na, nb), longer = std::max(na, nb);
  if (vector_kernel()
          ? shorter >= kTransformCut || (shorter >= kTransformShort && longer >= 4 * shorter)
          : shorter >= kPortableCut) {
    transform_product(a.data(), na, b.data(), nb, acc.data());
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
  if (factor.size() <= 2) {
    // n < 10^12: limb * n + carry stays below 10^18, so the pass needs no wide division.
    const Word m = factor.size() == 2 ? Word{factor[1]} * kBase + factor[0] : factor[0];
    Word carry = 0;
    for (Limb& v : r.d) {
      const Word x = Word{v} * m + carry;
      v = static_cast<Limb>(x % kBase);
      carry = x / kBase;
    }
    for (; carry != 0; carry /= kBase) r.d.push_back(static_cast<Limb>(carry % kBase));
  } else if (factor.size() <= 3) {  // n < 10^18: limb * n + carry stays below 2^84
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

bool prod2_direct(std::string_view a, double n, std::string& out, Kernel kernel) {
  if (!(n > 0 && n < kBase) || n != std::floor(n)) return false;
  const std::size_t size = a.size();
  if (size < 6 || size % 3 != 0) return false;
  const auto* u = reinterpret_cast<const unsigned char*>(a.data());
  const std::int64_t f = u[1] << 8 | u[2];
  const std::size_t k = size / 3 - 1;  // limbs
  if (u[0] > 1 || static_cast<std::int64_t>(k) < f + 1) return false;
  const auto m = static_cast<Word>(n);
  // Digit i of the product is r_i + q_(i-1) (+ 1 carried) with v_i·m = q_i·B + r_i: the
  // products do not wait for each other's carries, only a carry of 1 is passed on.
  out.resize(size + 3);
  auto* w = reinterpret_cast<unsigned char*>(out.data());
  Word largest = 0, q = 0, carry = 0;
  std::size_t i = 0;
#if defined(__x86_64__)
  if (size >= 19 && kernel == Kernel::vector && vector_kernel())  // one step at least
    i = prod2_avx2(u, w, size, static_cast<double>(m), largest, q, carry);
#else
  (void)kernel;
#endif
  // Two limbs at a time as one digit of base 10^12 while eight bytes can be read: limb i
  // is the three bytes from 3i + 3, the most significant first. The two bytes past the
  // pair are read as they are and written again by the next step.
  constexpr Word kPair = Word{kBase} * kBase;
  for (; i + 3 <= k; i += 2) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, u + 3 * i + 3, 8);
    eight = __builtin_bswap64(eight);
    const Word lo = eight >> 40, hi = eight >> 16 & 0xFFFFFF;
    largest = std::max({largest, lo, hi});
    const Word x = (hi * kBase + lo) * m, qi = x / kPair;  // x < 10^18 for valid limbs
    Word pair = x - qi * kPair + q + carry;
    carry = pair >= kPair ? 1 : 0;
    pair -= carry * kPair;
    q = qi;
    const Word out_hi = pair / kBase, out_lo = pair - out_hi * kBase;
    const std::uint64_t bytes = __builtin_bswap64(out_lo << 40 | out_hi << 16);
    std::memcpy(w + 3 * i + 3, &bytes, 8);
  }
  for (; i < k; ++i) {
    const unsigned char* p = u + 3 * i + 3;
    const Word v = Word{p[0]} << 16 | Word{p[1]} << 8 | p[2];
    largest = std::max(largest, v);
    const Word x = v * m, qi = x / kBase;
    Word limb = x - qi * kBase + q + carry;
    carry = limb >= kBase ? 1 : 0;
    limb -= carry * kBase;
    q = qi;
    unsigned char* o = w + 3 * i + 3;
    o[0] = static_cast<unsigned char>(limb >> 16);
    o[1] = static_cast<unsigned char>(limb >> 8);
    o[2] = static_cast<unsigned char>(limb);
  }
  if (largest >= kBase) return false;  // the check refuses it, or it must carry
  const Word top = q + carry;          // below 10^6
  unsigned char* o = w + 3 * k + 3;
  o[0] = static_cast<unsigned char>(top >> 16);
  o[1] = static_cast<unsigned char>(top >> 8);
  o[2] = static_cast<unsigned char>(top);
  // As tailzero and leadzero: zero fractional limbs at the bottom and zero limbs above
  // the ones limb go.
  auto limb_at = [&](std::size_t at) {
    const unsigned char* l = w + 3 * at + 3;
    return l[0] | l[1] | l[2];
  };
  std::size_t low = 0;
  while (static_cast<std::int64_t>(low) < f && limb_at(low) == 0) ++low;
  std::size_t high = k + 1;
  while (static_cast<std::int64_t>(high) > f + 1 && limb_at(high - 1) == 0) --high;
  if (low > 0) out.erase(3, 3 * low);
  out.resize(3 * (high - low) + 3);
  const std::int64_t f_out = f - static_cast<std::int64_t>(low);
  out[0] = static_cast<char>(u[0]);
  out[1] = static_cast<char>(f_out >> 8 & 0xFF);
  out[2] = static_cast<char>(f_out & 0xFF);
  return true;
}

}  // namespace hugelib::detail
