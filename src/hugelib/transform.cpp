// Long products by a number-theoretic transform.
//
// The limbs are coefficients of polynomials; their product's coefficients (the column sums
// of the schoolbook method) are found modulo two primes p1, p2 below 2^30 by cyclic
// convolution of length n = 2^k and put together by the Chinese remainder theorem. A column
// sum of a piece of s limbs times anything is below s * 10^12, so it is exact while
// s * 10^12 < p1 p2 (about 7.5 * 10^17): pieces of the shorter operand are at most
// kTransformPiece limbs, far below that, and transforms at most 2^20 points. The longer operand is
// taken in chunks, each convolved with the same transform of the piece.
//
// Arithmetic modulo p is Montgomery's with R = 2^32; values are kept in [0, 2p) between the
// steps, so a sum of two needs one conditional subtraction and a product none. The forward
// transform is decimation in frequency (natural order in, permuted order out), the inverse
// decimation in time (permuted order in, natural order out); the pointwise product does not
// care about the order in between. With AVX2 eight lanes go at once; the last three levels
// then work inside registers, in an order of their own that the inverse undoes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "hugelib/number.hpp"

namespace hugelib::detail {
namespace {

using U32 = std::uint32_t;
using U64 = std::uint64_t;

U64 pow_mod(U64 b, U64 e, U64 p) {
  U64 r = 1;
  for (b %= p; e != 0; e >>= 1, b = b * b % p)
    if ((e & 1) != 0) r = r * b % p;
  return r;
}

struct Field {
  U32 p;   // prime below 2^30, p - 1 divisible by 2^20 at least
  U32 g;   // a quadratic non-residue: g^((p - 1) / 2^k) has order 2^k
  U32 np;  // -1 / p modulo 2^32
  U32 r2;  // R^2 mod p
  // Twiddles in Montgomery form: fw[L + j] = w^j with w of order 2L, iv the inverses.
  std::vector<U32> fw, iv;

