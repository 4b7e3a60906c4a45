// Limb-level routines: normal form, places, rounding, magnitudes.

#include <algorithm>
#include <cstddef>

#include "hugelib/number.hpp"

namespace hugelib::detail {

bool is_zero(const Num& a) {
  return std::all_of(a.d.begin(), a.d.end(), [](Limb v) { return v == 0; });
}

// Stops at f + 1 limbs, so the ones limb survives even when it is 0.
void leadzero(Num& a) {
  while (static_cast<std::int64_t>(a.d.size()) > a.f + 1 && a.d.back() == 0) a.d.pop_back();
}

void tailzero(Num& a) {
  std::int64_t k = 0;
  while (k < a.f && a.d[static_cast<std::size_t>(k)] == 0) ++k;
  // Counting first and erasing once moves the remaining limbs a single time; f drops by the same
  // k, so the value stays the same.
  a.d.erase(a.d.begin(), a.d.begin() + k);
  a.f -= k;
}

// Zeros go in below the least significant limb while f grows equally, so only the form changes.
void shift(Num& a, std::int64_t k) {
  if (k <= 0) return;
  a.d.insert(a.d.begin(), static_cast<std::size_t>(k), 0);
  a.f += k;
}

void set_places(Num& a, std::int64_t p) {
  if (p > a.f) shift(a, p - a.f);
  if (p < a.f) truncate(a, p);
}

// Needs 0 <= p < a.f, since at least one limb must go. Cutting {500000, 999999, 0} with f = 2 to p
// = 1 leaves {999999, 0}, then rounds up to {0, 1}.
void truncate(Num& a, std::int64_t p) {
  const auto removed = static_cast<std::size_t>(a.f - p);
  // Half up on the magnitude, decided by the first six removed digits alone.
  const bool up = a.d[removed - 1] >= kHalfBase;
  a.d.erase(a.d.begin(), a.d.begin() + static_cast<std::ptrdiff_t>(removed));
  a.f = p;
  if (up) round_up(a);
}

void round_up0(Num& a, Limb add, std::size_t k) {
  Limb carry = add;
  for (std::size_t i = k; carry != 0; ++i) {
    // A carry out of the top limb lengthens the number.
    if (i == a.d.size()) a.d.push_back(0);
    const Limb v = a.d[i] + carry;
    a.d[i] = v % kBase;
    carry = v / kBase;
  }
}

bool isabsgreater(const Num& a, const Num& b) {
  if (a.d.size() != b.d.size()) return a.d.size() > b.d.size();
  for (std::size_t i = a.d.size(); i-- > 0;)
    if (a.d[i] != b.d[i]) return a.d[i] > b.d[i];
  return false;
}

Num add0(const Num& a, const Num& b) {
  const Num& lo = a.d.size() < b.d.size() ? a : b;
  const Num& hi = a.d.size() < b.d.size() ? b : a;
  Num r;
  r.f = a.f;
  r.d.assign(hi.d.size() + 1, 0);
  Limb carry = 0;
  for (std::size_t i = 0; i < hi.d.size(); ++i) {
    const Limb v = hi.d[i] + (i < lo.d.size() ? lo.d[i] : 0) + carry;
    carry = v >= kBase ? 1 : 0;
    r.d[i] = v - carry * kBase;
  }
  // The top limb is 0 when nothing carries out, so the sum may need leadzero.
  r.d.back() = carry;
  return r;
}

Num subtract0(const Num& a, const Num& b) {
  Num r;
  r.f = a.f;
  r.d = a.d;
  Limb borrow = 0;
  for (std::size_t i = 0; i < r.d.size(); ++i) {
    const Limb s = (i < b.d.size() ? b.d[i] : 0) + borrow;
    borrow = r.d[i] < s ? 1 : 0;
    // The base is added before s is taken off, so the unsigned limb never wraps: {0, 1} - {1}
    // gives {999999, 0}.
    r.d[i] = r.d[i] + borrow * kBase - s;
  }
  return r;
}

void strip(Limbs& a) {
  while (a.size() > 1 && a.back() == 0) a.pop_back();
  if (a.empty()) a.push_back(0);
}

int compare(const Limbs& a, const Limbs& b) {
  // Length decides only because stripped vectors have no zero top limbs.
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
  return 0;
}

}  // namespace hugelib::detail
