#pragma once
// complib: complex numbers as 16-byte strings, so that they are stored, passed and
// returned like any other text. Bytes 1-8 hold the real part, bytes 9-16 the imaginary
// part, each an IEEE double with its most significant byte first (runtime::mkd_s).
//
// The parts are ordinary doubles and the arithmetic is ordinary floating-point
// arithmetic. Decoding a part that is not exactly 8 bytes (a string shorter than 16
// bytes) raises 4020 "Improper NUM string."; a result that leaves the range of the
// doubles raises the overflow 1000 instead of being stored as an infinity.

#include <string>
#include <string_view>

namespace complib {

inline constexpr int kDivisionByZero = 401;       // "Division by 0"
inline constexpr int kZeroToComplexPower = 402;   // "0 to complex power"
inline constexpr int kCangOfZero = 405;           // "Cang of 0"
inline constexpr int kZeroToNegativePower = 503;  // "0 to negative power"

// The module initialiser: the constants 1, 0 and i.
void initialize();

// --- construction and parts ---------------------------------------------------------------
std::string comp_s(double re, double im);
double real(std::string_view z);
double imag(std::string_view z);

// --- constants ---------------------------------------------------------------------------
const std::string& c_one_s();
const std::string& c_zero_s();
const std::string& c_i_s();

// --- arithmetic (z = a + bi, w = p + qi, x real) ---------------------------------------------
std::string csum_s(std::string_view z, std::string_view w);
std::string cdif_s(std::string_view z, std::string_view w);
std::string cprod_s(std::string_view z, std::string_view w);
std::string cprod2_s(std::string_view z, double x);
// w = 0 raises 401.
std::string cquot_s(std::string_view z, std::string_view w);
// x = 0 raises 401.
std::string cquot2_s(std::string_view z, double x);
std::string conj_s(std::string_view z);
std::string cneg_s(std::string_view z);

// --- modulus and argument -------------------------------------------------------------------
double cabs(std::string_view z);
// The argument in (-pi, pi]; a negative zero imaginary part counts as 0 (cang(-1) = pi).
// z = 0 raises 405.
double cang(std::string_view z);

// --- powers and functions -------------------------------------------------------------------
// z^x by modulus and argument. For z = 0: x < 0 raises 503, x = 0 gives 1, x > 0 gives 0.
std::string cpwr2_s(std::string_view z, double x);
// z^w: cpwr2_s(z, p) for a real w; 0 to a power that is not real raises 402; otherwise
// exp(w ln z).
std::string cpwr_s(std::string_view z, std::string_view w);
// The principal square root, cpwr2_s(z, 0.5): csqr_s(-4) is 2i up to a real part of the
// order of 1e-16.
std::string csqr_s(std::string_view z);
std::string cexp_s(std::string_view z);
// ln|z| + i cang(z); z = 0 raises 405.
std::string clog_s(std::string_view z);
std::string csin_s(std::string_view z);
std::string ccos_s(std::string_view z);

}  // namespace complib