  Field(U32 prime, U32 generator) : p(prime), g(generator) {
    U32 inv = p;  // Newton's iteration for 1 / p modulo 2^32
    for (int i = 0; i < 5; ++i) inv *= 2 - p * inv;
    np = 0U - inv;
    r2 = static_cast<U32>((U64{1} << 63) % p * 2 % p);
  }
  U32 mul(U32 a, U32 b) const {  // a b / R, in [0, 2p) for a b < 2^32 p
    const U64 t = U64{a} * b;
    const U32 m = static_cast<U32>(t) * np;
    return static_cast<U32>((t + U64{m} * p) >> 32);
  }
  U32 red(U32 a) const { return a >= 2 * p ? a - 2 * p : a; }  // [0, 4p) to [0, 2p)
  U32 full(U32 a) const { return a >= p ? a - p : a; }         // [0, 2p) to [0, p)
  U32 mont(U64 v) const { return static_cast<U32>(v % p * (U64{1} << 32) % p); }
  // Twiddles for transforms of up to n points.
  void prepare(std::size_t n) {
    if (fw.size() >= n) return;
    fw.assign(n, 0);
    iv.assign(n, 0);
    for (std::size_t half = 1; half < n; half *= 2) {
      const U64 w = pow_mod(g, (p - 1) / (2 * half), p), wi = pow_mod(w, p - 2, p);
      U64 x = 1, y = 1;
      for (std::size_t j = 0; j < half; ++j) {
        fw[half + j] = mont(x);
        iv[half + j] = mont(y);
        x = x * w % p;
        y = y * wi % p;
      }
    }
  }
};

Field& field(int i) {
  static Field f[2] = {Field(998244353U, 3), Field(754974721U, 11)};
  return f[i];
}

// --- portable kernel ---------------------------------------------------------------------

// The first level reads the limbs s[0 .. len) themselves, zeros beyond.
void forward_portable(const Limb* src, std::size_t len, U32* x, std::size_t n, const Field& f) {
  for (std::size_t j = 0, half = n / 2; j < half; ++j) {
    const U32 u = j < len ? src[j] : 0, v = j + half < len ? src[j + half] : 0;
    x[j] = f.red(u + v);
    x[j + half] = f.mul(u + 2 * f.p - v, f.fw[half + j]);
  }
  for (std::size_t half = n / 4; half >= 1; half /= 2)
    for (std::size_t s = 0; s < n; s += 2 * half)
      for (std::size_t j = 0; j < half; ++j) {
        const U32 u = x[s + j], v = x[s + j + half];
        x[s + j] = f.red(u + v);
        x[s + j + half] = f.mul(u + 2 * f.p - v, f.fw[half + j]);
      }
}

void inverse_portable(U32* x, std::size_t n, const Field& f) {
  for (std::size_t half = 1; half < n; half *= 2)
    for (std::size_t s = 0; s < n; s += 2 * half)
      for (std::size_t j = 0; j < half; ++j) {
        const U32 u = x[s + j], v = f.mul(x[s + j + half], f.iv[half + j]);
        x[s + j] = f.red(u + v);
        x[s + j + half] = f.red(u + 2 * f.p - v);
      }
}

// x = x y k / R^2 pointwise.
void pointwise_portable(U32* x, const U32* y, std::size_t n, const Field& f, U32 k) {
  for (std::size_t i = 0; i < n; ++i) x[i] = f.mul(f.mul(x[i], y[i]), k);
}

void combine_portable(const U32* x1, const U32* x2, std::size_t m, const Field& f1, const Field& f2,
                      U32 c, U64* acc) {
  for (std::size_t i = 0; i < m; ++i) {
    const U32 r1 = f1.full(x1[i]), r2 = f2.full(x2[i]);
    const U32 r1m = r1 >= f2.p ? r1 - f2.p : r1;
    const U32 t = f2.full(f2.mul(r2 + f2.p - r1m, c));
    acc[i] += r1 + U64{f1.p} * t;
  }
}

// --- AVX2 kernel -------------------------------------------------------------------------

#if defined(__x86_64__)
#define HUGE_AVX2 __attribute__((target("avx2")))

struct Lanes {
  __m256i p, p2, np;
};

HUGE_AVX2 inline Lanes lanes(const Field& f) {
  return {_mm256_set1_epi32(static_cast<int>(f.p)), _mm256_set1_epi32(static_cast<int>(2 * f.p)),
          _mm256_set1_epi32(static_cast<int>(f.np))};
}
HUGE_AVX2 inline __m256i load(const U32* a) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
}
HUGE_AVX2 inline void store(U32* a, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), v);
}
// a b / R in every lane, even and odd lanes through separate 64-bit products.
HUGE_AVX2 inline __m256i vmul(__m256i a, __m256i b, const Lanes& l) {
  const __m256i te = _mm256_mul_epu32(a, b);
  const __m256i to = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32));
  const __m256i me = _mm256_mul_epu32(te, l.np), mo = _mm256_mul_epu32(to, l.np);
  const __m256i re = _mm256_add_epi64(te, _mm256_mul_epu32(me, l.p));
  const __m256i ro = _mm256_add_epi64(to, _mm256_mul_epu32(mo, l.p));
  return _mm256_blend_epi32(_mm256_srli_epi64(re, 32), ro, 0xAA);
}
HUGE_AVX2 inline __m256i vred(__m256i a, const Lanes& l) {
  return _mm256_min_epu32(a, _mm256_sub_epi32(a, l.p2));
}
// Forward butterfly: (u, v) -> (u + v, (u - v) w).
HUGE_AVX2 inline void dif(__m256i& u, __m256i& v, __m256i w, const Lanes& l) {
  const __m256i s = vred(_mm256_add_epi32(u, v), l);
  v = vmul(_mm256_sub_epi32(_mm256_add_epi32(u, l.p2), v), w, l);
  u = s;
}
// Inverse butterfly: (u, v) -> (u + v w, u - v w); w == nullptr for w = 1.
HUGE_AVX2 inline void dit(__m256i& u, __m256i& v, const __m256i* w, const Lanes& l) {
  const __m256i t = w != nullptr ? vmul(v, *w, l) : v;
  v = vred(_mm256_sub_epi32(_mm256_add_epi32(u, l.p2), t), l);
  u = vred(_mm256_add_epi32(u, t), l);
}
// The three in-register orders; each is its own inverse. Halves of 128 bits, pairs of
// 64 bits, even and odd lanes.
HUGE_AVX2 inline void swap128(__m256i& a, __m256i& b) {
  const __m256i lo = _mm256_permute2x128_si256(a, b, 0x20);
  b = _mm256_permute2x128_si256(a, b, 0x31);
  a = lo;
}
HUGE_AVX2 inline void swap64(__m256i& a, __m256i& b) {
  const __m256i lo = _mm256_unpacklo_epi64(a, b);
  b = _mm256_unpackhi_epi64(a, b);
  a = lo;
}
HUGE_AVX2 inline void swap32(__m256i& a, __m256i& b) {
  const __m256i lo = _mm256_blend_epi32(a, _mm256_slli_epi64(b, 32), 0xAA);
  b = _mm256_blend_epi32(_mm256_srli_epi64(a, 32), b, 0xAA);
  a = lo;
}
// The twiddles of the levels with 4 and 2 butterflies in a block, repeated to 8 lanes.
HUGE_AVX2 inline __m256i twiddles4(const U32* t) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 4)));
}
HUGE_AVX2 inline __m256i twiddles2(const U32* t) {
  U64 pair = 0;
  __builtin_memcpy(&pair, t + 2, sizeof pair);
  return _mm256_set1_epi64x(static_cast<long long>(pair));
}

