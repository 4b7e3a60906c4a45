#pragma once
// The module's own view of a huge number, shared by the files of hugelib only: the
// string form unpacked into a vector of limbs, the private routines that work on it, and
// the module state.
//
// A Num holds the same fields as the string form: limbs least significant first, the f
// fractional limbs below the integer ones, d.size() >= f + 1 always.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hugelib/hugelib.hpp"

namespace hugelib::detail {

using Limb = std::uint32_t;
using Limbs = std::vector<Limb>;
inline constexpr Limb kBase = 1000000;
inline constexpr Limb kHalfBase = 500000;
// The largest f the 16-bit field holds.
inline constexpr std::int64_t kMaxFracLimbs = 65535;

struct Num {
  bool neg = false;
  std::int64_t f = 0;
  Limbs d{0};
  bool operator==(const Num&) const = default;  // byte for byte, as string forms
};

struct State {
  int places = 30;
  std::int64_t fraclimbs = 5;
  // Set while a composite function runs; its inner calls skip the argument check. Only
  // a NoCheck guard sets it, so it never outlives the function that set it.
  bool nocheck = false;
  Num zero, one, two, pi, twopi, pi2, pi4, e, sqr2m1, ln2;
};

State& state();

// Suspends the argument checks for the lifetime of the guard.
class NoCheck {
 public:
  NoCheck() : saved_(state().nocheck) { state().nocheck = true; }
  ~NoCheck() { state().nocheck = saved_; }
  NoCheck(const NoCheck&) = delete;
  NoCheck& operator=(const NoCheck&) = delete;

 private:
  bool saved_;
};

// Works at another number of fractional limbs for the lifetime of the guard.
class Precision {
 public:
  explicit Precision(std::int64_t limbs) : saved_(state().fraclimbs) { state().fraclimbs = limbs; }
  ~Precision() { state().fraclimbs = saved_; }
  Precision(const Precision&) = delete;
  Precision& operator=(const Precision&) = delete;

 private:
  std::int64_t saved_;
};

// --- string form (string_form.cpp) ---------------------------------------------------
// Bit position of limb i (bit 1 = most significant bit of the sign byte).
inline std::size_t bt(std::size_t i) { return 24 * i + 25; }
// Raises 200 unless s is a valid string form.
void test(std::string_view s);
// Unpacks a string form. Without the check, a limb beyond the end reads 0 and a limb above
// 999999 is carried into the next one, so any bytes unpack to some number.
Num readnum(std::string_view s);
// Unpacks a public function's argument: checked unless the checks are suspended.
Num arg(std::string_view s);
// Packs a number into its string form.
std::string code_str(const Num& a);
// Raises 210 unless n is a whole number > 0; returns its exact limbs.
Limbs testn(double n);

// --- limbs (limbs.cpp) ---------------------------------------------------------------
bool is_zero(const Num& a);
void leadzero(Num& a);
void tailzero(Num& a);
void shift(Num& a, std::int64_t k);
void set_places(Num& a, std::int64_t p);
void truncate(Num& a, std::int64_t p);
void round_up0(Num& a, Limb add, std::size_t k);
inline void round_up(Num& a) { round_up0(a, 1, 0); }
// Magnitudes of numbers with equal f and no leading zero limbs: 1 if |a| > |b|.
bool isabsgreater(const Num& a, const Num& b);
// |a| + |b| and |a| - |b| (|a| >= |b|) for equal f.
Num add0(const Num& a, const Num& b);
Num subtract0(const Num& a, const Num& b);
// Limb vectors as integers.
void strip(Limbs& a);
int compare(const Limbs& a, const Limbs& b);  // of stripped vectors: -1, 0, 1

// --- transform (transform.cpp) -----------------------------------------------------------
// The kernels of the transform: portable C++, or AVX2 where the processor has it (vector
// falls back to portable elsewhere). Both give the same coefficients.
enum class Kernel { portable, vector };
bool vector_kernel();  // true if the processor has AVX2
// acc[0 .. nx + ny - 1) += the column sums of x * y (nx, ny > 0), exact for any lengths:
// the shorter operand goes in pieces of at most `piece` limbs (at most kTransformPiece).
inline constexpr std::size_t kTransformPiece = std::size_t{1} << 18;
void transform_product(const Limb* x, std::size_t nx, const Limb* y, std::size_t ny,
                       std::uint64_t* acc, Kernel kernel = Kernel::vector,
                       std::size_t piece = kTransformPiece);

// --- multiplication (multiplication.cpp) -----------------------------------------------
// The exact product of two limb vectors (na + nb limbs, top ones possibly zero).
Limbs multiply(const Limbs& a, const Limbs& b);
Num prod(const Num& a, const Num& b);
Num prod2(const Num& a, double n);
// prod2 on a string form of whole limbs by a whole 0 < n < 10^6 in one pass from string
// to string, the same bytes as code_str(prod2(arg(a), n)); false, with nothing raised,
// where that path must decide (another n, a form the check refuses or must look at).
bool prod2_direct(std::string_view a, double n, std::string& out, Kernel kernel = Kernel::vector);

// --- division (division.cpp) -------------------------------------------------------------
struct Approx {
  std::int64_t m = 0;  // the leading limb, or the leading two limbs as one number
  std::int64_t e = 0;  // |a| ~ m * 10^(6 e)
};
Approx approx0(const Num& a);
// Integer division of non-negative integers: Q = floor(A / B), R = A - Q B. Pre: B != 0.
void quotient_int(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r);
Num quot(const Num& a, const Num& b);
Num quot2(const Num& a, double n);
Num quot2(const Num& a, std::uint64_t n);
Num mod(const Num& a, const Num& b);
// |a| = q |b| + r with 0 <= r < |b|, q whole, r exact with max(fa, fb) fractional limbs.
void split(const Num& a, const Num& b, Limbs& q, Num& r);

// --- arithmetic (arithmetic.cpp) ---------------------------------------------------------
Num sum(const Num& a, const Num& b);
Num dif(const Num& a, const Num& b);
Num neg(Num a);
Num abs(Num a);
int sign(const Num& a);
bool iszero(const Num& a);
bool isgreater(const Num& a, const Num& b);
Num int_(Num a);
Num pwr(const Num& a, Num b);
Num pwr2(const Num& a, double n);
Num sqr(const Num& a);

// --- conversion (conversion.cpp) ---------------------------------------------------------
Num in(std::string_view text);

// --- functions (functions.cpp) -------------------------------------------------------------
Num sin(Num x);
Num cos(Num x);
Num atn(Num x);
Num exp(Num x);
Num log(Num x);

}  // namespace hugelib::detail