// Eight limbs from s[at], zeros from s[len] on.
HUGE_AVX2 inline __m256i load_part(const Limb* s, std::size_t len, std::size_t at) {
  if (at + 8 <= len) return load(s + at);
  U32 t[8] = {};
  if (at < len) std::copy(s + at, s + len, t);
  return load(t);
}

HUGE_AVX2 void forward_avx2(const Limb* src, std::size_t len, U32* x, std::size_t n,
                            const Field& f) {
  const Lanes l = lanes(f);
  for (std::size_t j = 0, half = n / 2; j < half; j += 8) {
    __m256i u = load_part(src, len, j), v = load_part(src, len, j + half);
    dif(u, v, load(f.fw.data() + half + j), l);
    store(x + j, u);
    store(x + j + half, v);
  }
  for (std::size_t half = n / 4; half >= 8; half /= 2)
    for (std::size_t s = 0; s < n; s += 2 * half)
      for (std::size_t j = 0; j < half; j += 8) {
        __m256i u = load(x + s + j), v = load(x + s + j + half);
        dif(u, v, load(f.fw.data() + half + j), l);
        store(x + s + j, u);
        store(x + s + j + half, v);
      }
  const __m256i w4 = twiddles4(f.fw.data()), w2 = twiddles2(f.fw.data());
  for (std::size_t s = 0; s < n; s += 16) {
    __m256i a = load(x + s), b = load(x + s + 8);
    swap128(a, b);
    dif(a, b, w4, l);
    swap64(a, b);
    dif(a, b, w2, l);
    swap32(a, b);
    const __m256i sum = vred(_mm256_add_epi32(a, b), l);
    b = vred(_mm256_sub_epi32(_mm256_add_epi32(a, l.p2), b), l);
    store(x + s, sum);
    store(x + s + 8, b);
  }
}

HUGE_AVX2 void inverse_avx2(U32* x, std::size_t n, const Field& f) {
  const Lanes l = lanes(f);
  const __m256i w4 = twiddles4(f.iv.data()), w2 = twiddles2(f.iv.data());
  for (std::size_t s = 0; s < n; s += 16) {
    __m256i a = load(x + s), b = load(x + s + 8);
    dit(a, b, nullptr, l);
    swap32(a, b);
    dit(a, b, &w2, l);
    swap64(a, b);
    dit(a, b, &w4, l);
    swap128(a, b);
    store(x + s, a);
    store(x + s + 8, b);
  }
  for (std::size_t half = 8; half < n; half *= 2)
    for (std::size_t s = 0; s < n; s += 2 * half)
      for (std::size_t j = 0; j < half; j += 8) {
        __m256i u = load(x + s + j), v = load(x + s + j + half);
        const __m256i w = load(f.iv.data() + half + j);
        dit(u, v, &w, l);
        store(x + s + j, u);
        store(x + s + j + half, v);
      }
}

HUGE_AVX2 void pointwise_avx2(U32* x, const U32* y, std::size_t n, const Field& f, U32 k) {
  const Lanes l = lanes(f);
  const __m256i kk = _mm256_set1_epi32(static_cast<int>(k));
  for (std::size_t i = 0; i < n; i += 8)
    store(x + i, vmul(vmul(load(x + i), load(y + i), l), kk, l));
}
// acc[0 .. m) += r1 + p1 t, t = (r2 - r1) / p1 modulo p2, from x1 = r1 and x2 = r2 in
// [0, 2p); c = R / p1 modulo p2.
HUGE_AVX2 void combine_avx2(const U32* x1, const U32* x2, std::size_t m, const Field& f1,
                            const Field& f2, U32 c, U64* acc) {
  const Lanes l1 = lanes(f1), l2 = lanes(f2);
  const __m256i cc = _mm256_set1_epi32(static_cast<int>(c));
  const __m256i low = _mm256_set1_epi64x(0xFFFFFFFF);
  std::size_t i = 0;
  for (; i + 8 <= m; i += 8) {
    const __m256i r1 = _mm256_min_epu32(load(x1 + i), _mm256_sub_epi32(load(x1 + i), l1.p));
    const __m256i r2 = _mm256_min_epu32(load(x2 + i), _mm256_sub_epi32(load(x2 + i), l2.p));
    const __m256i r1m = _mm256_min_epu32(r1, _mm256_sub_epi32(r1, l2.p));
    const __m256i d = _mm256_sub_epi32(_mm256_add_epi32(r2, l2.p), r1m);  // (0, 2 p2)
    __m256i t = vmul(d, cc, l2);
    t = _mm256_min_epu32(t, _mm256_sub_epi32(t, l2.p));
    const __m256i even = _mm256_add_epi64(_mm256_mul_epu32(t, l1.p), _mm256_and_si256(r1, low));
    const __m256i odd = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(t, 32), l1.p),
                                         _mm256_srli_epi64(r1, 32));
    const __m256i lo = _mm256_unpacklo_epi64(even, odd), hi = _mm256_unpackhi_epi64(even, odd);
    auto* a = reinterpret_cast<__m256i*>(acc + i);
    _mm256_storeu_si256(
        a, _mm256_add_epi64(_mm256_loadu_si256(a), _mm256_permute2x128_si256(lo, hi, 0x20)));
    _mm256_storeu_si256(a + 1, _mm256_add_epi64(_mm256_loadu_si256(a + 1),
                                                _mm256_permute2x128_si256(lo, hi, 0x31)));
  }
  combine_portable(x1 + i, x2 + i, m - i, f1, f2, c, acc + i);
}
#undef HUGE_AVX2
#endif

bool use_avx2(Kernel k) {
#if defined(__x86_64__)
  return k == Kernel::vector && vector_kernel();
#else
  (void)k;
  return false;
#endif
}

void forward(const Limb* src, std::size_t len, U32* x, std::size_t n, const Field& f, bool avx2) {
#if defined(__x86_64__)
  if (avx2) return forward_avx2(src, len, x, n, f);
#endif
  (void)avx2;
  forward_portable(src, len, x, n, f);
}
void combine(const U32* x1, const U32* x2, std::size_t m, const Field& f1, const Field& f2, U32 c,
             U64* acc, bool avx2) {
#if defined(__x86_64__)
  if (avx2) return combine_avx2(x1, x2, m, f1, f2, c, acc);
#endif
  (void)avx2;
  combine_portable(x1, x2, m, f1, f2, c, acc);
}
void inverse(U32* x, std::size_t n, const Field& f, bool avx2) {
#if defined(__x86_64__)
  if (avx2) return inverse_avx2(x, n, f);
#endif
  (void)avx2;
  inverse_portable(x, n, f);
}
void pointwise(U32* x, const U32* y, std::size_t n, const Field& f, U32 k, bool avx2) {
#if defined(__x86_64__)
  if (avx2) return pointwise_avx2(x, y, n, f, k);
#endif
  (void)avx2;
  pointwise_portable(x, y, n, f, k);
}

std::size_t power_of_two(std::size_t m) {
  std::size_t n = 16;
  while (n < m) n *= 2;
  return n;
}

// acc[0 .. nx + ny - 1) += x * y for a piece x of at most kTransformPiece limbs.
void piece_product(const Limb* x, std::size_t nx, const Limb* y, std::size_t ny, U64* acc,
                   bool avx2) {
  // One transform for the whole product if that is not much longer than chunks of about
  // twice the piece would be.
  const std::size_t n = std::min(power_of_two(nx + ny - 1), power_of_two(3 * nx));
  const std::size_t chunk = n - nx + 1;
  Field& f1 = field(0);
  Field& f2 = field(1);
  f1.prepare(n);
  f2.prepare(n);
  // k = R^2 / n: the pointwise product takes out the R of the product and the n of the
  // inverse transform.
  auto scale = [n](const Field& f) {
    const U64 ninv = pow_mod(n, f.p - 2, f.p);
    return f.mul(f.mul(static_cast<U32>(ninv), f.r2), f.r2);
  };
  const U32 k1 = f1.full(scale(f1)), k2 = f2.full(scale(f2));
  // 1 / p1 modulo p2, times R for the Montgomery product.
  const U32 c = f2.full(f2.mul(static_cast<U32>(pow_mod(f1.p, f2.p - 2, f2.p)), f2.r2));
  std::vector<U32> work(4 * n);
  U32* tx1 = work.data();
  U32* tx2 = tx1 + n;
  U32* ty1 = tx2 + n;
  U32* ty2 = ty1 + n;
  forward(x, nx, tx1, n, f1, avx2);
  forward(x, nx, tx2, n, f2, avx2);
  if (x == y && nx == ny) {  // a square: one transform serves both factors
    pointwise(tx1, tx1, n, f1, k1, avx2);
    pointwise(tx2, tx2, n, f2, k2, avx2);
    inverse(tx1, n, f1, avx2);
    inverse(tx2, n, f2, avx2);
    combine(tx1, tx2, 2 * nx - 1, f1, f2, c, acc, avx2);
    return;
  }
  for (std::size_t at = 0; at < ny; at += chunk) {
    const std::size_t len = std::min(chunk, ny - at);
    forward(y + at, len, ty1, n, f1, avx2);
    forward(y + at, len, ty2, n, f2, avx2);
    pointwise(ty1, tx1, n, f1, k1, avx2);
    pointwise(ty2, tx2, n, f2, k2, avx2);
    inverse(ty1, n, f1, avx2);
    inverse(ty2, n, f2, avx2);
    combine(ty1, ty2, nx + len - 1, f1, f2, c, acc + at, avx2);
  }
}

}  // namespace

bool vector_kernel() {
#if defined(__x86_64__)
  static const bool has = __builtin_cpu_supports("avx2") != 0;
  return has;
#else
  return false;
#endif
}

void transform_product(const Limb* x, std::size_t nx, const Limb* y, std::size_t ny,
                       std::uint64_t* acc, Kernel kernel, std::size_t piece) {
  if (nx > ny) {
    std::swap(x, y);
    std::swap(nx, ny);
  }
  if (nx == 0) return;
  const bool avx2 = use_avx2(kernel);
  piece = std::clamp<std::size_t>(piece, 1, kTransformPiece);
  for (std::size_t at = 0; at < nx; at += piece)
    piece_product(x + at, std::min(piece, nx - at), y, ny, acc + at, avx2);
}

}  // namespace hugelib::detail
